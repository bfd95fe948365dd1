// The D20 character sheet: layout, load step, race selection and the roll, driven through its widgets;
// every people and class of the game's tables picked and rolled against the D20 fixtures.
#include "app/catalogue.h"
#include "core/combos.h"
#include "core/controls.h"
#include "d20/newd20form.h"
#include "sheetboxes.h"
#include "support/d20fixtures.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

using qg::NewD20Form;
using qg::Prompts;
using namespace qg::test;
using qg::frmNewD20;
using namespace qg::test::d20fixture;

namespace {

// Asking again for a form of the same name gives back the same object, whether its window is still
// up or has been closed; several tests compare the addresses. A test can therefore keep its
// reference across a close, but must fetch the controls anew.
NewD20Form& openSheet(Program& p) {
    return p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
}

// click() runs the connected handler before it returns, so a test can read the boxes and the dice
// count on the next line without waiting for events.
void roll(NewD20Form& f) {
    control(f, frmNewD20.cmdRollAtt)->click();
}

// Every text the user can see in a box or combo, by control name.
QMap<QString, QString> texts(NewD20Form& f) {
    // The map is sorted by control name, so two snapshots of the same sheet have their keys in the
    // same order and can be compared directly. Labels, lists and button captions are left out.
    QMap<QString, QString> out;
    for (QWidget* w : designControls(f))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            out[w->objectName()] = text(f, qPrintable(w->objectName()));
    return out;
}

// Checks that `after` equals `before` except for the listed controls.
void compareExcept(const QMap<QString, QString>& before, const QMap<QString, QString>& after,
                   const QStringList& changed) {
    // The key lists must match first, or a box that vanished would only show as an empty value. A
    // failing check in here leaves this helper alone: Qt Test marks the test as failed, but the
    // calling test function runs on. The listed controls are allowed to change, not required to.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!changed.contains(it.key()))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
}

// What one press of ROLL! left behind. The texts are read from the boxes as they stand, so a roll
// that skips a box reports the older text in it.
struct RollResult {
    QString hitPoints, gold;
    // Shows how many wealth draws the class took, since the scores take 12 and the hit points 2: a
    // count of 18 means four wealth draws.
    int draws = 0;
};

// Types the class, sets the level and presses ROLL! with scores of 14, the class table's hit-point
// draws and its wealth draws; returns what the sheet shows and how many draws the roll took.
RollResult rollClass(Program& p, NewD20Form& f, const QString& className) {
    // The class is typed rather than picked, so it can be one the chosen people does not offer.
    // The race has to be picked before this call, because a race pick empties the class combo.
    control(f, frmNewD20.cmbClass)->setEditText(className);
    // An empty level box would be filled with 1 by the roll, and the class table's expected hit
    // points are worked out for Level.
    setText(f, frmNewD20.txtLevel, QString::number(Level));
    // A class with few wealth draws leaves the rest of WealthDraws in the queue. Without this the
    // next roll would take those leftovers as its first scores and every later number would shift.
    p.dice.draws.clear();
    // The count otherwise runs on through the whole life of the Program; starting from 0 makes it
    // the count of this roll alone.
    p.dice.drawsTaken = 0;
    // Two draws for each of the six scores. They come first because the roll takes the scores
    // before the hit points and the wealth.
    for (int i = 0; i < 12; ++i)
        p.dice.script({0.5f});
    p.dice.script({HitU, HitV});
    for (float r : WealthDraws)
        p.dice.script({r});
    roll(f);
    return {text(f, frmNewD20.txtHitPoints), text(f, frmNewD20.txtGold), p.dice.drawsTaken};
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the rows
// for its namesake. Each test builds its own Program, so sheets, dice, messages and kept wealth do
// not pass from one test to the next, and a data-driven test gets a fresh Program for every row.
class TestNewD20Form : public QObject {
    Q_OBJECT
private slots:
    // Layout and load step.
    void controlsOfEveryKind();
    void strayBoxesStandBehindTheCharacterFrame();
    void captionsAndFonts();
    void combosAreListOrEditable();
    void tabOrderRunsByTabIndex();
    void menuBarStandsInTheMainWindow();
    void loadFillsTheRaceListOnly();
    void showingAgainKeepsTheSheet();
    void reopeningGivesABlankSheetWith42Races();

    // Race selection.
    void raceSelectionFillsListsAndModifiers_data();
    void raceSelectionFillsListsAndModifiers();
    void raceSelectionTouchesNothingElse();
    void raceSelectionReplacesTheEarlierPeople();
    void noRaceEmptiesTheCombosAndKeepsModifiers();
    void typingInTheClassComboAddsNothing();
    void keysInTheRaceListRunTheSelection();

    // The roll.
    void rollFillsEveryBox();
    void emptyClassShowsTheMessageThenLevelAndGold_data();
    void emptyClassShowsTheMessageThenLevelAndGold();
    void rollOnAFreshSheetStopsAtTheStrModifier();
    void unlistedClassRollsOnlyAttributes_data();
    void unlistedClassRollsOnlyAttributes();
    void crystalmancerIsInTheTable();
    void conversions_data();
    void conversions();
    void netrithethAtTheLowestLevelOverflows();
    void keptValuesSurviveClosing();
    void raceBonusIsShownNeverKept();
    void oneGeneratorForTheWholeRun();
    void sameClicksGiveTheSameNumbers();

    // The race and class tables as the sheet shows them.
    void sheetShowsTheRaceTable();
    void rollsFollowTheClassTable();
    void racialHitPointsBelongToNetrithethAlone();
};

void TestNewD20Form::controlsOfEveryKind() {
    Program p;
    NewD20Form& f = openSheet(p);
    // Counting with ++ on a missing key starts from 0, so only kinds that occur get an entry.
    QMap<QString, int> kinds;
    for (QWidget* w : designControls(f)) {
        if (qobject_cast<QGroupBox*>(w))
            ++kinds["frame"];
        else if (qobject_cast<QLineEdit*>(w))
            ++kinds["text box"];
        else if (qobject_cast<QComboBox*>(w))
            ++kinds["combo"];
        else if (qobject_cast<qg::Label*>(w))
            ++kinds["label"];
        else if (qobject_cast<QPushButton*>(w))
            ++kinds["button"];
        else if (qobject_cast<QListWidget*>(w))
            ++kinds["list"];
        else if (qobject_cast<QPlainTextEdit*>(w))
            ++kinds["multi-line"];
        else
            ++kinds[w->metaObject()->className()];
    }
    // There is no "multi-line" entry on purpose of comparison: a single QPlainTextEdit, or a
    // widget filed under its own class name by the last branch, adds a key and makes the maps
    // differ.
    const QMap<QString, int> expected{{"frame", 7},  {"text box", 34}, {"combo", 3},
                                      {"label", 23}, {"button", 1},    {"list", 1}};
    QCOMPARE(kinds, expected);
    QCOMPARE(control(f, frmNewD20.List2)->count(), 0);
}

// Where each control stands and which frame holds it is the layout fixture's; the order they are
// stacked in is not.
void TestNewD20Form::strayBoxesStandBehindTheCharacterFrame() {
    Program p;
    NewD20Form& f = openSheet(p);
    // Qt keeps child widgets in stacking order, later ones in front, so a smaller index means
    // further back.
    const QObjectList order = f.surface()->children();
    for (const char* stray : {"List2", "Label2", "txtWieght"})
        QVERIFY(order.indexOf(control(f, stray)) < order.indexOf(control(f, frmNewD20.frmCharInfo)));
}

void TestNewD20Form::captionsAndFonts() {
    Program p;
    NewD20Form& f = openSheet(p);
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("New D20 Character"));
    QCOMPARE(control<QGroupBox>(f, "frmWeapons")->title(), QStringLiteral("Weapons "));
    QCOMPARE(control(f, frmNewD20.frmCharInfo)->title(), QStringLiteral("Character Information"));
    QCOMPARE(control<QGroupBox>(f, "frameArmor")->title(), QStringLiteral("Armor"));
    QCOMPARE(text(f, frmNewD20.Label2), QStringLiteral("Label2"));
    QCOMPARE(text(f, "lblWieght"), QStringLiteral("Wieght"));
    QCOMPARE(text(f, "lblHight"), QStringLiteral("Hight"));
    QCOMPARE(text(f, "Label1"), QStringLiteral("Modifier"));
    QCOMPARE(text(f, frmNewD20.cmdRollAtt), QStringLiteral("ROLL!"));
    QCOMPARE(text(f, "lblGoldLum"), QStringLiteral("Gold Lumens"));

    const QFont gold = control(f, "lblGoldLum")->font();
    QCOMPARE(gold.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(gold.pointSizeF(), 9.75);
    QVERIFY(!gold.bold() && !gold.italic());
    QCOMPARE(control(f, "lblName")->font().pointSizeF(), 8.25);
    QCOMPARE(control(f, frmNewD20.txtGold)->font().pointSizeF(), 8.25);
}

void TestNewD20Form::combosAreListOrEditable() {
    Program p;
    NewD20Form& f = openSheet(p);
    // The race can only be chosen from the list, so its text is either one of the peoples or
    // empty. The other two combos take free text, which is why the roll has to cope with unlisted
    // classes.
    QVERIFY(!control(f, frmNewD20.cmbRace)->isEditable());
    for (qg::Control<QComboBox> box :
         std::initializer_list<qg::Control<QComboBox>>{frmNewD20.cmbClass, frmNewD20.cmbSex}) {
        QComboBox* c = control(f, box);
        QVERIFY(c->isEditable());
        // With Qt's default policy, pressing Return in an editable combo would add the typed text
        // to its list.
        QCOMPARE(c->insertPolicy(), QComboBox::NoInsert);
        // An editable QComboBox gets a completer of its own that ignores case. It has to be
        // removed, or a typed "warrior" could be turned into the listed "Warrior", which the roll
        // treats differently.
        QCOMPARE(c->completer(), nullptr);
        QCOMPARE(c->count(), 0);
    }
    // These are the texts from the form's design. They stand in the edit fields without being list
    // entries, and the first race pick removes them.
    QCOMPARE(text(f, frmNewD20.cmbClass), QStringLiteral("Class"));
    QCOMPARE(text(f, frmNewD20.cmbSex), QStringLiteral("Sex"));
}

void TestNewD20Form::tabOrderRunsByTabIndex() {
    Program p;
    NewD20Form& f = openSheet(p);
    // Looks the control up by name and gives the name of the stop after it, so a wrong order shows
    // both names in the failure message.
    auto next = [&](const char* name) { return nextTabStop(f, control(f, name))->objectName(); };
    // Labels and frames hold places in the sequence but are skipped.
    QCOMPARE(next("txtName"), QStringLiteral("cmbClass"));
    QCOMPARE(next("txtHight"), QStringLiteral("txtWieght"));
    QCOMPARE(next("txtWieght"), QStringLiteral("txtExp"));
    QCOMPARE(next("txtLevel"), QStringLiteral("txtBaseStr"));
    QCOMPARE(next("txtBaseStr"), QStringLiteral("txtStrModifier"));
    QCOMPARE(next("txtStrModifier"), QStringLiteral("txtBaseCon"));
    QCOMPARE(next("txtCharDesc"), QStringLiteral("List2"));
    QCOMPARE(next("txtWeapons"), QStringLiteral("cmbRace"));
    QCOMPARE(next("cmbRace"), QStringLiteral("Text16"));
    QCOMPARE(next("txtInventory"), QStringLiteral("cmdRollAtt"));
    QCOMPARE(next("txtACMod"), QStringLiteral("txtGold"));
    QCOMPARE(next("txtGold"), QStringLiteral("cmbSex"));
    QCOMPARE(next("cmbSex"), QStringLiteral("Text1"));
    // One cycle reaches every control that takes the focus exactly once.
    QSet<QWidget*> seen;
    QWidget* w = control(f, "txtName");
    do {
        // The check also ends the loop: if the chain ran into a ring that does not include
        // txtName, the walk would otherwise never finish.
        QVERIFY2(!seen.contains(w), qPrintable(w->objectName()));
        seen.insert(w);
        w = nextTabStop(f, w);
    } while (w != control(f, "txtName"));
    // This agrees with the control counts above: 34 text boxes, 3 combos, 1 button and 1 list make
    // 39. The 23 labels and 7 frames are no stops.
    QCOMPARE(seen.size(), 39);
}

void TestNewD20Form::menuBarStandsInTheMainWindow() {
    Program p;
    NewD20Form& f = openSheet(p);
    QStringList names, captions;
    for (QAction* a : f.menuBarActions()) {
        names << a->objectName();
        captions << a->text();
        // The three entries are plain actions in the bar itself, with no drop-down behind them.
        QCOMPARE(a->menu(), nullptr);
    }
    QCOMPARE(names, (QStringList{"mnuSkills", "mnuSpells", "mnuEquipment"}));
    QCOMPARE(captions, (QStringList{"&Skills", "S&pells", "&Equipment"}));
    auto* main = qobject_cast<QMainWindow*>(p.windows().find(qg::MainWindowName)->window());
    QVERIFY(main);
    // The main window's bar must hold the sheet's own actions and nothing else, in the same order;
    // an entry left over from the main window would fail here.
    QCOMPARE(main->menuBar()->actions(), f.menuBarActions());
    QVERIFY(f.subWindow());
    QVERIFY(f.subWindow()->isMaximized());
}

void TestNewD20Form::loadFillsTheRaceListOnly() {
    Program p;
    NewD20Form& f = openSheet(p);
    QComboBox* races = control(f, frmNewD20.cmbRace);
    QCOMPARE(races->count(), 42);
    // The trailing blank belongs to the name. Lookups are exact, so trimming it here would make
    // the people impossible to find.
    QCOMPARE(races->itemText(13), QStringLiteral("Thaiyeth "));
    // Qt selects the first entry by itself when items are added to an empty combo, so the load
    // step has to end with no selection. Otherwise the sheet would show a race whose classes and
    // modifiers were never filled in.
    QCOMPARE(races->currentIndex(), -1);
    QCOMPARE(text(f, frmNewD20.cmbRace), QString());
    QCOMPARE(control(f, frmNewD20.cmbClass)->count(), 0);
    for (QWidget* w : designControls(f))
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QVERIFY(p.prompts.messages.isEmpty());
    // Loading must not touch the dice, or opening a sheet would shift the numbers of the next
    // roll.
    QCOMPARE(p.dice.drawsTaken, 0);
}

void TestNewD20Form::showingAgainKeepsTheSheet() {
    Program p;
    NewD20Form& f = openSheet(p);
    // The race goes first: picking it empties the class combo, so a class picked earlier would be
    // lost before the snapshot.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    setText(f, "txtName", QStringLiteral("Ragna"));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Scout")));
    const auto before = texts(f);
    QWidget* window = f.window();
    // Showing a loaded form must bring back the same window without running the load step again; a
    // second load would append to the race list or blank the boxes.
    QCOMPARE(&openSheet(p), &f);
    QCOMPARE(f.window(), window);
    QCOMPARE(texts(f), before);
    QCOMPARE(control(f, frmNewD20.cmbRace)->count(), 42);
}

void TestNewD20Form::reopeningGivesABlankSheetWith42Races() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Brados")));
    setText(f, "txtName", QStringLiteral("Ragna"));
    f.close();
    // Lets the pending close events run, so the form is really unloaded before it is asked for
    // again.
    qg::test::settle();
    // The form object outlives its window. Only the window and its controls are gone, so f remains
    // usable while any control pointer taken before the close does not.
    QVERIFY(!f.isLoaded());
    QCOMPARE(&openSheet(p), &f);
    // 42 and not 84: the list is filled into new controls, not added to what the last load left.
    QCOMPARE(control(f, frmNewD20.cmbRace)->count(), 42);
    QCOMPARE(text(f, frmNewD20.cmbRace), QString());
    QCOMPARE(text(f, "txtName"), QString());
    QCOMPARE(text(f, frmNewD20.txtStrModifier), QString());
    // Back to the design text, not to the empty text that the race pick had left before the close.
    QCOMPARE(text(f, frmNewD20.cmbClass), QStringLiteral("Class"));
}

void TestNewD20Form::raceSelectionFillsListsAndModifiers_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QStringList>("classes"); // the whole list, or only its last entries
    QTest::addColumn<int>("classCount");
    QTest::addColumn<QStringList>("sexes");
    QTest::addColumn<QStringList>("modifiers"); // Str, Dex, Con, Wis, Int, Cha

