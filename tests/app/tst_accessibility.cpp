// Screen readers announce every input of the two sheets by its label, tell the text boxes apart
// and know each combo box by the label tied to it; and the layout holds at any
// scale factor (this test also runs with QT_SCALE_FACTOR=2).

#include "core/controls.h"
#include "core/form.h"
#include "d20/newd20form.h"
#include "support/fixtures.h"
#include "testplatform.h"
#include "uihelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <memory>

using namespace qg;
using namespace qg::test;

namespace {

QString spokenName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The texts of the labels (not frames) that label the control, as the accessibility layer reports them.
QStringList labelsOf(QWidget* w) {
    QStringList texts;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return texts;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        if (other && other->role() == QAccessible::StaticText)
            texts << other->text(QAccessible::Name);
    return texts;
}

// The names of the named controls in a container, in the order a screen reader meets them.
QStringList readingOrder(QWidget* container) {
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(container);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i); child && child->object())
            if (const QString name = child->object()->objectName(); !name.isEmpty())
                names << name;
    return names;
}

// Whether the control belongs to a child window inside the form, as those inside the main window do.
bool inChildWindow(const Form& form, QWidget* w) {
    for (QWidget* up = w; up && up != form.surface(); up = up->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(up))
            return true;
    return false;
}

bool shownToReaders(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface && !iface->state().invisible && !iface->state().offscreen;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyInputOfTheSheetsHasAName_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("D20 sheet") << "frmNewD20";
        QTest::newRow("setting-rules sheet") << "frmNewQuel";
    }
    void everyInputOfTheSheetsHasAName() {
        QFETCH(QString, window);
        test::Program p;
        Form& sheet = p.windows().show(window);
        int inputs = 0;
        for (QWidget* w : sheet.surface()->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w);
            if (!input || w->objectName().isEmpty())
                continue;
            ++inputs;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        QVERIFY(inputs > 0);
    }

    // Each text box is announced by a name of its own; the Qt accessibility layer is what a
    // screen reader queries, so the names are read through it.
    void everyTextBoxHasANameOfItsOwn_data() { everyInputOfTheSheetsHasAName_data(); }
    void everyTextBoxHasANameOfItsOwn() {
        QFETCH(QString, window);
        test::Program p;
        Form& sheet = p.windows().show(window);
        QHash<QString, QString> owners; // name -> control
        for (QWidget* w : test::designControls(sheet)) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
                continue;
            const QString name = spokenName(w);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!owners.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both announced as \"%3\"")
                                    .arg(owners.value(name), w->objectName(), name)));
            owners.insert(name, w->objectName());
        }
        QVERIFY(!owners.isEmpty());
    }

    // Qt on Linux names a combo box after its text, so a combo box is known by the label tied to it.
    void everyComboIsTiedToALabel_data() { everyInputOfTheSheetsHasAName_data(); }
    void everyComboIsTiedToALabel() {
        QFETCH(QString, window);
        test::Program p;
        Form& sheet = p.windows().show(window);
        int combos = 0;
        for (QWidget* w : test::designControls(sheet)) {
            if (!qobject_cast<QComboBox*>(w))
                continue;
            ++combos;
            QVERIFY2(!labelsOf(w).isEmpty(), qPrintable(w->objectName()));
        }
        QVERIFY(combos > 0);
    }

    // Every input of every window, against names typed from the windows' labels; the windows stay
    // open for the whole table. A window's input without a row fails too, so the table stays whole.
    void namesAsTheSheetsShowThem() {
        test::Program p;
        QStringList wrong;
        QSet<QString> named; // "window control"
        for (const QStringList& row : test::fixtureRows(QStringLiteral("spoken-names.tsv"))) {
            QCOMPARE(row.size(), 4);
            const QString &window = row[0], &control = row[1], &what = row[2], &expected = row[3];
            Form& sheet = p.windows().show(window);
            QWidget* w = test::control(sheet, control.toLatin1().constData());
            QVERIFY2(w, qPrintable(window + u' ' + control));
            QVERIFY2(what == u"name" || what == u"label", qPrintable(what));
            const bool byName = what == u"name";
            const QString heard = byName ? spokenName(w) : labelsOf(w).join(u'|');
            if (byName ? heard != expected : !labelsOf(w).contains(expected))
                wrong << QStringLiteral("%1 %2 (%3): \"%4\", expected \"%5\"")
                             .arg(window, control, what, heard, expected);
            named.insert(window + u' ' + control);
        }
        for (const QString& window : test::windowNames()) {
            Form& form = p.windows().show(window);
            for (QWidget* w : test::designControls(form))
                if ((w->focusPolicy() & Qt::TabFocus) && !inChildWindow(form, w) &&
                    !named.contains(window + u' ' + w->objectName()))
                    wrong << QStringLiteral("%1 %2: no row").arg(window, w->objectName());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The two stray boxes under the character frame keep their Tab places; while one has the focus
    // it is drawn above the frame, also while the focus is away in another window or a popup, and
    // otherwise it, like Label2, is not shown to anyone.
    void strayBoxesShowOnlyWhileFocused_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("stray");
        QTest::addColumn<QString>("after");
        QTest::newRow("txtWieght") << "txtHight"
                                   << "txtWieght"
                                   << "txtExp";
        QTest::newRow("List2") << "txtCharDesc"
                               << "List2"
                               << "txtWeapons";
    }
    void strayBoxesShowOnlyWhileFocused() {
        QFETCH(QString, before);
        QFETCH(QString, stray);
        QFETCH(QString, after);
        test::Program p;
        p.windows().show(QStringLiteral("mdiQuellmarMain"));
        Form& sheet = p.windows().show(QStringLiteral("frmNewD20"));
        test::settle();
        QWidget* box = control(sheet, qPrintable(stray));
        QWidget* previous = control(sheet, qPrintable(before));
        QWidget* next = control(sheet, qPrintable(after));
        for (const char* hidden : {"txtWieght", "List2", "Label2"})
            QVERIFY2(!shownToReaders(control(sheet, hidden)), hidden);

        previous->setFocus(Qt::TabFocusReason);
        QTest::keyClick(previous, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(shownToReaders(box));
        // Drawn after the frame, so in front of it, and seen.
        auto inFront = [&] {
            const QObjectList order = sheet.surface()->children();
            return box->isVisible() &&
                   order.indexOf(box) > order.indexOf(control(sheet, frmNewD20.frmCharInfo));
        };
        QVERIFY(inFront());
        auto* edit = qobject_cast<QLineEdit*>(box);
        if (edit) {
            QTest::keyClicks(edit, QStringLiteral("seen"));
            QCOMPARE(edit->text(), QStringLiteral("seen"));
        }

        // The focus goes to another program's window and comes back: the box stays, and has it again.
        QWidget* window = box->window();
        {
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QTRY_VERIFY_WITH_TIMEOUT(elsewhere.isActiveWindow(), 5000);
            QVERIFY2(shownToReaders(box) && inFront(), "hidden while another window has the focus");
        }
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 5000);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(shownToReaders(box) && inFront());
        // The same while its context menu is open, and after it closes.
        std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu(box));
        if (menu->isEmpty())
            menu->addAction(QStringLiteral("Copy"));
        menu->popup(box->mapToGlobal(QPoint(4, 4)));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), menu.get(), 5000);
        QVERIFY2(shownToReaders(box) && inFront(), "hidden while its context menu is open");
        QTest::keyClick(menu.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 5000);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(shownToReaders(box) && inFront());

        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY(!shownToReaders(box));
        QVERIFY(!inFront());

        QTest::keyClick(next, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(shownToReaders(box));
        QTest::keyClick(box, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), previous);
        QVERIFY(!shownToReaders(box));
        // Back behind the frame in the stacking order, where the design leaves it.
        const QObjectList order = sheet.surface()->children();
        QVERIFY(order.indexOf(box) < order.indexOf(control(sheet, frmNewD20.frmCharInfo)));
        QVERIFY(!inFront());
    }

    // A combo box is announced by what it picks, before and after a pick; its text is its value.
    void combosKeepTheirNameThroughAPick_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("D20 race") << "frmNewD20"
                                  << "cmbRace"
                                  << "Race"
                                  << "Krograis (Blue)";
        QTest::newRow("D20 class") << "frmNewD20"
                                   << "cmbClass"
                                   << "Class"
                                   << "";
        QTest::newRow("D20 sex") << "frmNewD20"
                                 << "cmbSex"
                                 << "Sex"
                                 << "";
        QTest::newRow("setting race") << "frmNewQuel"
                                      << "cmbRace"
                                      << "Race"
                                      << "Brados";
        QTest::newRow("setting archetype") << "frmNewQuel"
                                           << "cmbArchtype"
                                           << "Archtype"
                                           << "";
        QTest::newRow("language picker") << "frmNewQuel"
                                         << "cmbLangSelection"
                                         << "Add Language"
                                         << "High Quellmar";
        QTest::newRow("deity") << "frmReligion"
                               << "cmbDieties"
                               << "Deity"
                               << "Lomith";
        QTest::newRow("skill") << "frmSkillD20"
                               << "cmbSkillMaster"
                               << "Skill"
                               << "";
        QTest::newRow("sub-skill") << "frmSkillD20"
                                   << "cmbSkillSub"
                                   << "Sub-skill"
                                   << "";
        QTest::newRow("skill language") << "frmSkillD20"
                                        << "cmbLanguage"
                                        << "Language"
                                        << "";
    }
    void combosKeepTheirNameThroughAPick() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, entry);
        test::Program p;
        Form& form = p.windows().show(window);
        QWidget* combo = test::control(form, qPrintable(control));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), name);
        if (entry.isEmpty())
            return;
        QVERIFY(test::pick(form, qPrintable(control), entry));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), entry);
        // A list that takes no typing is read through its own text interface, whole or in part.
        if (QAccessibleTextInterface* text = iface->textInterface()) {
            QCOMPARE(text->text(0, -1), entry);
            QCOMPARE(text->text(3, 8), entry.mid(3, 5));
        }
    }

    // Readers meet the controls as they stand on the screen, top to bottom and left to right within
    // each frame, each input right after its label; the Tab order is the design's, untouched.
    void readingOrderFollowsTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("container"); // "" for the window itself
        QTest::addColumn<QStringList>("order");
        const QList<QStringList> rows = test::fixtureRows(QStringLiteral("reading-order.tsv"));
        QCOMPARE(rows.size(), 7);
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row.at(0)))
                << row.at(1) << (row.at(2) == u"-" ? QString() : row.at(2)) << row.mid(3);
    }
    void readingOrderFollowsTheScreen() {
        QFETCH(QString, window);
        QFETCH(QString, container);
        QFETCH(QStringList, order);
        test::Program p;
        Form& form = p.windows().show(window);
        QWidget* parent = container.isEmpty() ? form.surface() : control(form, qPrintable(container));
        QCOMPARE(readingOrder(parent), order);
    }

    void layoutIsInDeviceIndependentPixels() {
        test::Program p;
        Form& sheet = p.windows().show("frmNewD20");
        // 840, 360, 2295, 285 twips inside frmCharInfo.
        QCOMPARE(control(sheet, "txtName")->geometry(), QRect(56, 24, 153, 19));
        const QImage shot = sheet.surface()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), sheet.surface()->devicePixelRatioF());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
