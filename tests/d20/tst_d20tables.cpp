// The D20 race table and class roll table, checked through totals, orderings and named peoples.
#include "d20/d20tables.h"

#include <QSet>
#include <QTest>

using namespace qg::d20;

namespace {

QStringList modifierTexts(const Race& r) {
    QStringList out;
    for (auto m : r.modifiers)
        out << QString::number(m);
    return out;
}

} // namespace

class TestD20Tables : public QObject {
    Q_OBJECT
private slots:
    void raceListHas42DistinctNamesInOrder();
    void classListsMatchTheirCountsAndTotal560();
    void classListsFollowTheClassOrder();
    void sexListsAreFemaleMaleButForZastutheis();
    void modifiersLieInRangeAndSixteenRowsAreZero();
    void krograisRowsDifferOnlyInName();
    void namedPeoples_data();
    void namedPeoples();
    void lookupIsExact_data();
    void lookupIsExact();
    void classRollTableCoversTheClassOrder();
};

void TestD20Tables::raceListHas42DistinctNamesInOrder() {
    const QStringList names = raceNames();
    QCOMPARE(names.size(), 42);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 42);
    QCOMPARE(names.first(), QStringLiteral("Safazes"));
    QCOMPARE(names.at(13), QStringLiteral("Thaiyeth "));
    QCOMPARE(names.at(21), QStringLiteral("Netritheth"));
    QCOMPARE(names.last(), QStringLiteral("Hocar"));
    // Row n of the table belongs to list entry n.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(findRace(names.at(i)), &races()[size_t(i)]);
}

void TestD20Tables::classListsMatchTheirCountsAndTotal560() {
    int total = 0;
    for (const Race& r : races()) {
        const QStringList classes = classList(r);
        QVERIFY2(classes.size() == r.classCount, r.name);
        QVERIFY2(classes.size() >= 2 && classes.size() <= 19, r.name);
        QCOMPARE(QSet<QString>(classes.begin(), classes.end()).size(), classes.size());
        total += int(classes.size());
    }
    QCOMPARE(total, 560);
}

void TestD20Tables::classListsFollowTheClassOrder() {
    QStringList order;
    for (const char* c : classOrder())
        order << QString::fromLatin1(c);
    QCOMPARE(order.size(), 21);
    for (const Race& r : races()) {
        int last = -1;
        for (const QString& c : classList(r)) {
            const int at = int(order.indexOf(c));
            QVERIFY2(at > last, qPrintable(QString::fromLatin1(r.name) + QStringLiteral(": ") + c));
            last = at;
        }
    }
}

void TestD20Tables::sexListsAreFemaleMaleButForZastutheis() {
    for (const Race& r : races()) {
        const QStringList expected = QString::fromLatin1(r.name) == u"Zastutheis"
                                         ? QStringList{"Female"}
                                         : QStringList{"Female", "Male"};
        QCOMPARE(sexList(r), expected);
    }
}

void TestD20Tables::modifiersLieInRangeAndSixteenRowsAreZero() {
    QList<int> zeroRows;
    for (size_t i = 0; i < races().size(); ++i) {
        const Race& r = races()[i];
        bool allZero = true;
        for (auto m : r.modifiers) {
            QVERIFY(m >= -3 && m <= 5);
            allZero = allZero && m == 0;
        }
        if (allZero)
            zeroRows << int(i + 1);
    }
    QCOMPARE(zeroRows, (QList<int>{6, 7, 9, 10, 11, 12, 13, 14, 18, 24, 26, 27, 29, 33, 34, 40}));
}

void TestD20Tables::krograisRowsDifferOnlyInName() {
    const Race& blue = races()[1];
    const Race& green = races()[2];
    QCOMPARE(QString::fromLatin1(blue.name), QStringLiteral("Krograis (Blue)"));
    QCOMPARE(QString::fromLatin1(green.name), QStringLiteral("Krograis (Green)"));
    QCOMPARE(classList(blue), classList(green));
    QCOMPARE(sexList(blue), sexList(green));
    QCOMPARE(blue.modifiers, green.modifiers);
    QCOMPARE(blue.classCount, green.classCount);
}

