// Language selection: a picked language goes into the first empty language row.

#include "setting/quelsheet.h"

#include <QLineEdit>
#include <QTest>

using namespace qg;
using namespace qg::test;
using qg::frmNewQuel;

namespace {

// The LVL and RTG boxes of the twelve language rows.
const QStringList levelAndRatingBoxes = {"Text22", "Text26", "Text25", "Text23", "Text34", "Text33",
                                         "Text32", "Text31", "Text30", "Text29", "Text28", "Text27",
                                         "Text38", "Text37", "Text36", "Text35", "Text46", "Text45",
                                         "Text44", "Text43", "Text42", "Text41", "Text40", "Text39"};

} // namespace

class TestQuelLanguages : public QuelSheetTest {
    Q_OBJECT
private slots:
    void picksFillRowsInOrder();
    void pickGoesToFirstEmptyRow_data();
    void pickGoesToFirstEmptyRow();
    void allRowsTakenWritesNothingAndTellsTheUser();
    void emptyLanguageTextAddsNothing();
};

void TestQuelLanguages::picksFillRowsInOrder() {
    NewQuelForm& f = open();
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "Common Quellmar"));
    QCOMPARE(text(f, frmNewQuel.txtLang1), QStringLiteral("Common Quellmar"));
    QCOMPARE(text(f, frmNewQuel.cmbLangSelection), QStringLiteral("Common Quellmar"));
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "High Quellmar"));
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "Common Quellmar")); // no check for a language already there
    QStringList expected(12, QString());
    expected[0] = "Common Quellmar";
    expected[1] = "High Quellmar";
    expected[2] = "Common Quellmar";
    QCOMPARE(textsOf(f, QuelLanguageNameBoxes), expected);
    QCOMPARE(textsOf(f, levelAndRatingBoxes), QStringList(24, "Text22"));

    // A row the user empties is refilled before the free rows below it.
    setText(f, frmNewQuel.txtLang2, "");
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "Common Quellmar"));
    QCOMPARE(text(f, frmNewQuel.txtLang2), QStringLiteral("Common Quellmar"));
    QCOMPARE(text(f, frmNewQuel.txtLang4), QString());
    QVERIFY(program().prompts.messages.isEmpty());
}

void TestQuelLanguages::pickGoesToFirstEmptyRow_data() {
    QTest::addColumn<QStringList>("rows"); // name boxes before the pick
    QTest::addColumn<int>("written");      // row index that receives the pick
    auto taken = [](std::initializer_list<int> rowsTaken, const QString& text = "Elvish") {
        QStringList rows(12, QString());
        for (int r : rowsTaken)
            rows[r] = text;
        return rows;
    };
    QTest::newRow("fresh sheet") << taken({}) << 0;
    QTest::newRow("gap at row 3") << taken({0, 1, 3}) << 2;
    QTest::newRow("single blank is taken") << taken({0}, " ") << 1;
    QTest::newRow("eleven taken, row 12 free") << taken({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << 11;
    QTest::newRow("only row 1 free") << taken({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) << 0;
}

void TestQuelLanguages::pickGoesToFirstEmptyRow() {
    QFETCH(QStringList, rows);
    QFETCH(int, written);
    NewQuelForm& f = open();
    const QStringList names = namesOf(QuelLanguageNameBoxes);
    for (int i = 0; i < names.size(); ++i)
        setText(f, names[i].toLatin1().constData(), rows[i]);
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "High Quellmar"));
    QStringList expected = rows;
    expected[written] = "High Quellmar";
    QCOMPARE(textsOf(f, names), expected);
    QCOMPARE(textsOf(f, levelAndRatingBoxes), QStringList(24, "Text22"));
    QVERIFY(program().prompts.messages.isEmpty());
}

void TestQuelLanguages::allRowsTakenWritesNothingAndTellsTheUser() {
    NewQuelForm& f = open();
    for (int i = 0; i < 12; ++i)
        QVERIFY(pick(f, frmNewQuel.cmbLangSelection, i % 2 ? "High Quellmar" : "Common Quellmar"));
    const QStringList full = textsOf(f, QuelLanguageNameBoxes);
    QVERIFY(!full.contains(QString()));
    QVERIFY(program().prompts.messages.isEmpty());

    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "Common Quellmar"));
    QCOMPARE(textsOf(f, QuelLanguageNameBoxes), full);
    QCOMPARE(textsOf(f, levelAndRatingBoxes), QStringList(24, "Text22"));
    QCOMPARE(program().prompts.messages.size(), 1);
    const Message& told = program().prompts.messages.first();
    QCOMPARE(told.caption, QStringLiteral("quelGen"));
    QCOMPARE(told.text,
             QStringLiteral("All twelve language rows are full. Clear a row to add another language."));
    QCOMPARE(told.icon, Prompts::Icon::Warning);

    // The sheet carries on: empty a row and the next pick lands there.
    setText(f, frmNewQuel.txtLang7, "");
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, "High Quellmar"));
    QCOMPARE(text(f, frmNewQuel.txtLang7), QStringLiteral("High Quellmar"));
    QCOMPARE(program().prompts.messages.size(), 1);
}

void TestQuelLanguages::emptyLanguageTextAddsNothing() {
    NewQuelForm& f = open();
    // An empty entry in the list is the way a pick can leave the box empty.
    appendItems(control(f, frmNewQuel.cmbLangSelection), {QString()});
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, QString()));
    QCOMPARE(textsOf(f, QuelLanguageNameBoxes), QStringList(12, QString()));
    // With every row full, an empty text is still nothing to add, so nothing to tell.
    setTexts(f, QuelLanguageNameBoxes, "Elvish");
    QVERIFY(pick(f, frmNewQuel.cmbLangSelection, QString()));
    QCOMPARE(textsOf(f, QuelLanguageNameBoxes), QStringList(12, "Elvish"));
    QVERIFY(program().prompts.messages.isEmpty());
}

QTEST_MAIN(TestQuelLanguages)
#include "tst_quellanguages.moc"
