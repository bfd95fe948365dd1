// What a screen reader finds while the keyboard alone drives the program: the focus always rests on
// something named. (What a reader hears of a pick with the keys needs a reader's bridge, which the
// offscreen platform lacks: the screen reader test on a real display checks it.)

#include "app/catalogue.h"
#include "core/form.h"
#include "testplatform.h"
#include "uihelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using namespace qg;
using namespace qg::test;

namespace {

void activate(QWidget* window) {
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

// The widget holding the focus, when it is none of the design's controls and a reader can name it.
QWidget* namedRest() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->objectName() != QLatin1String("focusRest"))
        return nullptr;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus);
    return iface && !iface->text(QAccessible::Name).isEmpty() ? focus : nullptr;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void focusRestsNamedAfterTheSplash() {
        Program p;
        Form& splash = p.windows().show("frmSplash");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(splash.window(), &press);
        settle();
        QWidget* main = p.windows().get(MainWindowName).window();
        QVERIFY(main);
        activate(main);
        QTRY_VERIFY(namedRest());
        QCOMPARE(namedRest()->window(), main);
        QVERIFY(namedRest()->focusPolicy() != Qt::NoFocus); // a reader passes over what cannot be focused
        QVERIFY(!(namedRest()->focusPolicy() & Qt::TabFocus));
    }

    void focusComesBackNamedWhenTheLastChildCloses() {
        Program p;
        QWidget* main = p.windows().show(MainWindowName).window();
        activate(main);
        Form& sheet = p.windows().show("frmNewD20");
        QTRY_VERIFY(QApplication::focusWidget() == control(sheet, "txtName"));
        sheet.close();
        settle();
        QTRY_VERIFY(namedRest());
        QCOMPARE(namedRest()->window(), main);
    }

    // Each focus change reaches a reader, which names the control: a window that passed the focus
    // through other controls while opening would be heard as those first.
    void aChildWindowOpensWithTheFocusStraightOnItsFirstControl_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::newRow("D20 sheet") << "frmNewD20"
                                   << "txtName";
        QTest::newRow("setting sheet") << "frmNewQuel"
                                       << "txtName";
        QTest::newRow("religion, a combo box first") << "frmReligion"
                                                     << "cmbDieties";
    }
    void aChildWindowOpensWithTheFocusStraightOnItsFirstControl() {
        QFETCH(QString, window);
        QFETCH(QString, first);
        Program p;
        activate(p.windows().show(MainWindowName).window());
        QStringList focused;
        QObject watching; // ends the watch before the program closes its windows
        QObject::connect(qApp, &QApplication::focusChanged, &watching, [&focused](QWidget*, QWidget* now) {
            // A combo box's own text field takes its focus on its behalf.
            for (QWidget* w = now; w; w = w->parentWidget())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                    focused << w->objectName();
                    return;
                }
            focused << QStringLiteral("(unnamed)");
        });
        Form& form = p.windows().show(window);
        QTRY_COMPARE(QApplication::focusWidget(), control(form, qPrintable(first)));
        settle();
        QCOMPARE(focused, QStringList{first});
    }

    void focusRestsInAWindowWithoutControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("placeholder") << "frmShowAllSkills"
                                     << "Show All Skills";
        QTest::newRow("placeholder, last in the menu") << "frmEditHouseRules"
                                                       << "Edit House Rules";
        QTest::newRow("maps") << "frmMaps"
                              << "Quellmar Maps";
    }
    void focusRestsInAWindowWithoutControls() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        Program p;
        activate(p.windows().show(MainWindowName).window());
        Form& form = p.windows().show(window);
        QTRY_VERIFY(namedRest());
        QCOMPARE(namedRest()->parentWidget(), form.surface());
        QCOMPARE(QAccessible::queryAccessibleInterface(namedRest())->text(QAccessible::Name), title);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