    // The modifiers stand in the order of the sheet's boxes, with Wis before Int. Netritheth
    // therefore has -1 for Wis and 0 for Int.
    QTest::newRow("Netritheth") << "Netritheth" << QStringList{"Barbarian", "Scout", "Warrior"} << 3
                                << QStringList{"Female", "Male"}
                                << QStringList{"5", "-2", "0", "-1", "0", "-3"};
    // A people with one sex only; the sex list must not be filled with both as a matter of course.
    QTest::newRow("Zastutheis") << "Zastutheis" << QStringList{"Scout", "Warrior"} << 18
                                << QStringList{"Female"} << QStringList{"0", "0", "0", "0", "0", "0"};
    // The comma is part of the class name, so class lists cannot be split at commas; the fixture
    // uses semicolons.
    QTest::newRow("Muses") << "Muses" << QStringList{"Magician, Natural", "Telempath"} << 2
                           << QStringList{"Female", "Male"} << QStringList{"-3", "1", "0", "0", "0", "2"};
    // This list ends in Mystic Warrior where others of the same length end in Warrior, so a check
    // of the count alone would not tell them apart.
    QTest::newRow("Ceicailum") << "Ceicailum" << QStringList{"Scout", "Mystic Warrior"} << 18
                               << QStringList{"Female", "Male"} << QStringList{"-1", "1", "0", "0", "0", "0"};
    // Same name as in the race list, trailing blank included; pick would not be choosing this
    // people under the trimmed name.
    QTest::newRow("Thaiyeth ") << "Thaiyeth " << QStringList{"Scout", "Warrior"} << 18
                               << QStringList{"Female", "Male"} << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("Thavaste") << "Thavaste" << QStringList{"Rogue", "Scholar, Alchemist", "Scout"} << 3
                              << QStringList{"Female", "Male"} << QStringList{"-1", "-1", "0", "0", "4", "0"};
}

