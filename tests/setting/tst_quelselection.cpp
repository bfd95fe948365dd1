// Race and archetype selection on the setting-rules sheet.

#include "core/combos.h"
#include "setting/quelsheet.h"

#include "support/fixtures.h"

#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

using namespace qg;
using namespace qg::test;
using qg::frmNewQuel;

// Each test opens a sheet, picks a people in cmbRace or an archetype in cmbArchtype, and reads
// back the archetype list and the attribute boxes. A race pick refills the archetype list, sorted,
// and selects entry 0; that selection emits the list's own pick signal, whose handler writes the
// attribute row of the people and archetype pair. A pair without a row leaves the boxes as they
// are, so tests put a marker text in them first to tell a written box from one left alone.
class TestQuelSelection : public QuelSheetTest {
    Q_OBJECT
private slots:
    void racePickListsItsArchetypesSorted_data();
    void racePickListsItsArchetypesSorted();
    void everyPeopleListsItsArchetypesSorted();
    void everyArchetypeWritesItsRowOrNothing();
    void racePickRunsArchetypeSelectionOnceNested();
    void peoplesWithoutArchetypes_data();
    void peoplesWithoutArchetypes();
    void secondPeopleReplacesTheList();
    void samePeopleTwiceWritesAgain();
    void raceKeyIsExact_data();
    void raceKeyIsExact();
    void archetypePickWritesItsRow_data();
    void archetypePickWritesItsRow();
    void valuesStayForPeoplesWithoutRows();
    void warriorIsFoundByThePair();
    void editedRaceTextIsThePeopleLookedUp_data();
    void editedRaceTextIsThePeopleLookedUp();
    void selectionLeavesTheRestOfTheSheet();

private:
    QComboBox* archetypes(NewQuelForm& f) { return control(f, frmNewQuel.cmbArchtype); }
};

void TestQuelSelection::racePickListsItsArchetypesSorted_data() {
    QTest::addColumn<QString>("people");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("selected");
    // Because an empty list means "not compared", a people without archetypes can't be described
    // in this table; peoplesWithoutArchetypes covers those.
    QTest::addColumn<QStringList>("list"); // empty: only the count and first entry are checked
    QTest::newRow("Safazes") << "Safazes" << 14 << "Adjudicator" << QStringList{};
    QTest::newRow("Krograis (Blue)") << "Krograis (Blue)" << 3 << "Boatman"
                                     << QStringList{"Boatman", "Scout", "Warrior"};
    QTest::newRow("Krograis (Green)")
        << "Krograis (Green)" << 4 << "Administrator"
        << QStringList{"Administrator", "Botanomancer", "Creatavist", "Horticulturist"};
    QTest::newRow("Druleidur") << "Druleidur" << 18 << "Aeromancer" << QStringList{};
    QTest::newRow("Kofaiss") << "Kofaiss" << 2 << "Artificer" << QStringList{"Artificer", "Rhabdomancer"};
    QTest::newRow("Tayol") << "Tayol" << 4 << "Guard" << QStringList{"Guard", "Gypsy", "Hunter", "Rogue"};
    QTest::newRow("Peceigir") << "Peceigir" << 1 << "Hunter" << QStringList{"Hunter"};
    QTest::newRow("Drotrei") << "Drotrei" << 4 << "Aquamancer"
                             << QStringList{"Aquamancer", "Dragon Hunter", "Mariner", "Priest"};
    QTest::newRow("Hocar") << "Hocar" << 8 << "Burglar" << QStringList{};
}

void TestQuelSelection::racePickListsItsArchetypesSorted() {
    QFETCH(QString, people);
    QFETCH(int, count);
    QFETCH(QString, selected);
    QFETCH(QStringList, list);
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, people));
    QCOMPARE(archetypes(f)->count(), count);
    // The selected entry is the first after sorting, not the first added: for Krograis (Blue)
    // index 0 is Boatman, ahead of Scout and Warrior.
    QCOMPARE(archetypes(f)->currentIndex(), 0);
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), selected);
    if (!list.isEmpty())
        QCOMPARE(itemsOf(archetypes(f)), list);
}

