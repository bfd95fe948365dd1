// The program's application object under a screen reader: an Alt the reader's bridge holds back and
// hands back late never closes the menu that the chord's letter opened in the meantime.
#include "app/catalogue.h"
#include "core/form.h"
#include "core/keyorder.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>

using namespace qg;
using namespace qg::test;

namespace {

// Watches for keys that Qt's bridge to the accessibility bus hands back to the program after the
// bus has answered: the same key, no longer spontaneous, posted to the window that first had it.
class HandBacks : public QObject {
public:
    HandBacks() { qApp->installEventFilter(this); }
    ~HandBacks() override { qApp->removeEventFilter(this); }
    QList<int> keys; // the keys pressed that came back

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !event->spontaneous() && receiver->isWindowType())
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

// The window the window system hands keys to: the open menu, which holds the keyboard, or the
// program's window.
QWindow* keyTarget(QWidget* window) {
    QWidget* popup = QApplication::activePopupWidget();
    return (popup ? popup : window)->windowHandle();
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyPress(keyTarget(window), key, modifiers);
}

void release(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyRelease(keyTarget(window), key, modifiers);
}

QString openMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->title() : QString();
}

} // namespace

class KeyOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Run on an X display with the accessibility bus and Qt's bridge to it on (see the test's
        // registration); the bridge finds the bus once events run.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "no bridge to the accessibility bus: no key would be held back", 20000);
    }

    // A quick chord: Alt and the letter reach the program before the bus has answered for Alt, so
    // the menu opens first and the Alt comes back after it.
    void menuOpenedByAChordStaysOpen_data() {
        QTest::addColumn<bool>("released"); // the keys let go before the bus answers
        QTest::newRow("Alt still held") << false;
        QTest::newRow("Alt and the letter let go") << true;
    }
    void menuOpenedByAChordStaysOpen() {
        QFETCH(bool, released);
        Program p;
        QWidget* main = openMain(p);
        QVERIFY(main);
        HandBacks back;

        press(main, Qt::Key_C, Qt::AltModifier); // Alt, then C with Alt down
        QCOMPARE(openMenu(), QStringLiteral("&Creation"));
        if (released) {
            release(main, Qt::Key_C, Qt::AltModifier);
            release(main, Qt::Key_Alt);
        }
        waitForEverythingBack(main, back);
        QCOMPARE(openMenu(), QStringLiteral("&Creation"));

        // The chord's next letter goes on into the submenu.
        press(main, Qt::Key_D);
        QTRY_COMPARE_WITH_TIMEOUT(openMenu(), QStringLiteral("&D20 Rules"), 20000);
    }

    // An Alt pressed once the menu is open is the user's own, and closes it as without a reader.
    void altPressedWithTheMenuOpenStillClosesIt() {
        Program p;
        QWidget* main = openMain(p);
        QVERIFY(main);
        HandBacks back;
        press(main, Qt::Key_C, Qt::AltModifier);
        release(main, Qt::Key_C, Qt::AltModifier);
        release(main, Qt::Key_Alt);
        waitForEverythingBack(main, back);
        QCOMPARE(openMenu(), QStringLiteral("&Creation"));

        press(main, Qt::Key_Alt);
        QTRY_COMPARE_WITH_TIMEOUT(openMenu(), QString(), 20000);
    }

private:
    static QWidget* openMain(Program& p) {
        QWidget* main = p.windows().show(MainWindowName).window();
        main->activateWindow();
        return QTest::qWaitFor([main] { return main->isActiveWindow(); }, 20000) ? main : nullptr;
    }

    // The bus answers key by key in order: once a Shift pressed last is back, so is every key
    // before it.
    static void waitForEverythingBack(QWidget* main, HandBacks& back) {
        press(main, Qt::Key_Shift);
        QTRY_VERIFY_WITH_TIMEOUT(back.keys.contains(Qt::Key_Shift), 20000);
        release(main, Qt::Key_Shift);
        settle();
    }
};

int main(int argc, char** argv) {
    KeyOrderApplication app(argc, argv);
    KeyOrderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyorder.moc"