void TestNewD20Form::raceSelectionFillsListsAndModifiers() {
    QFETCH(QString, race);
    QFETCH(QStringList, classes);
    QFETCH(int, classCount);
    QFETCH(QStringList, sexes);
    QFETCH(QStringList, modifiers);
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, race));
    QCOMPARE(text(f, frmNewD20.cmbRace), race);
    const QStringList offered = itemsOf(control(f, frmNewD20.cmbClass));
    // Has to come before the next check, which takes the tail of the list by subtracting sizes.
    // With 18 classes and two expected names it compares entries 16 and 17.
    QCOMPARE(offered.size(), classCount);
    QCOMPARE(offered.mid(offered.size() - classes.size()), classes);
    QCOMPARE(itemsOf(control(f, frmNewD20.cmbSex)), sexes);
    QCOMPARE(textsOf(f, D20ModifierBoxes), modifiers);
    // Nothing chosen; the design texts do not come back.
    for (qg::Control<QComboBox> box :
         std::initializer_list<qg::Control<QComboBox>>{frmNewD20.cmbClass, frmNewD20.cmbSex}) {
        QCOMPARE(control(f, box)->currentIndex(), -1);
        QCOMPARE(text(f, box), QString());
    }
}

void TestNewD20Form::raceSelectionTouchesNothingElse() {
    Program p;
    NewD20Form& f = openSheet(p);
    // Any text will do so long as it is there before the pick. The modified scores must keep their
    // 15 even though the modifiers beside them change: only a roll adds the two together.
    for (const QString& box : namesOf(D20BaseBoxes) + namesOf(D20ModifiedBoxes))
        setText(f, qPrintable(box), QStringLiteral("15"));
    for (const char* box : {"txtName", "txtLevel", "txtHitPoints", "txtGold", "txtBaseAc", "txtAVModifier",
                            "txtExp", "Text16", "Text1", "txtWieght"})
        setText(f, box, QStringLiteral("kept"));
    // Taken after the boxes are filled and before the pick, so the comparison sees the work of the
    // race selection alone.
    const auto before = texts(f);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    // The three groups the selection may write: the six modifiers, its own combo, and the two
    // lists it refills.
    compareExcept(before, texts(f), namesOf(D20ModifierBoxes) + QStringList{"cmbRace", "cmbClass", "cmbSex"});
    QVERIFY(p.prompts.messages.isEmpty());
    QCOMPARE(p.dice.drawsTaken, 0);
}

