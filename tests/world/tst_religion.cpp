// The religion browser: the deity list, the two descriptions and the keep-the-text rule.
#include "core/combos.h"
#include "core/form.h"
#include "support/testplatform.h"
#include "world/religionform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace qg;

namespace {

QString descriptionOf(const char* name) {
    for (const Deity& d : deityTable())
        if (QLatin1String(d.name) == QLatin1String(name))
            return QString::fromLatin1(d.description);
    return {};
}

void pick(QComboBox* combo, const QString& name) {
    const int i = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(name));
    selectEntry(combo, i);
}

} // namespace

class TestReligion : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheDeityListAndNothingChosen();
    void descriptionsAreSingleParagraphsOfTheirLength_data();
    void descriptionsAreSingleParagraphsOfTheirLength();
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

    auto* combo = f.control<QComboBox>("cmbDieties");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("Dieties"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->count(), 33);
    QCOMPARE(int(deityTable().size()), 33);
    // The list keeps the order of the table, unsorted.
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemText(i), QString::fromLatin1(deityTable()[i].name));
    QCOMPARE(combo->itemText(0), QStringLiteral("Bren"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Lomith"));
    QCOMPARE(combo->itemText(26), QStringLiteral("Deive, the Deceiver"));
    QCOMPARE(combo->itemText(32), QStringLiteral("Girain"));

    // Only Bren and Lomith have a description.
    int described = 0;
    for (const Deity& d : deityTable())
        described += d.description != nullptr;
    QCOMPARE(described, 2);

    QCOMPARE(f.text("txtDietyInfo"), QString());
    auto* info = f.control<QPlainTextEdit>("txtDietyInfo");
    QVERIFY(!info->isReadOnly());
    QCOMPARE(info->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.control<QListWidget>("List1")->count(), 0);
    // The description box sits in its frame, the frame in the outer frame.
    QCOMPARE(info->parentWidget()->objectName(), QStringLiteral("DietyInfo"));
    QCOMPARE(combo->parentWidget()->objectName(), QStringLiteral("frmQuelDieties"));
}

void TestReligion::descriptionsAreSingleParagraphsOfTheirLength_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::newRow("Bren") << "Bren" << 568;
    QTest::newRow("Lomith") << "Lomith" << 420;
}

void TestReligion::descriptionsAreSingleParagraphsOfTheirLength() {
    QFETCH(QString, name);
    QFETCH(int, length);
    const QString text = descriptionOf(qPrintable(name));
    QCOMPARE(text.size(), length);
    QVERIFY(!text.contains(u'\r'));
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(text.startsWith(name + u' '));
    QCOMPARE(text, text.trimmed());
}

void TestReligion::pickingShowsOrKeepsTheDescription_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("shown"); // the deity whose description stays, or empty

    QTest::newRow("Bren") << QStringList{"Bren"} << "Bren";
    QTest::newRow("Lomith") << QStringList{"Lomith"} << "Lomith";
    QTest::newRow("undescribed first") << QStringList{"Arial"} << "";
    QTest::newRow("Bren then Arial keeps Bren") << QStringList{"Bren", "Arial"} << "Bren";
    QTest::newRow("Lomith replaces Bren") << QStringList{"Bren", "Lomith"} << "Lomith";
    QTest::newRow("Bren replaces Lomith") << QStringList{"Lomith", "Girain", "Bren"} << "Bren";
    QTest::newRow("last entry keeps") << QStringList{"Lomith", "Girain"} << "Lomith";
}

void TestReligion::pickingShowsOrKeepsTheDescription() {
    QFETCH(QStringList, picks);
    QFETCH(QString, shown);
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    auto* combo = f.control<QComboBox>("cmbDieties");
    for (const QString& name : picks) {
        pick(combo, name);
        QCOMPARE(combo->currentText(), name);
    }
    QCOMPARE(f.text("txtDietyInfo"), shown.isEmpty() ? QString() : descriptionOf(qPrintable(shown)));
}

void TestReligion::typingANameShowsNothing() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    auto* combo = f.control<QComboBox>("cmbDieties");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "Bren");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("Bren"));
    QCOMPARE(f.text("txtDietyInfo"), QString());
    QCOMPARE(combo->count(), 33); // Enter adds nothing to the list
}

void TestReligion::typedDescriptionStaysUntilReplaced() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    auto* combo = f.control<QComboBox>("cmbDieties");
    f.setText("txtDietyInfo", QStringLiteral("my own notes"));
    pick(combo, "Wabis");
    QCOMPARE(f.text("txtDietyInfo"), QStringLiteral("my own notes"));
    pick(combo, "Lomith");
    QCOMPARE(f.text("txtDietyInfo"), descriptionOf("Lomith"));
}

void TestReligion::reopeningStartsFromTheDesignState() {
    test::Program p;
    Form& f = p.windows().show("frmReligion");
    pick(f.control<QComboBox>("cmbDieties"), "Bren");
    f.close();
    test::settle();
    QVERIFY(!f.isLoaded());

    Form& again = p.windows().show("frmReligion");
    QCOMPARE(&again, &f);
    auto* combo = again.control<QComboBox>("cmbDieties");
    QCOMPARE(combo->count(), 33);
    QCOMPARE(combo->currentText(), QStringLiteral("Dieties"));
    QCOMPARE(again.text("txtDietyInfo"), QString());
}

QTEST_MAIN(TestReligion)
#include "tst_religion.moc"
