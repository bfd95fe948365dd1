/*
 * Checks how the value of QT_QPA_PLATFORM is picked from three environment variables and how that
 * pick is written back. The first table passes plain values to qg::choosePlatformPlugin, so its
 * rows need no change to the environment. The second sets the real process variables, calls
 * qg::applyPlatformChoice and reads them back. A Saved object on the stack brackets that second
 * test, so the variables return to what they were before the next row runs.
 */
#include "core/displaychoice.h"

#include <QTest>

// Runs without a QApplication: the choice is made before one exists.
class DisplayChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesPlugin_data() {
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("choice");
        // Columns: QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY -> what QT_QPA_PLATFORM becomes ("" =
        // untouched).
        QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("Wayland session with XWayland")
            << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland session without an X server")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
        // QByteArray("") is empty but not null, unlike the QByteArray() in the row above. Both
        // must give the same choice, so DISPLAY has to hold some text before xcb is picked.
        QTest::newRow("DISPLAY set but empty")
            << QByteArray() << QByteArray("") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("user's wayland wins over XWayland")
            << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("user's offscreen wins over X")
            << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray();
        QTest::newRow("user's xcb left as written")
            << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("empty QT_QPA_PLATFORM counts as unset")
            << QByteArray("") << QByteArray(":0") << QByteArray() << QByteArray("xcb");
        QTest::newRow("remote X display")
            << QByteArray() << QByteArray("host:10.0") << QByteArray() << QByteArray("xcb");
    }
    void choosesPlugin() {
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, choice);
        QCOMPARE(qg::choosePlatformPlugin({userPlatform, display, waylandDisplay}), choice);
    }

    // The choice reaches Qt through the environment it reads, and only when the user made none.
    void applyingSetsTheEnvironmentOnlyWhenTheUserChoseNothing_data() {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset, X there") << false << QByteArray() << QByteArray(":7") << QByteArray("xcb");
        QTest::newRow("unset, no X") << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("user's choice kept")
            << true << QByteArray("minimal") << QByteArray(":7") << QByteArray("minimal");
    }
    void applyingSetsTheEnvironmentOnlyWhenTheUserChoseNothing() {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, after);
        // Has to stand before the first change to the environment: the three variables are
        // recorded here, and the destructor restores them on the early return of a failed QCOMPARE
        // as well.
        const Saved saved;
        // With a WAYLAND_DISPLAY inherited from the session that runs the tests, the "unset, X
        // there" row would get "xcb;wayland" instead of "xcb".
        qunsetenv("WAYLAND_DISPLAY");
        if (userSet)
            qputenv("QT_QPA_PLATFORM", userPlatform);
        else
            qunsetenv("QT_QPA_PLATFORM");
        if (display.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display);

        qg::applyPlatformChoice();

        // For an unset variable qgetenv gives an empty array, which is what the "unset, no X" row
        // expects.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), after);
        QCOMPARE(qgetenv("DISPLAY"), display); // read, never written
    }

private:
    // Puts the test's own environment back whatever the case did to it.
    struct Saved {
        const char* names[3] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        bool set[3];
        QByteArray values[3];
        Saved() {
            for (int i = 0; i < 3; ++i) {
                // The flag is kept beside the value because qgetenv gives an empty array both for
                // an unset variable and for one set to nothing. The destructor needs it to choose
                // between setting and unsetting.
                set[i] = qEnvironmentVariableIsSet(names[i]);
                values[i] = qgetenv(names[i]);
            }
        }
        ~Saved() {
            for (int i = 0; i < 3; ++i) {
                if (set[i])
                    qputenv(names[i], values[i]);
                else
                    qunsetenv(names[i]);
            }
        }
    };
};

QTEST_APPLESS_MAIN(DisplayChoiceTest)
#include "tst_displaychoice.moc"