void TestNewD20Form::raceSelectionReplacesTheEarlierPeople() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Warrior")));
    // Text typed into the sex combo has to go as well, not just an entry picked from the list.
    control(f, frmNewD20.cmbSex)->setEditText(QStringLiteral("Male"));
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Lesogeis")));
    // A people without modifiers writes six zeros. Leaving the boxes alone would keep the 5 and -3
    // of Netritheth, and emptying them would make the next roll fail with a type mismatch.
    QCOMPARE(textsOf(f, D20ModifierBoxes), QStringList(6, QStringLiteral("0")));
    QCOMPARE(control(f, frmNewD20.cmbClass)->count(), 19);
    QCOMPARE(text(f, frmNewD20.cmbClass), QString());
    QCOMPARE(text(f, frmNewD20.cmbSex), QString());

    // The same people again gives the same lists and drops the class picked in between.
    const QStringList classes = itemsOf(control(f, frmNewD20.cmbClass));
    // Picking the race that is already shown must still run the selection; a handler that waited
    // for a changed index would leave Rogue standing.
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Rogue")));
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Lesogeis")));
    QCOMPARE(itemsOf(control(f, frmNewD20.cmbClass)), classes);
    QCOMPARE(itemsOf(control(f, frmNewD20.cmbSex)), (QStringList{"Female", "Male"}));
    QCOMPARE(text(f, frmNewD20.cmbClass), QString());
}

void TestNewD20Form::noRaceEmptiesTheCombosAndKeepsModifiers() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Scout")));
    // A race text that names no people: only the emptying happens.
    qg::selectEntry(control(f, frmNewD20.cmbRace), -1);
    QCOMPARE(text(f, frmNewD20.cmbRace), QString());
    QCOMPARE(control(f, frmNewD20.cmbClass)->count(), 0);
    QCOMPARE(control(f, frmNewD20.cmbSex)->count(), 0);
    QCOMPARE(text(f, frmNewD20.cmbClass), QString());
    // The modifiers of the last people stay, so they can be out of step with the empty race combo.
    QCOMPARE(textsOf(f, D20ModifierBoxes), (QStringList{"5", "-2", "0", "-1", "0", "-3"}));
}

void TestNewD20Form::typingInTheClassComboAddsNothing() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QComboBox* classes = control(f, frmNewD20.cmbClass);
    // Key events need the edit field to have the focus in an active window to behave as they do
    // for a user.
    f.window()->activateWindow();
    classes->setFocus();
    QTest::keyClicks(classes->lineEdit(), QStringLiteral("warrior"));
    QTest::keyClick(classes->lineEdit(), Qt::Key_Return);
    // The text keeps the case it was typed in. It is not the same as the class Warrior: the roll
    // looks classes up exactly.
    QCOMPARE(text(f, frmNewD20.cmbClass), QStringLiteral("warrior"));
    // Still the three classes of Netritheth, so Return neither added the text nor emptied the
    // list.
    QCOMPARE(classes->count(), 3);
    QCOMPARE(textsOf(f, D20ModifierBoxes), (QStringList{"5", "-2", "0", "-1", "0", "-3"}));
}

void TestNewD20Form::keysInTheRaceListRunTheSelection() {
    Program p;
    NewD20Form& f = openSheet(p);
    QComboBox* races = control(f, frmNewD20.cmbRace);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Geiya")));
    // On a closed combo the arrow key moves the selection by one without opening the list. Geiya,
    // Movojur and Netritheth stand next to each other, so each key press is one full race
    // selection.
    QTest::keyClick(races, Qt::Key_Down);
    QCOMPARE(text(f, frmNewD20.cmbRace), QStringLiteral("Movojur"));
    QCOMPARE(textsOf(f, D20ModifierBoxes), (QStringList{"-1", "1", "0", "0", "1", "-1"}));
    QTest::keyClick(races, Qt::Key_Down);
    QCOMPARE(text(f, frmNewD20.cmbRace), QStringLiteral("Netritheth"));
    QCOMPARE(itemsOf(control(f, frmNewD20.cmbClass)), (QStringList{"Barbarian", "Scout", "Warrior"}));
}

void TestNewD20Form::rollFillsEveryBox() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Warrior")));
    const auto before = texts(f);
    // Str, Dex, Con, Wis, Int, Cha as u then v; then hit points; then six wealth draws.
    p.dice.script({0.5f, 0.25f, 0.25f, 0.0f, 0.9375f, 0.9375f, 0.0f, 0.0f, 0.25f, 0.25f, 0.75f, 0.5f});
    // The queue is used up strictly in order, so these two lines must follow the scores: a draw
    // too many or too few there would change the hit points and the gold.
    p.dice.script({0.25f, 0.5f});
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    QVERIFY(p.prompts.messages.isEmpty());
    // 12 for the scores, 2 for the hit points and 6 for the Warrior's wealth.
    QCOMPARE(p.dice.drawsTaken, 20);
    QCOMPARE(textsOf(f, D20BaseBoxes), (QStringList{"12", "10", "19", "8", "10", "16"}));
    // Base plus modifier, box by box: 12 + 5, 10 - 2, 19 + 0, 8 - 1, 10 + 0 and 16 - 3.
    QCOMPARE(textsOf(f, D20ModifiedBoxes), (QStringList{"17", "8", "19", "7", "10", "13"}));
    // The level box was empty, so the roll filled in 1 and went on with that level.
    QCOMPARE(text(f, frmNewD20.txtLevel), QStringLiteral("1"));
    QCOMPARE(text(f, frmNewD20.txtHitPoints), QStringLiteral("24"));
    // Six draws of 0.5 sum to 3, so 10 * (4 * 3 + 6) = 180. Netritheth has no bonus to add.
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("180"));
    compareExcept(before, texts(f),
                  namesOf(D20BaseBoxes) + namesOf(D20ModifiedBoxes) +
                      QStringList{"txtLevel", "txtHitPoints", "txtGold"});
    // The roll reads the modifier boxes and must not write them, or a second roll would start from
    // other values.
    QCOMPARE(textsOf(f, D20ModifierBoxes), (QStringList{"5", "-2", "0", "-1", "0", "-3"}));
}

