// The setting-rules sheet as it opens: its controls, their places and texts, the lists it loads.

#include "core/combos.h"
#include "setting/quelsheet.h"

#include "core/controls.h"
#include "core/windowdesign.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace qg;
using namespace qg::test;
using qg::frmNewQuel;

// Each slot opens the sheet through open() and reads it with the shared helpers, so a slot relies
// on nothing that an earlier one did. The first slots check the sheet as designed: window, control
// counts, texts, fonts and tab order. The later ones check behaviour: what loading fills, what
// closing discards, and that only a real pick, not typed text, runs a combo's handler.
class TestNewQuelSheet : public QuelSheetTest {
    Q_OBJECT
private slots:
    void opensAsTheCharacterSheet();
    void controlCountsByKind();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // renaming one of a pair means renaming both.
    void designTexts_data();
    void designTexts();
    void headingsAreLargeBoldAndSizedToCaption();
    void tabOrder_data();
    void tabOrder();
    void loadFillsRaceAndLanguageLists();
    void reopeningGivesAFreshSheet();
    void typingIntoAComboRunsNothing_data();
    void typingIntoAComboRunsNothing();
    void keyboardPickRunsTheHandler();
};

// The last check compares addresses: show() has to return the form that is already open. The cast
// to Form* gives both sides the same type, which QCOMPARE needs.
void TestNewQuelSheet::opensAsTheCharacterSheet() {
    NewQuelForm& f = open();
    QVERIFY(f.isLoaded());
    QCOMPARE(f.window()->objectName(), QStringLiteral("frmNewQuel"));
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Quellmar Character Information"));
    QVERIFY(f.window()->isMaximized());
    QVERIFY(f.menuBarActions().isEmpty());
    QVERIFY(designControls(f).count() > 0);
    // Showing it again while open keeps the same window.
    QCOMPARE(&program().windows().show("frmNewQuel"), static_cast<Form*>(&f));
}

// Sorts every design control into one kind by the first cast that succeeds. A control of a new
// kind lands in other and fails the test instead of going unnoticed.
void TestNewQuelSheet::controlCountsByKind() {
    NewQuelForm& f = open();
    int combos = 0, frames = 0, textBoxes = 0, labels = 0, other = 0;
    // A set drops repeats, so two controls sharing a name, or several with no name, would leave it
    // smaller than the number of controls.
    QSet<QString> names;
    for (QWidget* w : designControls(f)) {
        names.insert(w->objectName());
        if (qobject_cast<QComboBox*>(w))
            ++combos;
        else if (qobject_cast<Frame*>(w))
            ++frames;
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            ++textBoxes;
        else if (qobject_cast<Label*>(w))
            ++labels;
        else
            ++other;
    }
    QCOMPARE(combos, 3);
    QCOMPARE(frames, 4);
    QCOMPARE(textBoxes, 84);
    QCOMPARE(labels, 36);
    QCOMPARE(other, 0);
    // The sum of the kinds above: 3 + 4 + 84 + 36 = 127, so each control has a name of its own.
    QCOMPARE(names.size(), 127);
}

// The rows cover all three combos and all 84 text boxes: 12 language names, 24 LVL and RTG boxes,
// 16 ability values, 7 + 1 ability names, 11 + 4 attributes and 9 identity boxes. Of the frames
// and labels only a few are sampled. A text box added to the sheet needs a place in one of these
// rows as well as a new count in controlCountsByKind.
void TestNewQuelSheet::designTexts_data() {
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("text");
    QTest::newRow("race box") << QStringList{"cmbRace"} << "Race";
    QTest::newRow("archetype box") << QStringList{"cmbArchtype"} << "";
    // A combo's text here is what its edit field shows, not an entry of its list;
    // loadFillsRaceAndLanguageLists finds the same text with no entry selected.
    QTest::newRow("language box") << QStringList{"cmbLangSelection"} << "Combo1";
    QTest::newRow("language names") << namesOf(QuelLanguageNameBoxes) << "";
    QTest::newRow("language LVL and RTG")
        << QStringList{"Text22", "Text26", "Text25", "Text23", "Text34", "Text33", "Text32", "Text31",
                       "Text30", "Text29", "Text28", "Text27", "Text38", "Text37", "Text36", "Text35",
                       "Text46", "Text45", "Text44", "Text43", "Text42", "Text41", "Text40", "Text39"}
        << "Text22";
    QTest::newRow("ability values") << QStringList{"Text47", "Text52", "Text53", "Text51", "Text50", "Text49",
                                                   "Text48", "Text61", "Text60", "Text59", "Text58", "Text57",
                                                   "Text56", "Text55", "Text54", "Text62"}
                                    << "Text22";
    QTest::newRow("ability names") << QStringList{"Text21", "Text18", "Text19", "Text20",
                                                  "Text16", "Text17", "Text15"}
                                   << "Text1";
    QTest::newRow("last ability name") << QStringList{"Text14"} << "Text14";
    QTest::newRow("attributes") << (namesOf(QuelAttributeBoxes) +
                                    QStringList{"txtHPDam", "txtSubdual", "txtSpellPen", "txtOtherMod"})
                                << "";
    QTest::newRow("identity") << QStringList{"txtName",   "txtGender",       "txtAge",
                                             "txtHeight", "txtWeight",       "txtEyes",
                                             "txtHair",   "txtPhysicalDesc", "txtPersonalityBackground"}
                              << "";
    QTest::newRow("languages frame") << QStringList{"frameLanguages"} << "Languages ---------  LVL -- RTG";
    QTest::newRow("action band") << QStringList{"Label5"} << "20 +";
    QTest::newRow("action result") << QStringList{"lblSuccess"} << "SUCCESS";
    QTest::newRow("archetype label") << QStringList{"lblArchtype"} << "Archtype";
}

