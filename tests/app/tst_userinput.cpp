// Keys and long input as users of a desktop program expect them: an Alt+letter that no menu takes
// never types, Enter presses a focused button, pasted text of any length is kept whole, and error
// reports stay readable and on the screen whatever was typed.

#include "app/application.h"
#include "core/form.h"
#include "core/guard.h"
#include "core/platform.h"
#include "core/rules/numbertext.h"
#include "d20/newd20form.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace qg;
using namespace qg::test;

namespace {

// The widget that takes the keys of a control: an editable combo's field, or the control itself.
QWidget* keyTarget(QWidget* control) {
    // QTest hands key events straight to the widget it is given, so for an editable combo they go
    // to the inner line edit, where typing lands. A combo without an editable field, or a plain
    // box, takes them itself.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        return combo->lineEdit();
    return control;
}

// Opens the main window before the named one, lets pending events run, then gives back the form as
// the result and the focused control through w.
Form& focusOn(test::Program& p, const QString& window, const QString& control, QWidget*& w) {
    p.windows().show(QStringLiteral("mdiQuellmarMain"));
    Form& form = p.windows().show(window);
    test::settle();
    w = test::control(form, qPrintable(control));
    // The Tab reason matters as well as the focus: a QLineEdit reached by Tab selects its whole
    // text, so the first key typed replaces what was there, as it does for a keyboard user.
    w->setFocus(Qt::TabFocusReason);
    return form;
}

// Words and blanks, as a user might paste a page of text.
QString page(qsizetype length) {
    QString text;
    // Adds whole 44-character sentences until there are enough, then cuts the surplus: page(10000)
    // builds 228 of them, 10,032 characters, and drops 32. A length of 0 gives an empty text.
    while (text.size() < length)
        text += QStringLiteral("the quick brown fox jumps over the lazy dog ");
    text.truncate(length);
    return text;
}

// Gives the message that toInt16 throws for a text; the number itself is dropped. A text that
// converts gives "(no error)", so a row expecting a report fails instead of passing quietly.
// Exceptions other than RunError pass through.
QString conversionError(const QString& text) {
    try {
        toInt16(text);
    } catch (const RunError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table that its
// namesake goes through row by row. Tests that count recorded messages build their own Program, so
// the count starts afresh in each row.
class UserInputTest : public QObject {
    Q_OBJECT
private slots:
    // The key of a row must change its control's text when pressed without Alt, because the test
    // ends by checking just that. A key the control ignores, or one that leaves the text as it
    // was, fails the row.
    void altLetterNeverTypes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("D20 name box") << "frmNewD20"
                                      << "txtName" << Qt::Key_C;
        QTest::newRow("D20 class field") << "frmNewD20"
                                         << "cmbClass" << Qt::Key_C;
        QTest::newRow("D20 race list") << "frmNewD20"
                                       << "cmbRace" << Qt::Key_K;
        QTest::newRow("D20 level box, a digit") << "frmNewD20"
                                                << "txtLevel" << Qt::Key_7;
        QTest::newRow("setting description") << "frmNewQuel"
                                             << "txtPhysicalDesc" << Qt::Key_X;
        QTest::newRow("setting race field") << "frmNewQuel"
                                            << "cmbRace" << Qt::Key_X;
        QTest::newRow("religion deity field") << "frmReligion"
                                              << "cmbDieties" << Qt::Key_B;
        QTest::newRow("religion description") << "frmReligion"
                                              << "txtDietyInfo" << Qt::Key_B;
        QTest::newRow("skill field") << "frmSkillD20"
                                     << "cmbSkillMaster" << Qt::Key_Q;
    }
    void altLetterNeverTypes() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        test::Program p;
        QWidget* w = nullptr;
        focusOn(p, window, control, w);
        // Read after the focus has moved, so that a change made by focusing is not blamed on the
        // Alt keys.
        const QString before = test::textOf(w);
        QTest::keyClick(keyTarget(w), key, Qt::AltModifier);
        QTest::keyClick(keyTarget(w), key, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(test::textOf(w), before);
        // Without Alt the same key does reach the box, so the test would see a change.
        QTest::keyClick(keyTarget(w), key);
        QVERIFY2(test::textOf(w) != before, qPrintable(test::textOf(w)));
    }

    // Enter and keypad Enter press ROLL! as Space does: with no class picked, the press is reported.
    // A key held down repeats; it presses the button once all the same.
    void enterPressesAFocusedButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats");
        // A row must stream exactly the type of its column, so the modifiers are built as
        // Qt::KeyboardModifiers and not passed as the bare enum value. Qt treats Return and keypad
        // Enter as different keys, and a real keypad press also carries the keypad modifier.
        const Qt::KeyboardModifiers none, keypad(Qt::KeypadModifier);
        QTest::newRow("Space") << Qt::Key_Space << none << 0;
        QTest::newRow("Enter") << Qt::Key_Return << none << 0;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << keypad << 0;
        // Three repeats make four presses and four releases in all, counting the real ones at
        // either end. A button that answered the repeats too would roll more than once and leave
        // more than one message.
        QTest::newRow("Space held") << Qt::Key_Space << none << 3;
        QTest::newRow("Enter held") << Qt::Key_Return << none << 3;
        QTest::newRow("keypad Enter held") << Qt::Key_Enter << keypad << 3;
    }
    void enterPressesAFocusedButton() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        test::Program p;
        QWidget* roll = nullptr;
        Form& sheet = focusOn(p, "frmNewD20", "cmdRollAtt", roll);
        // The empty class makes a roll leave a message, which turns presses into something that
        // can be counted. Level holds a valid number so that it adds no report of its own.
        setText(sheet, frmNewD20.cmbClass, QString());
        setText(sheet, frmNewD20.txtLevel, QStringLiteral("3"));
        QTest::keyPress(roll, key, modifiers);
        // The window system's repeats of a held key: a release and a press, both marked as repeats.
        for (int i = 0; i < repeats; ++i)
            for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                // The last argument marks the event as an auto-repeat. QTest's key functions take
                // no such argument, so the event is built by hand and sent directly; sendEvent
                // does not take ownership, so it can live on the stack.
                QKeyEvent repeat(type, key, modifiers, QString(), true);
                QApplication::sendEvent(roll, &repeat);
            }
        QTest::keyRelease(roll, key, modifiers);
        test::settle();
        // One press, one roll: the roll reports the empty class once.
        QCOMPARE(p.prompts.messages.size(), 1);
        QCOMPARE(p.prompts.messages[0].text, QStringLiteral("Class Can Not be Empty"));
    }

    // What the user typed is quoted as typed, tags and entities included, and the message box shows
    // it as plain text: a reader of the box's text gets the tags too.
    void typedMarkupIsShownAsTyped_data() {
        // Each text would look different if it were parsed as rich text: the tags would vanish
        // into bold type or a line break, and the entity would turn into a less-than sign.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::newRow("bold in Level") << "txtLevel"
                                       << "<b>7</b>";
        QTest::newRow("a line break in Level") << "txtLevel"
                                               << "1<br>2";
        QTest::newRow("an entity in the Str modifier") << "txtStrModifier"
                                                       << "&lt;3";
    }
    void typedMarkupIsShownAsTyped() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        test::Program p;
        QWidget* box = nullptr;
        Form& sheet = focusOn(p, "frmNewD20", control, box);
        // Race and class are filled in so that the roll gets as far as the typed text. An empty
        // class would be reported instead.
        QVERIFY(test::pick(sheet, frmNewD20.cmbRace, QStringLiteral("Safazes")));
        QVERIFY(test::pick(sheet, frmNewD20.cmbClass, QStringLiteral("Warrior")));
        auto* edit = qobject_cast<QLineEdit*>(box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        // Shows that the box took every character, so the report below is about the whole text.
        // The rows stay well under 40 characters and are therefore quoted without a cut.
        QCOMPARE(edit->text(), typed);
        p.dice.realDrawsWhenEmpty = true;
        test::control(sheet, frmNewD20.cmdRollAtt)->click();
        const QString report = "Type mismatch: \"" + typed + "\" is not a number.";
        // The count comes first because QCOMPARE leaves the test when it fails, so messages[0] is
        // not read from an empty list.
        QCOMPARE(p.prompts.messages.size(), 1);
        QCOMPARE(p.prompts.messages[0].text, report);

        // The checks above cover the text passed to the recorded prompt; this part opens a real
        // box with the same text. Qt names the box's text label qt_msgbox_label. If the label or
        // its accessible interface is not found, heard stays empty and the comparison fails.
        QString heard;
        QVERIFY(test::inspectRealMessageBox(report, Prompts::Icon::Warning, [&heard](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (QAccessibleInterface* read = label ? QAccessible::queryAccessibleInterface(label) : nullptr)
                heard = read->text(QAccessible::Name);
        }));
        QCOMPARE(heard, report);
    }

    // Every single-line box and combo field of every window keeps a paste of 40,000 characters and
    // what is typed after it.
    void longPastesAreKeptWhole() {
        test::Program p;
        p.windows().show(QStringLiteral("mdiQuellmarMain"));
        // The length is above 32,767, the default maximum of a QLineEdit. A field left at that
        // default would drop the last 7,233 characters of the paste.
        const QString pasted = page(40000);
        QGuiApplication::clipboard()->setText(pasted);
        QStringList cut;
        int boxes = 0;
        for (const char* window : {"frmNewD20", "frmNewQuel", "frmReligion", "frmSkillD20"}) {
            Form& form = p.windows().show(QString::fromLatin1(window));
            test::settle();
            for (QWidget* control : test::designControls(form)) {
                auto* combo = qobject_cast<QComboBox*>(control);
                // A combo that is not editable has no line edit, so it gives null here and is
                // skipped, as are controls that are neither combos nor line edits.
                auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
                if (!edit)
                    continue;
                ++boxes;
                control->setFocus(Qt::TabFocusReason);
                // Selecting everything first makes the paste replace the old content, so the
                // result can be compared exactly. The z typed afterwards shows that the field
                // still has room: 40,001 characters are expected.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Z);
                if (edit->text() != pasted + u'z')
                    cut << QStringLiteral("%1 %2: %3 characters")
                               .arg(window, control->objectName())
                               .arg(edit->text().size());
            }
        }
        // Guards against an empty pass: if few or no fields were found, the list of cut texts
        // would be empty too.
        QVERIFY(boxes > 100);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // A page of words and blanks in Level: the report quotes its first 40 characters and "…".
    void typeMismatchQuotesTheStartOfALongText() {
        test::Program p;
        QWidget* level = nullptr;
        Form& sheet = focusOn(p, "frmNewD20", "txtLevel", level);
        QVERIFY(test::pick(sheet, frmNewD20.cmbRace, QStringLiteral("Safazes")));
        QVERIFY(test::pick(sheet, frmNewD20.cmbClass, QStringLiteral("Warrior")));
        setText(sheet, frmNewD20.txtLevel, page(10000));
        // The box must hold all 10,000 characters, so that the shortening seen below comes from
        // the report and not from the field.
        QCOMPARE(text(sheet, frmNewD20.txtLevel).size(), 10000);
        p.dice.realDrawsWhenEmpty = true;
        control(sheet, frmNewD20.cmdRollAtt)->click();
        QCOMPARE(p.prompts.messages.size(), 1);
        // The 40th character is the blank after "lazy", so the quote keeps that blank before the
        // ellipsis.
        QCOMPARE(p.prompts.messages[0].text,
                 QStringLiteral(
                     "Type mismatch: \"the quick brown fox jumps over the lazy \u2026\" is not a number."));
        QCOMPARE(p.prompts.messages[0].caption, QStringLiteral("quelGen"));
    }

    // The ellipsis comes on top of the 40 characters. In the overflow row, 61 digits are quoted as
    // the 1 and 39 zeros. In the last row the emoji takes units 40 and 41, so a cut at 40 would
    // split it; the quote stops after the 39 letters.
    void reportsQuoteAtMostFortyCharacters_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("report");
        QTest::newRow("short") << "abc"
                               << "Type mismatch: \"abc\" is not a number.";
        QTest::newRow("40 characters, whole")
            << QString(40, u'x') << "Type mismatch: \"" + QString(40, u'x') + "\" is not a number.";
        QTest::newRow("41 characters, cut")
            << QString(41, u'x') << "Type mismatch: \"" + QString(40, u'x') + "\u2026\" is not a number.";
        QTest::newRow("overflow, cut")
            << "1" + QString(60, u'0')
            << "Overflow: \"1" + QString(39, u'0') + "\u2026\" does not fit between -32768 and 32767.";
        QTest::newRow("overflow, short") << "40000"
                                         << "Overflow: \"40000\" does not fit between -32768 and 32767.";
        // A character outside the basic plane is two UTF-16 units: never cut between them.
        QTest::newRow("no half character")
            << QString(39, u'a') + QStringLiteral("\U0001F600") + "bbb"
            << "Type mismatch: \"" + QString(39, u'a') + "\u2026\" is not a number.";
    }
    void reportsQuoteAtMostFortyCharacters() {
        QFETCH(QString, input);
        QFETCH(QString, report);
        QCOMPARE(conversionError(input), report);
    }

    // Any other failure is reported with one sentence of the program's own, whatever it said.
    void otherFailuresShowOneFixedSentence_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("std::runtime_error") << 0;
        QTest::newRow("a name slip") << 1;
        QTest::newRow("not an exception class") << 2;
    }
    void otherFailuresShowOneFixedSentence() {
        QFETCH(int, kind);
        test::Program p;
        // Long and easy to recognise, so a report that passed on any of it would differ from the
        // fixed sentence.
        const std::string secret = "internal detail " + std::string(5000, '#');
        guard([&] {
            if (kind == 0)
                throw std::runtime_error(secret);
            // A RunError is not always shown with its own message: one of kind UnknownName gets
            // the fixed sentence, unlike the conversion errors tested above.
            if (kind == 1)
                throw RunError(RunError::Kind::UnknownName, QString::fromStdString(secret));
            // An int derives from no exception class, so guard needs a catch-all to stop it.
            throw 42;
        });
        QCOMPARE(p.prompts.messages.size(), 1);
        QCOMPARE(p.prompts.messages[0].text, QStringLiteral("An unexpected error stopped this action."));
        QCOMPARE(p.prompts.messages[0].caption, QStringLiteral("quelGen"));
    }

    // The real message box fits on the screen whatever its text.
    void messageBoxNeverOutgrowsTheScreen_data() {
        // Three shapes that strain the layout differently: text that wraps at blanks, a word with
        // no blank to wrap at, which pushes the width, and 2,000 short lines, which push the
        // height.
        QTest::addColumn<QString>("text");
        QTest::newRow("10,000 characters of words") << page(10000);
        QTest::newRow("one word of 10,000 letters") << QString(10000, u'w');
        QTest::newRow("many short lines") << QString(QStringLiteral("line\n")).repeated(2000);
    }
    void messageBoxNeverOutgrowsTheScreen() {
        QFETCH(QString, text);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QSize size;
        QString shown;
        QVERIFY(test::inspectRealMessageBox(text, Prompts::Icon::Warning, [&](QMessageBox& box) {
            size = box.size();
            shown = box.text();
        }));
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on a %3x%4 screen")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        // Each row must be long enough to be shortened, since a text shown whole has no ellipsis
        // at its end. With that one character taken off, the rest must be an unaltered start of
        // the original.
        QVERIFY(shown.endsWith(u'\u2026'));
        QVERIFY(text.startsWith(shown.chopped(1)));
    }

    void shortMessagesAreShownWhole() {
        // No Program is built in this test, so the application set-up is called directly before
        // the box opens.
        setUpApplication();
        const QString text = QStringLiteral("Class Can Not be Empty");
        QString shown, caption;
        QVERIFY(test::inspectRealMessageBox(text, Prompts::Icon::None, [&](QMessageBox& box) {
            shown = box.text();
            caption = box.windowTitle();
        }));
        QCOMPARE(shown, text);
        QCOMPARE(caption, QStringLiteral("quelGen"));
    }
};

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included below the class;
// without it the test does not link.
QTEST_MAIN(UserInputTest)
#include "tst_userinput.moc"