void TestNewD20Form::emptyClassShowsTheMessageThenLevelAndGold_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("gold");             // with nothing rolled yet
    QTest::addColumn<QString>("goldAfterWarrior"); // after a Warrior roll of 180
    // The bonus of 500 shows even though nothing was rolled: gold on the sheet is the kept wealth,
    // at first 0, plus the bonus of the people.
    QTest::newRow("Movojur") << "Movojur"
                             << "500"
                             << "680";
    QTest::newRow("Geidriyos") << "Geidriyos"
                               << "1000"
                               << "1180";
    QTest::newRow("no bonus") << "Lejos"
                              << "0"
                              << "180";
}

void TestNewD20Form::emptyClassShowsTheMessageThenLevelAndGold() {
    QFETCH(QString, race);
    QFETCH(QString, gold);
    QFETCH(QString, goldAfterWarrior);
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, race));
    QCOMPARE(text(f, frmNewD20.cmbClass), QString()); // every race pick leaves the class empty
    const auto before = texts(f);
    roll(f);
    QCOMPARE(p.prompts.messages.size(), 1);
    const qg::test::Message& m = p.prompts.messages.first();
    QCOMPARE(m.text, QStringLiteral("Class Can Not be Empty"));
    QCOMPARE(m.caption, QStringLiteral("quelGen"));
    // A plain notice without an icon, unlike the warning shown when a text cannot be converted.
    QCOMPARE(m.icon, Prompts::Icon::None);
    // The empty class is found before the first draw, so this press leaves the sequence where it
    // was and no score box changes.
    QCOMPARE(p.dice.drawsTaken, 0);
    QCOMPARE(text(f, frmNewD20.txtLevel), QStringLiteral("1"));
    QCOMPARE(text(f, frmNewD20.txtGold), gold);
    compareExcept(before, texts(f), {"txtLevel", "txtGold"});

    // Wealth rolled once is shown again, with the bonus of the people chosen now.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Warrior")));
    // Twelve score draws here, then two for the hit points and six for the Warrior's wealth below.
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("180"));
    QVERIFY(pick(f, frmNewD20.cmbRace, race));
    roll(f);
    QCOMPARE(p.prompts.messages.size(), 2);
    // Still the 20 draws of the Warrior roll: the last press had no class again, so its gold comes
    // from the kept wealth. For Movojur that is 180 + 500 = 680.
    QCOMPARE(p.dice.drawsTaken, 20);
    QCOMPARE(text(f, frmNewD20.txtGold), goldAfterWarrior);
}

void TestNewD20Form::rollOnAFreshSheetStopsAtTheStrModifier() {
    Program p;
    NewD20Form& f = openSheet(p);
    // No race was picked, so the modifier boxes are empty, while the class combo holds its design
    // text "Class". That text is not empty, so the roll gets past the class check and starts on
    // the scores.
    const auto before = texts(f);
    p.dice.script({0.5f, 0.25f});
    roll(f);
    // One score's worth: the two draws are taken and the base is written before the modifier is
    // read. What was written before the failure stays; nothing is rolled back.
    QCOMPARE(p.dice.drawsTaken, 2);
    QCOMPARE(text(f, frmNewD20.txtBaseStr), QStringLiteral("12"));
    compareExcept(before, texts(f), {"txtBaseStr"});
    QCOMPARE(p.prompts.messages.size(), 1);
    QCOMPARE(p.prompts.messages.first().caption, QStringLiteral("quelGen"));
    QCOMPARE(p.prompts.messages.first().icon, Prompts::Icon::Warning);
    QVERIFY(p.prompts.messages.first().text.contains(u"Type mismatch"));
    // The program carries on: the sheet still works.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Yaloje")));
    QCOMPARE(text(f, frmNewD20.txtWisModifier), QStringLiteral("1"));
}

void TestNewD20Form::unlistedClassRollsOnlyAttributes_data() {
    QTest::addColumn<QString>("classText");
    // The cases are non-empty texts with no entry in the class roll table. Mystic Warrior and
    // Telempath are offered by some peoples all the same, so being in a class list does not mean
    // that a class has a roll.
    QTest::newRow("lower case") << "warrior";
    QTest::newRow("design text") << "Class";
    // One blank counts as a class text, not as an empty class, so no message appears.
    QTest::newRow("a blank") << " ";
    QTest::newRow("trailing blank") << "Scout ";
    QTest::newRow("Mystic Warrior") << "Mystic Warrior";
    QTest::newRow("Telempath") << "Telempath";
}

void TestNewD20Form::unlistedClassRollsOnlyAttributes() {
    QFETCH(QString, classText);
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Geidriyos")));
    control(f, frmNewD20.cmbClass)->setEditText(classText);
    // A marker: without a class roll the box must be left alone, neither cleared nor set to 0.
    setText(f, frmNewD20.txtHitPoints, QStringLiteral("7"));
    p.dice.script({0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f});
    roll(f);
    QVERIFY(p.prompts.messages.isEmpty());
    // The six scores only. An unlisted class takes no hit-point or wealth draws.
    QCOMPARE(p.dice.drawsTaken, 12);
    QCOMPARE(textsOf(f, D20BaseBoxes), QStringList(6, QStringLiteral("12")));
    // Equal to the base scores because the modifiers of Geidriyos are all 0.
    QCOMPARE(textsOf(f, D20ModifiedBoxes), QStringList(6, QStringLiteral("12")));
    QCOMPARE(text(f, frmNewD20.txtLevel), QStringLiteral("1"));
    QCOMPARE(text(f, frmNewD20.txtHitPoints), QStringLiteral("7"));
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("1000")); // no wealth rolled yet, and the bonus
}