// One sheet serves all the peoples in turn, so each comparison also shows that nothing of the
// preceding people's list was left behind. A fixture row holds the people in its first cell and
// the archetypes after it.
void TestQuelSelection::everyPeopleListsItsArchetypesSorted() {
    const QList<QStringList> peoples = fixtureRows("quel_peoples.tsv");
    NewQuelForm& f = open();
    QStringList raceList;
    for (const QStringList& row : peoples)
        raceList << row.first();
    QCOMPARE(itemsOf(control(f, frmNewQuel.cmbRace)), raceList); // the order of adding

    for (const QStringList& row : peoples) {
        QVERIFY2(pick(f, frmNewQuel.cmbRace, row.first()), qPrintable(row.first()));
        QStringList expected = row.mid(1); // typed in the order of adding; the box sorts them
        // A plain sort() is case sensitive and puts capitals before small letters, so the expected
        // order has to ignore case to agree with the box.
        expected.sort(Qt::CaseInsensitive);
        const QStringList shown = itemsOf(archetypes(f));
        QVERIFY2(shown == expected, qPrintable(row.first() + " lists " + shown.join(u',') + ", expected " +
                                               expected.join(u',')));
        // An empty archetype list has no current entry, hence -1. In the next check value(0) gives
        // an empty string for an empty list, where first() would assert.
        QCOMPARE(archetypes(f)->currentIndex(), expected.isEmpty() ? -1 : 0);
        QCOMPARE(text(f, frmNewQuel.cmbArchtype), expected.value(0));
    }
}

// The peoples fixture supplies the pairs to try, and the archetypes fixture says which of them
// have values. A pair found only in the first must leave the boxes alone.
void TestQuelSelection::everyArchetypeWritesItsRowOrNothing() {
    QMap<QString, QStringList> attributeRows; // keyed by people and archetype
    for (const QStringList& row : fixtureRows("quel_archetypes.tsv"))
        attributeRows.insert(row[0] + u'|' + row[1], row.mid(2));
    // One marker for each attribute box. It is not a number, so it can't be mistaken for a value
    // from a row.
    const QStringList untouched(qsizetype(QuelAttributeBoxes.size()), QStringLiteral("as before"));
    const auto expectedFor = [&](const QString& people, const QString& archetype) {
        // The marker list is the default for a missing key, so "no row" and "boxes unchanged"
        // become the same expectation.
        return attributeRows.value(people + u'|' + archetype, untouched);
    };

    NewQuelForm& f = open();
    int rowsWritten = 0;
    for (const QStringList& row : fixtureRows("quel_peoples.tsv")) {
        const QString& people = row.first();
        setTexts(f, QuelAttributeBoxes, untouched.first());
        QVERIFY2(pick(f, frmNewQuel.cmbRace, people), qPrintable(people));
        // The race pick has already written the row of the archetype it selected, so the
        // expectation is looked up with the text the archetype box now shows. For a people without
        // archetypes that text is empty.
        QCOMPARE(textsOf(f, QuelAttributeBoxes), expectedFor(people, text(f, frmNewQuel.cmbArchtype)));
        for (const QString& archetype : row.mid(1)) {
            // The marker goes back before every pick; otherwise values written by the pick before
            // could pass for this one's.
            setTexts(f, QuelAttributeBoxes, untouched.first());
            QVERIFY2(pick(f, frmNewQuel.cmbArchtype, archetype), qPrintable(people + ": " + archetype));
            const QStringList expected = expectedFor(people, archetype);
            const QStringList shown = textsOf(f, QuelAttributeBoxes);
            QVERIFY2(shown == expected, qPrintable(people + ": " + archetype + " shows " + shown.join(u',') +
                                                   ", expected " + expected.join(u',')));
            // Adds 1 when a row was expected and 0 when not. The race pick above is left out of
            // the count, or the row of a people's first archetype would count twice. A fixture row
            // whose names match no offered pair leaves the total short.
            rowsWritten += expected != untouched;
        }
    }
    // Every attribute row belongs to an archetype its people offers.
    QCOMPARE(rowsWritten, attributeRows.size());
}

