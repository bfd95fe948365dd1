// Screen readers announce every input of the two sheets by its label, tell the text boxes apart
// and know each combo box by the label tied to it; and the layout holds at any
// scale factor (this test also runs with QT_SCALE_FACTOR=2).

#include "core/form.h"
#include "support/fixtures.h"
#include "testplatform.h"
#include "uihelpers.h"

#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace qg;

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

    // The boxes and combo boxes a listener would otherwise confuse, against names typed from the
    // sheets' labels. Both sheets stay open for the whole table.
    void namesAsTheSheetsShowThem() {
        test::Program p;
        QStringList wrong;
        for (const QStringList& row : test::fixtureRows(QStringLiteral("spoken-names.tsv"))) {
            QCOMPARE(row.size(), 4);
            const QString &window = row[0], &control = row[1], &what = row[2], &expected = row[3];
            Form& sheet = p.windows().show(window);
            QWidget* w = sheet.control(control.toLatin1().constData());
            QVERIFY2(w, qPrintable(window + u' ' + control));
            const bool byName = what == u"name";
            const QString heard = byName ? spokenName(w) : labelsOf(w).join(u'|');
            if (byName ? heard != expected : !labelsOf(w).contains(expected))
                wrong << QStringLiteral("%1 %2 (%3): \"%4\", expected \"%5\"")
                             .arg(window, control, what, heard, expected);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    void layoutIsInDeviceIndependentPixels() {
        test::Program p;
        Form& sheet = p.windows().show("frmNewD20");
        // 840, 360, 2295, 285 twips inside frmCharInfo.
        QCOMPARE(sheet.control("txtName")->geometry(), QRect(56, 24, 153, 19));
        const QImage shot = sheet.surface()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), sheet.surface()->devicePixelRatioF());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