void TestNewD20Form::crystalmancerIsInTheTable() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Lesogeis")));
    control(f, frmNewD20.cmbClass)->setEditText(QStringLiteral("Magician, Crystalmancer"));
    p.dice.script({0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f});
    p.dice.script({0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    // 12 + 2 + 4 draws, so the class does have a roll with four wealth draws; an unlisted class
    // would have stopped at 12.
    QCOMPARE(p.dice.drawsTaken, 18);
    QCOMPARE(text(f, frmNewD20.txtHitPoints), QStringLiteral("4"));
    // Four draws of 0.5 sum to 2, so 10 * (4 * 2 + 4) = 120, and Lesogeis adds nothing.
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("120"));
}

// Texts in a Modifier box (Con, the third rolled) or in the level box, read as numbers or failing.
void TestNewD20Form::conversions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Says whether the whole roll goes through, not just the conversion of the text.
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");

    const QString mod = QStringLiteral("txtConModifier"), level = QStringLiteral("txtLevel");
    // The local name mismatch hides the fixture helper of that name inside this function.
    const QString mismatch = QStringLiteral("Type mismatch"), overflow = QStringLiteral("Overflow");
    QTest::newRow("modifier blanks around") << mod << " -2 " << true << -2 << QString();
    QTest::newRow("modifier plus sign") << mod << "+3" << true << 3 << QString();
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding up or cutting off
    // would each get one of the two rows wrong.
    QTest::newRow("modifier 2.5") << mod << "2.5" << true << 2 << QString();
    QTest::newRow("modifier 3.5") << mod << "3.5" << true << 4 << QString();
    // The lowest 16-bit value still works because 12 is added to it: the sum of -32756 is in
    // range.
    QTest::newRow("modifier lowest") << mod << "-32768" << true << -32768 << QString();
    // The roll uses 2 for its arithmetic, but the box keeps the text 2.5 as typed.
    QTest::newRow("level 2.5 stays on screen") << level << "2.5" << true << 2 << QString();
    QTest::newRow("level 3.5") << level << "3.5" << true << 4 << QString();
    QTest::newRow("level blanks around") << level << " -2 " << true << -2 << QString();
    QTest::newRow("level plus sign") << level << "+3" << true << 3 << QString();
    // Level 0 is accepted as it is and gives 0 hit points; only an empty box is replaced by 1.
    QTest::newRow("level 0") << level << "0" << true << 0 << QString();

    // Arabic-Indic digits one and two. Unicode-aware conversion would read them as 12, but here
    // only the plain digits count as a number.
    const QString arabicDigits = QString::fromUtf8("\u0661\u0662");
    // Well formed but far too large for any integer type, so it must be reported as an overflow
    // and not as text that is no number.
    const QString fortyDigits = QStringLiteral("1234567890123456789012345678901234567890");
    for (const QString& box : {mod, level}) {
        const QString b = box == mod ? QStringLiteral("modifier ") : QStringLiteral("level ");
        if (box == mod) // an empty level box is filled, not read
            QTest::newRow(qPrintable(b + "empty")) << box << "" << false << 0 << mismatch;
        QTest::newRow(qPrintable(b + "blanks only")) << box << "   " << false << 0 << mismatch;
        QTest::newRow(qPrintable(b + "letters")) << box << "two" << false << 0 << mismatch;
        QTest::newRow(qPrintable(b + "32768")) << box << "32768" << false << 0 << overflow;
        QTest::newRow(qPrintable(b + "-32769")) << box << "-32769" << false << 0 << overflow;
        QTest::newRow(qPrintable(b + "double sign")) << box << "--2" << false << 0 << mismatch;
        QTest::newRow(qPrintable(b + "other script")) << box << arabicDigits << false << 0 << mismatch;
        QTest::newRow(qPrintable(b + "forty digits")) << box << fortyDigits << false << 0 << overflow;
    }
    // Converts, but the Modified sum leaves the 16-bit range.
    QTest::newRow("modifier sum overflows") << mod << "32767" << false << 32767 << overflow;
}