void TestQuelSelection::racePickRunsArchetypeSelectionOnceNested() {
    NewQuelForm& f = open();
    // Archetype selection answers the archetype list's pick signal, which the race pick emits.
    QSignalSpy archetypePicks(picker(archetypes(f)), &ComboBox::picked);
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Blue)"));
    QCOMPARE(archetypePicks.count(), 1);
    // First argument of the first emission: the index picked, which is the first entry of the
    // sorted list.
    QCOMPARE(archetypePicks.at(0).at(0).toInt(), 0);
    QCOMPARE(archetypes(f)->currentIndex(), 0);
    // Written before the race pick returned, with no event loop in between.
    QCOMPARE(text(f, frmNewQuel.txtDex), QStringLiteral("4"));

    // The spy keeps its count across picks, so the expected total goes from 1 to 2. Aeromancer,
    // selected here, has no attribute row, yet the signal is still emitted: it depends on there
    // being an entry to select, not on there being values.
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Druleidur"));
    QCOMPARE(archetypePicks.count(), 2);
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Jedim")); // no archetypes, so nothing to pick
    QCOMPARE(archetypePicks.count(), 2);
    QVERIFY(program().prompts.messages.isEmpty());
}

void TestQuelSelection::peoplesWithoutArchetypes_data() {
    QTest::addColumn<QString>("people");
    for (const char* people :
         {"Black Merobe", "Jedim", "Ivvo", "Jehor", "Watas", "Lejos", "Kosumo", "Tovik", "Topeim"})
        QTest::newRow(people) << QString::fromLatin1(people);
}

// Starting from Krograis (Blue) gives the pick something to clear and something to keep: three
// archetypes in the list and Boatman's values in the boxes. On a fresh sheet an empty list would
// prove little.
void TestQuelSelection::peoplesWithoutArchetypes() {
    QFETCH(QString, people);
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Blue)"));
    const QStringList boatman = textsOf(f, QuelAttributeBoxes);
    // Created after the first race pick, because that pick emits the signal once itself and would
    // turn the expected 0 into 1.
    QSignalSpy archetypePicks(picker(archetypes(f)), &ComboBox::picked);
    QVERIFY(pick(f, frmNewQuel.cmbRace, people));
    QCOMPARE(archetypes(f)->count(), 0);
    QCOMPARE(archetypes(f)->currentIndex(), -1);
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), QString());
    QCOMPARE(archetypePicks.count(), 0);
    // With no archetype selected the handler that writes the boxes does not run, so Boatman's
    // values outlive the change of people.
    QCOMPARE(textsOf(f, QuelAttributeBoxes), boatman);
}

// Safazes has 14 archetypes and Kofaiss 2, so a list that was added to without clearing would show
// 16. Picking Kofaiss a second time would likewise double its two entries.
void TestQuelSelection::secondPeopleReplacesTheList() {
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Safazes"));
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Kofaiss"));
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(itemsOf(archetypes(f)), (QStringList{"Artificer", "Rhabdomancer"}));
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Kofaiss"));
    QCOMPARE(itemsOf(archetypes(f)), (QStringList{"Artificer", "Rhabdomancer"}));
}

// A pick of the people already shown must still run the whole selection. If it were skipped as no
// change, Archimage and its Magic Rating of 4 would stay.
void TestQuelSelection::samePeopleTwiceWritesAgain() {
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Safazes"));
    QVERIFY(pick(f, frmNewQuel.cmbArchtype, "Archimage"));
    QCOMPARE(text(f, frmNewQuel.txtMagic), QStringLiteral("4"));
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Safazes")); // back to Adjudicator, all zero
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), QStringLiteral("Adjudicator"));
    // Adjudicator has a row, and that row is all zeros. This differs from having no row, where the
    // Archimage values would have stayed.
    QCOMPARE(textsOf(f, QuelAttributeBoxes), QStringList(11, "0"));
}

void TestQuelSelection::raceKeyIsExact_data() {
    QTest::addColumn<QString>("raceText");
    QTest::addColumn<int>("count");
    QTest::newRow("with the trailing blank") << "Thaiyeth " << 6;
    QTest::newRow("without the blank") << "Thaiyeth" << 0;
    QTest::newRow("other case") << "kofaiss" << 0;
    QTest::newRow("design text") << "Race" << 0;
    QTest::newRow("empty") << "" << 0;
}