void TestD20Tables::namedPeoples_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("classes"); // the whole list, or only its last entries
    QTest::addColumn<int>("classCount");
    QTest::addColumn<QStringList>("modifiers"); // Str, Dex, Con, Wis, Int, Cha

    QTest::newRow("Netritheth") << "Netritheth" << QStringList{"Barbarian", "Scout", "Warrior"} << 3
                                << QStringList{"5", "-2", "0", "-1", "0", "-3"};
    QTest::newRow("Muses") << "Muses" << QStringList{"Magician, Natural", "Telempath"} << 2
                           << QStringList{"-3", "1", "0", "0", "0", "2"};
    QTest::newRow("Geiya") << "Geiya" << QStringList{"Magician, Wizard", "Rogue", "Scout", "Warrior"} << 4
                           << QStringList{"1", "0", "1", "0", "-1", "-2"};
    QTest::newRow("Thavaste") << "Thavaste" << QStringList{"Rogue", "Scholar, Alchemist", "Scout"} << 3
                              << QStringList{"-1", "-1", "0", "0", "4", "0"};
    QTest::newRow("Weitres") << "Weitres"
                             << QStringList{"Barbarian", "Magician, Shaman", "Rogue", "Scout", "Warrior"} << 5
                             << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("Ceicailum") << "Ceicailum"
                               << QStringList{"Scholar, Thaumaturgy", "Scout", "Mystic Warrior"} << 18
                               << QStringList{"-1", "1", "0", "0", "0", "0"};
    QTest::newRow("Thaiyeth ") << "Thaiyeth " << QStringList{"Scout", "Warrior"} << 18
                               << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("Druwol") << "Druwol" << QStringList{"Scholar, Technomancy", "Scholar, Thaumaturgy"} << 15
                            << QStringList{"-1", "0", "0", "2", "2", "0"};
    QTest::newRow("Woyel") << "Woyel" << QStringList{"Scholar, Thaumaturgy", "Scout"} << 17
                           << QStringList{"-2", "2", "0", "0", "0", "0"};
}

void TestD20Tables::namedPeoples() {
    QFETCH(QString, name);
    QFETCH(QStringList, classes);
    QFETCH(int, classCount);
    QFETCH(QStringList, modifiers);
    const Race* r = findRace(name);
    QVERIFY(r);
    const QStringList all = classList(*r);
    QCOMPARE(all.size(), classCount);
    QCOMPARE(all.mid(all.size() - classes.size()), classes);
    QCOMPARE(modifierTexts(*r), modifiers);
    if (name == u"Ceicailum")
        QVERIFY(!all.contains(QStringLiteral("Warrior")));
}

void TestD20Tables::lookupIsExact_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("without the blank") << "Thaiyeth";
    QTest::newRow("lower case") << "netritheth";
    QTest::newRow("upper case") << "MUSES";
    QTest::newRow("leading blank") << " Netritheth";
    QTest::newRow("trailing blank") << "Netritheth ";
    QTest::newRow("empty") << "";
    QTest::newRow("part of a name") << "Krograis";
}

void TestD20Tables::lookupIsExact() {
    QFETCH(QString, text);
    QCOMPARE(findRace(text), nullptr);
}

void TestD20Tables::classRollTableCoversTheClassOrder() {
    QCOMPARE(classRolls().size(), size_t(20));
    QSet<QString> rolled;
    for (const ClassRoll& c : classRolls())
        rolled.insert(QString::fromLatin1(c.name));
    QCOMPARE(rolled.size(), 20);
    // Every class a people offers rolls, but for the two that have no values.
    for (const char* c : classOrder()) {
        const QString name = QString::fromLatin1(c);
        const bool noValues = name == u"Mystic Warrior" || name == u"Telempath";
        QVERIFY2((findClassRoll(name) != nullptr) != noValues, c);
    }
    // One class no people offers.
    const ClassRoll* crystal = findClassRoll(QStringLiteral("Magician, Crystalmancer"));
    QVERIFY(crystal);
    QCOMPARE(crystal->h, 3);
    QCOMPARE(crystal->n, 4);
    QCOMPARE(findClassRoll(QStringLiteral("warrior")), nullptr);
    QCOMPARE(findClassRoll(QStringLiteral("Class")), nullptr);
    QCOMPARE(findClassRoll(QString()), nullptr);
}

QTEST_MAIN(TestD20Tables)
#include "tst_d20tables.moc"