void TestNewD20Form::conversions() {
    QFETCH(QString, box);
    // This variable hides the helper text(), which is why the calls below are written as
    // qg::test::text.
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    QFETCH(QString, error);
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Lesogeis")));
    control(f, frmNewD20.cmbClass)->setEditText(QStringLiteral("Magician, Wizard"));
    // Must come after the race pick, which would overwrite the modifier box with the people's own
    // value.
    setText(f, qPrintable(box), text);
    const auto before = texts(f);
    // Every score 12; hit points x = 4.25; wealth 4 * 2 + 4.
    for (int i = 0; i < 6; ++i)
        p.dice.script({0.5f, 0.25f});
    p.dice.script({0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);

    const bool isModifier = box == u"txtConModifier";
    if (converts) {
        QVERIFY(p.prompts.messages.isEmpty());
        // 12 for the scores, 2 for the hit points and 4 for the Wizard's wealth.
        QCOMPARE(p.dice.drawsTaken, 18);
        QCOMPARE(qg::test::text(f, qPrintable(box)), text); // a box that is read is never rewritten
        if (isModifier) {
            QCOMPARE(qg::test::text(f, frmNewD20.txtConMod), QString::number(12 + value));
            QCOMPARE(qg::test::text(f, frmNewD20.txtHitPoints), QStringLiteral("4"));
        } else {
            // The Wizard's x of 4.25 is cut to 4 before it is multiplied. Level "3.5" is read as 4
            // and gives 16; cutting only after the multiplication would give 17.
            QCOMPARE(qg::test::text(f, frmNewD20.txtHitPoints), QString::number(4 * value));
        }
        QCOMPARE(qg::test::text(f, frmNewD20.txtGold), QStringLiteral("120"));
        return;
    }

    QCOMPARE(p.prompts.messages.size(), 1);
    const qg::test::Message& m = p.prompts.messages.first();
    QCOMPARE(m.caption, QStringLiteral("quelGen"));
    QCOMPARE(m.icon, Prompts::Icon::Warning);
    QVERIFY2(m.text.contains(error), qPrintable(m.text));
    if (isModifier) {
        // Str and Dex complete, Con's base written, the rest untouched.
        QCOMPARE(p.dice.drawsTaken, 6);
        compareExcept(before, texts(f), {"txtBaseStr", "txtStrMod", "txtBaseDex", "txtDexMod", "txtBaseCon"});
        QCOMPARE(qg::test::text(f, frmNewD20.txtBaseCon), QStringLiteral("12"));
        QCOMPARE(qg::test::text(f, frmNewD20.txtDexMod), QStringLiteral("12"));
    } else {
        // The level is read only after all six scores are complete, so they stand on the sheet,
        // and the failure comes before any hit-point or wealth draw.
        QCOMPARE(p.dice.drawsTaken, 12);
        compareExcept(before, texts(f), namesOf(D20BaseBoxes) + namesOf(D20ModifiedBoxes));
        QCOMPARE(textsOf(f, D20ModifiedBoxes), QStringList(6, QStringLiteral("12")));
    }
    // No wealth was kept: a roll without a class shows none, Lesogeis having no bonus.
    setText(f, frmNewD20.txtLevel, QStringLiteral("1"));
    // An empty class takes the way that draws nothing and shows the kept wealth, so the draws
    // still in the queue do not matter. A result of 0 shows that the failed roll kept no wealth.
    control(f, frmNewD20.cmbClass)->setEditText(QString());
    roll(f);
    QCOMPARE(qg::test::text(f, frmNewD20.txtGold), QStringLiteral("0"));
}

void TestNewD20Form::netrithethAtTheLowestLevelOverflows() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Barbarian")));
    // The lowest 16-bit number converts without trouble. The racial rule goes one level lower, and
    // -32768 - 1 = -32769 no longer fits.
    setText(f, frmNewD20.txtLevel, QStringLiteral("-32768"));
    for (int i = 0; i < 6; ++i)
        p.dice.script({0.5f, 0.25f});
    p.dice.script({0.25f, 0.5f});
    roll(f);
    // The scores and both hit-point draws are taken before the arithmetic fails; the wealth draws
    // are never reached, so the gold box stays empty as well.
    QCOMPARE(p.dice.drawsTaken, 14);
    QCOMPARE(text(f, frmNewD20.txtStrMod), QStringLiteral("17"));
    QCOMPARE(text(f, frmNewD20.txtHitPoints), QString());
    QCOMPARE(text(f, frmNewD20.txtGold), QString());
    QCOMPARE(p.prompts.messages.size(), 1);
    QVERIFY(p.prompts.messages.first().text.contains(u"Overflow"));

    // Elsewhere the lowest level is fine, and hit points go beyond 16 bits.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Segres")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Barbarian")));
    for (int i = 0; i < 6; ++i)
        p.dice.script({0.5f, 0.25f});
    p.dice.script({0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    QCOMPARE(p.prompts.messages.size(), 1);
    // With both draws at 0 the Barbarian's x is 2, and 2 * -32768 = -65536. The product must be
    // worked out in more than 16 bits, though the level itself is limited to them.
    QCOMPARE(text(f, frmNewD20.txtHitPoints), QStringLiteral("-65536"));
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("120"));
}

void TestNewD20Form::keptValuesSurviveClosing() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Warrior")));
    for (int i = 0; i < 6; ++i)
        p.dice.script({0.5f, 0.25f});
    p.dice.script({0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("180"));
    f.close();
    qg::test::settle();
    QCOMPARE(&openSheet(p), &f);
    // The boxes come back empty: what survives the close is the wealth number, not the texts of
    // the sheet.
    QCOMPARE(text(f, frmNewD20.txtBaseStr), QString());
    QCOMPARE(text(f, frmNewD20.txtGold), QString());
    // The wealth is what the sheet keeps and shows again: 180 and Movojur's bonus.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Movojur")));
    // The race pick has left the class empty, so this press rolls nothing and shows the kept
    // wealth with the bonus.
    roll(f);
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("680"));
}

void TestNewD20Form::raceBonusIsShownNeverKept() {
    Program p;
    NewD20Form& f = openSheet(p);
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Movojur")));
    QVERIFY(pick(f, frmNewD20.cmbClass, QStringLiteral("Rogue")));
    // Scores, hit points, then four wealth draws summing to 2.25: 10 * floor(4 * 2.25 + 4) = 130.
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    p.dice.script({0.25f, 0.5f, 0.4375f, 0.6875f, 0.1875f, 0.9375f});
    roll(f);
    // The 130 from the draws and Movojur's 500. Only the 130 may be kept, or the next steps would
    // carry the 500 along.
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("630"));

    // A class without a roll under a people without a bonus shows the wealth alone.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Lesogeis")));
    control(f, frmNewD20.cmbClass)->setEditText(QStringLiteral("Mystic Warrior"));
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    // 18 for the Rogue and 12 for a class without a roll, whose wealth is not rolled again.
    QCOMPARE(p.dice.drawsTaken, 30);
    // 130 and not 630 shows that the bonus was added for display only.
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("130"));
    // And the other rich people's bonus goes on the same wealth.
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Geidriyos")));
    control(f, frmNewD20.cmbClass)->setEditText(QStringLiteral("Telempath"));
    p.dice.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    roll(f);
    // 130 + 1000. Had either bonus been stored, this would be 1630 or more.
    QCOMPARE(text(f, frmNewD20.txtGold), QStringLiteral("1130"));
}

void TestNewD20Form::oneGeneratorForTheWholeRun() {
    // Two rolls with the program's own draws, the sheet closed and opened again in between or not.
    auto twoRolls = [](bool reopen) {
        Program p;
        // With nothing scripted, the dice fall back on the program's own generator; drawsTaken
        // counts these draws too.
        p.dice.realDrawsWhenEmpty = true;
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && reopen) {
                openSheet(p).close();
                settle();
            }
            NewD20Form& f = openSheet(p);
            // The QVERIFY macro returns without a value and cannot be used in a lambda that
            // returns a list. The empty list given back here fails the size check below instead.
            if (!pick(f, frmNewD20.cmbRace, QStringLiteral("Netritheth")) ||
                !pick(f, frmNewD20.cmbClass, QStringLiteral("Warrior")))
                return QStringList();
            roll(f);
            seen << textsOf(f, namesOf(D20BaseBoxes) + QStringList{"txtHitPoints", "txtGold"}).join(u' ');
        }
        seen << QString::number(p.dice.drawsTaken);
        return seen;
    };
    const QStringList kept = twoRolls(false);
    // Two lines for the two rolls and one for the draw count.
    QCOMPARE(kept.size(), 3);
    // Two Warrior rolls of 20 draws each; opening, picking and closing add none.
    QCOMPARE(kept.last(), QStringLiteral("40"));
    // The second roll goes on with the sequence; it does not repeat the first.
    QVERIFY(kept.at(0) != kept.at(1));
    // The generator belongs to the run and not to the window. If loading the sheet seeded it
    // again, the second roll after a reopening would repeat the first. The comparison also needs
    // each new Program to start from the same sequence.
    QCOMPARE(twoRolls(true), kept);
}

