// Screen readers announce every input of the two sheets by its label, and the layout holds at any
// scale factor (this test also runs with QT_SCALE_FACTOR=2).

#include "core/form.h"
#include "testplatform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace qg;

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

    void namesComeFromTheRightLabels_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("label left of the box") << "frmNewD20"
                                               << "txtName"
                                               << "Name";
        QTest::newRow("misspelt label kept") << "frmNewD20"
                                             << "txtHight"
                                             << "Hight";
        QTest::newRow("grid row and column") << "frmNewD20"
                                             << "txtStrModifier"
                                             << "Str Modifier";
        QTest::newRow("grid base column") << "frmNewD20"
                                          << "txtBaseCha"
                                          << "Cha Base";
        QTest::newRow("box in its own frame") << "frmNewD20"
                                              << "txtInventory"
                                              << "Inventory";
        QTest::newRow("label above the box") << "frmNewQuel"
                                             << "txtGender"
                                             << "Gender";
        QTest::newRow("attribute beside its label") << "frmNewQuel"
                                                    << "txtWil"
                                                    << "Willpower";
    }
    void namesComeFromTheRightLabels() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        test::Program p;
        Form& sheet = p.windows().show(window);
        QWidget* w = sheet.control(control.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(w->accessibleName(), name);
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