void TestNewQuelSheet::designTexts() {
    QFETCH(QStringList, controls);
    QFETCH(QString, text);
    NewQuelForm& f = open();
    for (const QString& name : controls) {
        // The bytes from toLatin1() live only until the end of this statement, long enough for the
        // lookup but not for keeping the pointer.
        QWidget* w = control(f, name.toLatin1().constData());
        QVERIFY2(w, qPrintable(name));
        // A frame carries its caption as a title, so it is read separately from the other
        // controls. The static_cast is sound because the qobject_cast has just succeeded on the
        // same widget.
        const QString actual = qobject_cast<Frame*>(w) ? static_cast<Frame*>(w)->title() : textOf(f, name);
        // One row can hold up to 24 controls, so the failure message gives the control's name and
        // the text found, which the row's name alone would not tell.
        QVERIFY2(actual == text, qPrintable(name + ": " + actual));
    }
}

void TestNewQuelSheet::headingsAreLargeBoldAndSizedToCaption() {
    NewQuelForm& f = open();
    int headings = 0;
    for (QWidget* w : designControls(f)) {
        if (auto* label = qobject_cast<Label*>(w)) {
            // pointSizeF() gives -1 for a font sized in pixels, so a heading must have its size
            // set in points to pass.
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
            QCOMPARE(label->size(), label->sizeHint());
            ++headings;
        } else if (auto* frame = qobject_cast<Frame*>(w)) {
            QCOMPARE(frame->font().pointSizeF(), 12.0);
            QVERIFY(frame->font().bold());
            ++headings;
        } else {
            // Boxes keep the toolkit's smaller regular font.
            QVERIFY2(!w->font().bold(), qPrintable(w->objectName()));
            QVERIFY(w->font().pointSizeF() < 12.0);
        }
    }
    // 36 labels and 4 frames. The count also shows that the loop really met the headings, since an
    // empty loop would pass every check inside it.
    QCOMPARE(headings, 40);
}

// Each row is one link of the tab chain, chosen where the order jumps between groups or departs
// from the numbering, as from txtLang12 to txtLang10. Moving a control in the chain can break the
// link before it as well as the one after it.
void TestNewQuelSheet::tabOrder_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("labels are skipped") << "txtName"
                                        << "txtGender";
    QTest::newRow("race to attributes") << "cmbRace"
                                        << "txtStr";
    QTest::newRow("hit points to damage") << "txtHitPoints"
                                          << "txtHPDam";
    QTest::newRow("action table skipped") << "txtOtherMod"
                                          << "cmbArchtype";
    QTest::newRow("frames skipped") << "cmbArchtype"
                                    << "txtLang11";
    QTest::newRow("language rows out of order") << "txtLang12"
                                                << "txtLang10";
    QTest::newRow("row 9 to the last ability") << "txtLang9"
                                               << "txtLang3";
    QTest::newRow("names before values") << "txtLang2"
                                         << "Text14";
    QTest::newRow("ability names to values") << "Text21"
                                             << "Text22";
    QTest::newRow("last value to the picker") << "Text62"
                                              << "cmbLangSelection";
}

void TestNewQuelSheet::tabOrder() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    NewQuelForm& f = open();
    QWidget* start = control(f, from.toLatin1().constData());
    QVERIFY(start);
    QWidget* next = nextTabStop(f, start);
    QVERIFY(next);
    QCOMPARE(next->objectName(), to);
}

void TestNewQuelSheet::loadFillsRaceAndLanguageLists() {
    NewQuelForm& f = open();
    auto* race = control(f, frmNewQuel.cmbRace);
    QCOMPARE(race->count(), 82); // each people in its place: tst_quelselection

    auto* languages = control(f, frmNewQuel.cmbLangSelection);
    QCOMPARE(itemsOf(languages), (QStringList{"Common Quellmar", "High Quellmar"}));

    auto* archetypes = control(f, frmNewQuel.cmbArchtype);
    // The archetype list stays empty until a race is picked; keyboardPickRunsTheHandler shows it
    // filling.
    QCOMPARE(archetypes->count(), 0);
    for (QComboBox* combo : {race, archetypes, languages}) {
        // Index -1 means no entry is selected, although the edit fields of two of the boxes show
        // their design text.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->isEditable());
    }
    QCOMPARE(race->currentText(), QStringLiteral("Race"));
    QCOMPARE(languages->currentText(), QStringLiteral("Combo1"));
    // Loading must not have raised a message to the user.
    QVERIFY(program().prompts.messages.isEmpty());
}