// Picking Tayol first puts four archetypes in the list, so a count of 0 afterwards shows that an
// unknown race text empties the list and does not merely leave it unfilled.
void TestQuelSelection::raceKeyIsExact() {
    QFETCH(QString, raceText);
    QFETCH(int, count);
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Tayol"));
    // The list carries "Thaiyeth " with its blank; the other texts reach the handler as entries no
    // people has.
    auto* races = control(f, frmNewQuel.cmbRace);
    // The search must respect case: "kofaiss" has to be added as an entry of its own although
    // "Kofaiss" is there. "Thaiyeth " with its blank is found, so it is not added twice.
    if (races->findText(raceText, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        appendItems(races, {raceText});
    QVERIFY(pick(f, frmNewQuel.cmbRace, raceText));
    QCOMPARE(text(f, frmNewQuel.cmbRace), raceText);
    QCOMPARE(archetypes(f)->count(), count);
    // The count also tells whether a first entry exists: 6 archetypes select Assassian, 0 leave
    // the box empty.
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), count ? QStringLiteral("Assassian") : QString());
}

void TestQuelSelection::archetypePickWritesItsRow_data() {
    QTest::addColumn<QString>("people");
    QTest::addColumn<QString>("archetype"); // empty: the one race selection picks
    QTest::addColumn<QStringList>("values");
    const QStringList zeros(11, "0");
    QTest::newRow("Krograis (Green) selects Administrator") << "Krograis (Green)"
                                                            << "" << zeros;
    // Eleven values in the order of QuelAttributeBoxes, negative ones written with their sign: the
    // first box shows -3 and the last 17.
    QTest::newRow("Creatavist") << "Krograis (Green)"
                                << "Creatavist"
                                << QStringList{"-3", "2", "0", "1", "2", "2", "0", "-3", "-1", "4", "17"};
    QTest::newRow("Krograis (Blue) selects Boatman")
        << "Krograis (Blue)"
        << "" << QStringList{"0", "4", "1", "0", "0", "0", "2", "0", "3", "0", "21"};
    QTest::newRow("Horticulturist") << "Krograis (Green)"
                                    << "Horticulturist" << zeros;
    QTest::newRow("Safazes selects Adjudicator") << "Safazes"
                                                 << "" << zeros;
    QTest::newRow("Hospitaller Nun") << "Safazes"
                                     << "Hospitaller Nun" << QStringList{"-1", "0",  "0",  "0", "1", "2",
                                                                         "0",  "-1", "-1", "1", "18"};
}

void TestQuelSelection::archetypePickWritesItsRow() {
    QFETCH(QString, people);
    QFETCH(QString, archetype);
    QFETCH(QStringList, values);
    NewQuelForm& f = open();
    setTexts(f, QuelAttributeBoxes, "typed"); // replaced without a question
    QVERIFY(pick(f, frmNewQuel.cmbRace, people));
    if (!archetype.isEmpty())
        QVERIFY(pick(f, frmNewQuel.cmbArchtype, archetype));
    // The boxes held "typed" before the picks, so even the all-zero rows match only if they were
    // really written.
    QCOMPARE(textsOf(f, QuelAttributeBoxes), values);
}

// Changing people does not clear the attribute boxes. Druleidur offers archetypes but none has a
// row for it, so the values written for Safazes stay through the race pick and through a pick of
// each of its archetypes.
void TestQuelSelection::valuesStayForPeoplesWithoutRows() {
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Safazes"));
    QVERIFY(pick(f, frmNewQuel.cmbArchtype, "Archimage"));
    const QStringList archimage = textsOf(f, QuelAttributeBoxes);
    QCOMPARE(text(f, frmNewQuel.txtMagic), QStringLiteral("4"));
    QCOMPARE(text(f, frmNewQuel.txtHitPoints), QStringLiteral("20"));

    QVERIFY(pick(f, frmNewQuel.cmbRace, "Druleidur"));
    QCOMPARE(text(f, frmNewQuel.cmbArchtype), QStringLiteral("Aeromancer"));
    QCOMPARE(textsOf(f, QuelAttributeBoxes), archimage);
    for (const QString& archetype : itemsOf(archetypes(f))) {
        QVERIFY(pick(f, frmNewQuel.cmbArchtype, archetype));
        QCOMPARE(textsOf(f, QuelAttributeBoxes), archimage);
    }
}