void TestNewD20Form::sameClicksGiveTheSameNumbers() {
    auto session = [] {
        Program p;
        p.dice.realDrawsWhenEmpty = true;
        NewD20Form& f = openSheet(p);
        QStringList seen;
        for (const char* race : {"Netritheth", "Geidriyos", "Muses"}) {
            if (!pick(f, frmNewD20.cmbRace, QString::fromLatin1(race)))
                return QStringList();
            // Takes the first class the people offers, as the race pick leaves none selected and
            // an empty class would roll nothing.
            qg::selectEntry(control(f, frmNewD20.cmbClass), 0);
            roll(f);
            seen << textsOf(f, D20BaseBoxes) << text(f, frmNewD20.txtHitPoints) << text(f, frmNewD20.txtGold);
        }
        return seen;
    };
    const QStringList first = session();
    // Three peoples with eight texts each: six scores, then hit points and gold.
    QCOMPARE(first.size(), 24);
    for (int i = 0; i < 18; ++i) {
        // Places 6 and 7 in each group of eight are the hit points and the gold, which the score
        // range does not cover. Index 14, for example, leaves 6 and is skipped.
        if (i % 8 >= 6)
            continue;
        const int score = first.at(i).toInt();
        // The lowest draws give a score of 8 and the highest 19, before any modifier.
        QVERIFY(score >= 8 && score <= 19);
    }
    QCOMPARE(session(), first);
}

void TestNewD20Form::sheetShowsTheRaceTable() {
    const QList<QStringList> rows = raceRows();
    QCOMPARE(rows.size(), 42);
    Program p;
    NewD20Form& f = openSheet(p);

    QStringList peoples;
    for (const QStringList& row : rows)
        peoples << row.value(RacePeople);
    const QStringList shown = itemsOf(control(f, frmNewD20.cmbRace));
    // Compares order as well as names, and any trailing blank in them.
    QVERIFY2(shown == peoples, mismatch(QStringLiteral("race list"), shown, peoples));

    // Every people in turn on the one sheet, so a value left over from the one before shows up too.
    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(RaceColumns));
        const QString& people = row.at(RacePeople);
        const QStringList classes = row.at(RaceClasses).split(u';');
        // Checks the fixture against itself first, so a slip in typing a class list is not
        // reported as an error of the sheet.
        QVERIFY2(classes.size() == row.at(RaceClassCount).toInt(),
                 qPrintable(people + QStringLiteral(": fixture count")));
        QVERIFY2(pick(f, frmNewD20.cmbRace, people), qPrintable(people));

        const QStringList classesShown = itemsOf(control(f, frmNewD20.cmbClass));
        QVERIFY2(classesShown == classes,
                 mismatch(people + QStringLiteral(" classes"), classesShown, classes));
        const QStringList sexes = row.at(RaceSexes).split(u';');
        const QStringList sexesShown = itemsOf(control(f, frmNewD20.cmbSex));
        QVERIFY2(sexesShown == sexes, mismatch(people + QStringLiteral(" sexes"), sexesShown, sexes));
        // The six modifier columns stand together from RaceStr on, in the same order as the
        // sheet's boxes.
        const QStringList modifiers = row.mid(RaceStr, 6);
        const QStringList modifiersShown = textsOf(f, D20ModifierBoxes);
        QVERIFY2(modifiersShown == modifiers,
                 mismatch(people + QStringLiteral(" modifiers"), modifiersShown, modifiers));
    }
}

// Factor, rules and wealth of every class, seen only through the hit points, the gold and the
// number of draws a roll takes; once under a people with the racial rules and once without.
void TestNewD20Form::rollsFollowTheClassTable() {
    const QList<QStringList> rows = classRows();
    QCOMPARE(rows.size(), 20);
    Program p;
    NewD20Form& f = openSheet(p);

    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(ClassColumns));
        const QString& name = row.at(ClassName);
        const int n = row.at(ClassN).toInt();
        const double x = hitX(row);
        // The draws must tell the two kinds of rule apart at both levels the rules use.
        QVERIFY(std::floor(x) * Level != std::floor(x * Level));
        QVERIFY(std::floor(x) * (Level - 1) != std::floor(x * (Level - 1)));

        for (const QString& people : {QStringLiteral("Lesogeis"), QStringLiteral("Netritheth")}) {
            const QString formula = hitFormula(row, people);
            // Used only to recognise a formula the fixture helper does not know, which it reports
            // as not a number. The comparison itself is made on the text.
            const double expected = hitPointsBy(formula, x, Level);
            QVERIFY2(!std::isnan(expected),
                     qPrintable(name + QStringLiteral(": unknown formula ") + formula));

            QVERIFY(pick(f, frmNewD20.cmbRace, people));
            const RollResult got = rollClass(p, f, name);
            const QStringList shown{QString::number(got.draws), got.hitPoints, got.gold};
            // 12 score draws, 2 hit-point draws and the n wealth draws of the class. goldOf holds
            // no bonus, which fits because neither of the two peoples has one.
            const QStringList wanted{QString::number(12 + 2 + n), hitPointsText(formula, x), goldOf(row)};
            QVERIFY2(shown == wanted, mismatch(name + QStringLiteral(" under ") + people +
                                                   QStringLiteral(" (draws|hit points|gold)"),
                                               shown, wanted));
        }
    }
}

// Every people rolls a Barbarian by the plain rule, but Netritheth by the racial one.
void TestNewD20Form::racialHitPointsBelongToNetrithethAlone() {
    const QStringList barbarian = classRow(QStringLiteral("Barbarian"));
    // Catches a missing fixture row before its columns are read.
    QCOMPARE(barbarian.size(), int(ClassColumns));
    const QString plain = hitPointsText(barbarian.at(ClassRule), hitX(barbarian));
    const QString racial = hitPointsText(barbarian.at(ClassRacialRule), hitX(barbarian));
    // If both rules gave the same number for these draws, the loop below would pass whichever rule
    // the sheet used.
    QVERIFY(plain != racial);

    const QList<QStringList> rows = raceRows();
    QCOMPARE(rows.size(), 42);
    Program p;
    NewD20Form& f = openSheet(p);
    for (const QStringList& row : rows) {
        const QString people = row.value(RacePeople);
        QVERIFY(pick(f, frmNewD20.cmbRace, people));
        const QString expected = people == u"Netritheth" ? racial : plain;
        // Most steps of the roll are the same for each people here; rollClass types the Barbarian
        // in, so peoples that do not offer the class can be tested too.
        const QString shown = rollClass(p, f, QStringLiteral("Barbarian")).hitPoints;
        QVERIFY2(shown == expected, mismatch(people + QStringLiteral(" hit points"), {shown}, {expected}));
    }
}

// Creates a QApplication before the tests run, which Qt needs before any widget can be made.
QTEST_MAIN(TestNewD20Form)
#include "tst_newd20form.moc"