void TestNewQuelSheet::reopeningGivesAFreshSheet() {
    NewQuelForm& f = open();
    // Changes typed text, both kinds of pick and a numbered box, so that each has something to
    // lose when the sheet closes.
    setText(f, "txtName", "Ilsa");
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Blue)"));
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "High Quellmar"));
    setText(f, "Text22", "3");
    f.close();
    settle();
    QVERIFY(!f.isLoaded());

    NewQuelForm& again = open();
    // The form object is the same one before and after, which is why f can still be used below;
    // only its contents start afresh.
    QCOMPARE(&again, &f);
    QCOMPARE(text(f, "txtName"), QString());
    QCOMPARE(text(f, frmNewQuel.cmbRace), QStringLiteral("Race"));
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), QString());
    QCOMPARE(text(f, frmNewQuel.cmbLangSelection), QStringLiteral("Combo1"));
    QCOMPARE(text(f, frmNewQuel.txtLang1), QString());
    QCOMPARE(text(f, "Text22"), QStringLiteral("Text22"));
    QCOMPARE(textsOf(f, QuelAttributeBoxes), QStringList(11, QString()));
    // Lists filled a second time on top of the old entries would hold 164 and 4 instead of 82 and
    // 2.
    QCOMPARE(control(f, frmNewQuel.cmbRace)->count(), 82);
    QCOMPARE(control(f, frmNewQuel.cmbLangSelection)->count(), 2);
    QCOMPARE(control(f, frmNewQuel.cmbArchtype)->count(), 0);

    // The new controls answer each pick once: the race pick selects one archetype and writes its
    // row; the language pick fills exactly one row.
    QSignalSpy archetypePicks(picker(control(f, frmNewQuel.cmbArchtype)), &ComboBox::picked);
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Green)"));
    // A handler still connected from the first opening as well as the second could raise this
    // count to 2.
    QCOMPARE(archetypePicks.count(), 1);
    QVERIFY(textsOf(f, QuelAttributeBoxes) != QStringList(11, QString()));
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "Common Quellmar"));
    QCOMPARE(text(f, frmNewQuel.txtLang1), QStringLiteral("Common Quellmar"));
    // The second row staying empty shows that the language was entered once, not twice.
    QCOMPARE(text(f, frmNewQuel.txtLang2), QString());
}

void TestNewQuelSheet::typingIntoAComboRunsNothing_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a people into the race box") << "cmbRace"
                                                << "Krograis (Blue)";
    QTest::newRow("a language into the language box") << "cmbLangSelection"
                                                      << "Common Quellmar";
    QTest::newRow("an archetype into the archetype box") << "cmbArchtype"
                                                         << "Boatman";
}

// An editable QComboBox normally reacts to Return by selecting the entry that matches the typed
// text, or by adding the text as a new entry. This test requires that neither reaches the sheet's
// handlers or changes the list.
void TestNewQuelSheet::typingIntoAComboRunsNothing() {
    QFETCH(QString, combo);
    QFETCH(QString, typed);
    NewQuelForm& f = open();
    setText(f, frmNewQuel.cmbRace, "Krograis (Blue)"); // so an archetype lookup would find a row
    auto* box = control<QComboBox>(f, combo.toLatin1().constData());
    // Covers both a failed lookup and a combo that is not editable, whose lineEdit() is null.
    QVERIFY(box && box->lineEdit());
    // Taken before typing to detect an added entry: "Boatman" typed into the empty archetype box
    // would turn 0 into 1 if Return inserted it.
    const int count = box->count();
    // Without this the keys would go in beside the text already there, giving for example
    // "Combo1Common Quellmar".
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    control(f, "txtName")->setFocus(); // leaving the box ends the editing
    settle();

    QCOMPARE(box->currentText(), typed);
    QCOMPARE(box->count(), count);
    // Still empty although the race box names a people, so neither setText nor the typing counted
    // as a pick.
    QCOMPARE(control(f, frmNewQuel.cmbArchtype)->count(), 0);
    QCOMPARE(textsOf(f, QuelAttributeBoxes), QStringList(11, QString()));
    QCOMPARE(textsOf(f, QuelLanguageNameBoxes), QStringList(12, QString()));
}

void TestNewQuelSheet::keyboardPickRunsTheHandler() {
    NewQuelForm& f = open();
    auto* race = control(f, frmNewQuel.cmbRace);
    // The index starts at -1, so one press of Down moves to entry 0.
    QTest::keyClick(race, Qt::Key_Down); // picks the first people
    QCOMPARE(race->currentText(), QStringLiteral("Safazes"));
    // The archetypes arrive with one already selected, so a single key press fills the list and
    // the box's text together.
    QCOMPARE(control(f, frmNewQuel.cmbArchtype)->count(), 14);
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), QStringLiteral("Adjudicator"));
}

// Supplies main(). The test class is defined in this .cpp, so the moc output has to be included
// after it for its Q_OBJECT code to be built.
QTEST_MAIN(TestNewQuelSheet)
#include "tst_newquelsheet.moc"