// Four of the peoples offer a Warrior, but only Krograis (Blue) has a row for it, and that row is
// all zeros. A lookup by archetype name alone would write zeros for the other three as well.
void TestQuelSelection::warriorIsFoundByThePair() {
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Blue)"));
    setTexts(f, QuelAttributeBoxes, "x");
    QVERIFY(pick(f, frmNewQuel.cmbArchtype, "Warrior"));
    QCOMPARE(textsOf(f, QuelAttributeBoxes), QStringList(11, "0"));

    for (const char* people : {"Brados", "Darkling", "Thrall"}) {
        QVERIFY(pick(f, frmNewQuel.cmbRace, people));
        // Filled between the two picks, so whatever the race pick may have written is out of the
        // way and only the Warrior pick is judged.
        setTexts(f, QuelAttributeBoxes, "x");
        QVERIFY(pick(f, frmNewQuel.cmbArchtype, "Warrior"));
        QCOMPARE(textsOf(f, QuelAttributeBoxes), QStringList(11, "x"));
    }
}

void TestQuelSelection::editedRaceTextIsThePeopleLookedUp_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("archetype");
    QTest::addColumn<QString>("magic"); // Magic Rating afterwards
    // Druleidur offers "Archimage" too, but only Safazes has values for it.
    QTest::newRow("typed people with a row") << "Druleidur"
                                             << "Safazes"
                                             << "Archimage"
                                             << "4";
    QTest::newRow("typed people without a row") << "Safazes"
                                                << "Druleidur"
                                                << "Archimage"
                                                << "";
    QTest::newRow("typed with a trailing blank") << "Safazes"
                                                 << "Safazes "
                                                 << "Archimage"
                                                 << "";
    QTest::newRow("typed in other case") << "Safazes"
                                         << "SAFAZES"
                                         << "Archimage"
                                         << "";
}

// The archetype list comes from the last race pick, but the row is looked up with the text in the
// race box when the archetype is picked. Pick Druleidur, type "Safazes", pick Archimage: the pair
// Safazes and Archimage has a row, and Magic Rating becomes 4. The other way round the pair has
// none and the box stays empty.
void TestQuelSelection::editedRaceTextIsThePeopleLookedUp() {
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, archetype);
    QFETCH(QString, magic);
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbRace, chosen));
    // Has to follow the race pick, since picking Safazes writes Adjudicator's zeros and an
    // untouched Magic Rating would then read "0", not empty.
    setTexts(f, QuelAttributeBoxes, "");
    QLineEdit* raceEdit = control(f, frmNewQuel.cmbRace)->lineEdit();
    // With everything selected the first key replaces the old text; otherwise the typed name would
    // be joined to the chosen one.
    raceEdit->selectAll();
    QTest::keyClicks(raceEdit, typed);
    // Makes sure the box kept the text just as typed. Had it been completed or changed in case,
    // another key would be looked up below.
    QCOMPARE(text(f, frmNewQuel.cmbRace), typed);
    QVERIFY(itemsOf(archetypes(f)).contains(archetype)); // typing left the list alone
    QVERIFY(pick(f, frmNewQuel.cmbArchtype, archetype));
    QCOMPARE(text(f, frmNewQuel.txtMagic), magic);
}

// The three picks take different paths: a people whose first archetype has a row, an archetype
// with a row of its own, and a people without archetypes.
void TestQuelSelection::selectionLeavesTheRestOfTheSheet() {
    NewQuelForm& f = open();
    const QStringList others = {"txtName",  "txtHPDam", "txtSubdual", "txtSpellPen", "txtOtherMod",
                                "txtLang1", "Text22",   "Text21",     "Text62",      "txtPhysicalDesc"};
    setTexts(f, others, "kept");
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Krograis (Green)"));
    QVERIFY(pick(f, frmNewQuel.cmbArchtype, "Creatavist"));
    QVERIFY(pick(f, frmNewQuel.cmbRace, "Black Merobe"));
    QCOMPARE(textsOf(f, others), QStringList(others.size(), "kept"));
    QCOMPARE(text(f, frmNewQuel.cmbLangSelection), QStringLiteral("Combo1"));
    // 82 is the number of rows in quel_peoples.tsv, so the picks neither added to the race list
    // nor took from it.
    QCOMPARE(control(f, frmNewQuel.cmbRace)->count(), 82);
}

QTEST_MAIN(TestQuelSelection)
#include "tst_quelselection.moc"
