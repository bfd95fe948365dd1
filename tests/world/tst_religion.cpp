// The religion browser: the deity list, the two descriptions and the keep-the-text rule.
#include "core/form.h"
#include "support/fixtures.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"
#include "world/religionform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace qg;
using namespace qg::test;
using qg::frmReligion;

namespace {

// The deity whose description the text is, told by the length and the name it opens with; empty
// when it is none of them.
QString describedDeity(const QString& text) {
    // A row matches only when both its length and its opening name agree. A "none" row is ruled
    // out before toInt(), which would turn the word into 0. The space after the name stops one
    // name from matching a longer name that begins with it.
    for (const QStringList& row : test::fixtureRows("deities.tsv"))
        if (row[1] != u"none" && text.size() == row[1].toInt() && text.startsWith(row[0] + u' '))
            return row[0];
    return {};
}

} // namespace

// Each test builds its own Program and shows the form afresh, so the tests share no state and can
// run singly. Qt Test runs the private slots as tests, except the one ending in _data, which
// supplies the rows for the slot of the same name.
class TestReligion : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDeityListAndNothingChosen();
    void everyDeityInOrderWithItsDescription();
    void pickingShowsOrKeepsTheDescription_data();
    void pickingShowsOrKeepsTheDescription();
    void typingANameShowsNothing();
    void typedDescriptionStaysUntilReplaced();
    void reopeningStartsFromTheDesignState();
};

void TestReligion::opensWithTheDeityListAndNothingChosen() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    QVERIFY(f.isLoaded());
    QVERIFY(f.subWindow());
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Quellmar Religion"));
    QVERIFY(f.window()->isMaximized());

    auto* combo = control(f, frmReligion.cmbDieties);
    QVERIFY(combo->isEditable());
    // The box shows this caption as plain edit text; the index of -1 proves it is not an entry of
    // the list.
    QCOMPARE(combo->currentText(), QStringLiteral("Dieties"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(text(f, frmReligion.txtDietyInfo), QString());
    auto* info = control(f, frmReligion.txtDietyInfo);
    QVERIFY(!info->isReadOnly());
    QCOMPARE(info->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(control<QListWidget>(f, "List1")->count(), 0);
    // The description box sits in its frame, the frame in the outer frame.
    QCOMPARE(info->parentWidget()->objectName(), QStringLiteral("DietyInfo"));
    QCOMPARE(combo->parentWidget()->objectName(), QStringLiteral("frmQuelDieties"));
}

void TestReligion::everyDeityInOrderWithItsDescription() {
    const QList<QStringList> deities = test::fixtureRows("deities.tsv");
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    QStringList names;
    for (const QStringList& row : deities)
        names << row[0];
    QCOMPARE(test::itemsOf(control(f, frmReligion.cmbDieties)), names); // the order of adding

    for (const QStringList& row : deities) {
        const QString& name = row[0];
        // The marker is put back before each pick, so a deity without a description is seen to
        // leave the box alone, whatever the preceding deity had put there.
        setText(f, frmReligion.txtDietyInfo, QStringLiteral("shown before"));
        QVERIFY2(test::pick(f, frmReligion.cmbDieties, name), qPrintable(name));
        const QString text = test::text(f, frmReligion.txtDietyInfo);
        if (row[1] == u"none") {
            QVERIFY2(text == u"shown before", qPrintable(name));
            continue;
        }
        // One paragraph of the given length about this deity.
        QCOMPARE(text.size(), row[1].toInt());
        QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
        QCOMPARE(text, text.trimmed());
        QVERIFY2(text.startsWith(name + u' '), qPrintable(name));
    }
}

void TestReligion::pickingShowsOrKeepsTheDescription_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("shown"); // the deity whose description stays, or empty

    QTest::newRow("Bren") << QStringList{"Bren"} << "Bren";
    QTest::newRow("Lomith") << QStringList{"Lomith"} << "Lomith";
    QTest::newRow("undescribed first") << QStringList{"Arial"} << "";
    QTest::newRow("Bren then Arial keeps Bren") << QStringList{"Bren", "Arial"} << "Bren";
    QTest::newRow("Lomith replaces Bren") << QStringList{"Bren", "Lomith"} << "Lomith";
    // Girain has no description, so Lomith's text must survive the middle pick and then give way
    // to Bren's.
    QTest::newRow("Bren replaces Lomith") << QStringList{"Lomith", "Girain", "Bren"} << "Bren";
    QTest::newRow("last entry keeps") << QStringList{"Lomith", "Girain"} << "Lomith";
}

void TestReligion::pickingShowsOrKeepsTheDescription() {
    QFETCH(QStringList, picks);
    QFETCH(QString, shown);
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    for (const QString& name : picks) {
        QVERIFY(test::pick(f, frmReligion.cmbDieties, name));
        // Confirms the pick took effect; otherwise a description that stays could simply mean
        // nothing was chosen.
        QCOMPARE(text(f, frmReligion.cmbDieties), name);
    }
    // describedDeity() gives an empty name for an empty box and also for text it does not know.
    // The second check tells the two apart: when no deity is expected, the box must really be
    // empty.
    QCOMPARE(describedDeity(text(f, frmReligion.txtDietyInfo)), shown);
    QCOMPARE(text(f, frmReligion.txtDietyInfo).isEmpty(), shown.isEmpty());
}

void TestReligion::typingANameShowsNothing() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    auto* combo = control(f, frmReligion.cmbDieties);
    // The caption has to go first, or the typed letters would be added to it.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "Bren");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("Bren"));
    // Bren does have a description, so the empty box shows that typing a matching name is not
    // treated as picking it.
    QCOMPARE(text(f, frmReligion.txtDietyInfo), QString());
    QCOMPARE(combo->count(), 33); // Enter adds nothing to the list
}

void TestReligion::typedDescriptionStaysUntilReplaced() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    setText(f, frmReligion.txtDietyInfo, QStringLiteral("my own notes"));
    // Wabis stands for a deity without a description, which must spare typed text just as it
    // spares another deity's.
    QVERIFY(test::pick(f, frmReligion.cmbDieties, "Wabis"));
    QCOMPARE(text(f, frmReligion.txtDietyInfo), QStringLiteral("my own notes"));
    QVERIFY(test::pick(f, frmReligion.cmbDieties, "Lomith"));
    QCOMPARE(describedDeity(text(f, frmReligion.txtDietyInfo)), QStringLiteral("Lomith"));
}

void TestReligion::reopeningStartsFromTheDesignState() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    QVERIFY(test::pick(f, frmReligion.cmbDieties, "Bren"));
    f.close();
    // The form is checked for being unloaded after settle(), and before it is shown again.
    test::settle();
    QVERIFY(!f.isLoaded());

    Form& again = p.windows().show("frmReligion");
    // The same Form object is reused, so the checks below prove that loading resets the controls
    // rather than that a new object starts out fresh. The combo is fetched again after the reload.
    QCOMPARE(&again, &f);
    auto* combo = control(again, frmReligion.cmbDieties);
    QCOMPARE(combo->count(), 33);
    QCOMPARE(combo->currentText(), QStringLiteral("Dieties"));
    QCOMPARE(text(again, frmReligion.txtDietyInfo), QString());
}

QTEST_MAIN(TestReligion)
#include "tst_religion.moc"
