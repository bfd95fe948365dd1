// The program's shell: splash, main window, its menu and the placeholder windows.

#include "app/catalogue.h"
#include "app/splashform.h"
#include "core/controls.h"
#include "core/form.h"
#include "support/fixtures.h"
#include "support/uihelpers.h"
#include "testplatform.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace qg;
using namespace qg::test;
using qg::test::Program;
using qg::test::settle;

namespace {

QWidget* splashWindow(Program& p) {
    return p.windows().get("frmSplash").window();
}

// How far the window's frame (title bar and border included) sits from the centre of the screen's
// free area, per axis; 0 or 1 (an odd leftover pixel) when centred.
QPoint frameOffCentre(QWidget* window) {
    // Each axis is the gap on one side minus the gap on the other, so it reads twice the real
    // displacement: a frame 10 px right of centre gives 20. Both rectangles use QRect's inclusive
    // right and bottom edges, so the usual off-by-one cancels out. With a free area 100 px wide (0
    // to 99) and a frame 41 px wide at 29, the gaps are 29 and 30, and the result is -1.
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return QPoint((frame.left() - area.left()) - (area.right() - frame.right()),
                  (frame.top() - area.top()) - (area.bottom() - frame.bottom()));
}

bool centred(QWidget* window) {
    // The sign tells which side the odd pixel fell on, and either side counts as centred.
    const QPoint off = frameOffCentre(window);
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// Whether the window's client area with the given frame around it sits in the middle of the
// screen's free area.
bool centredBy(QWidget* window, const QMargins& frame) {
    const QRect area = window->screen()->availableGeometry();
    // Starts from the client rectangle and adds the frame the caller names, since frameGeometry()
    // would use whatever frame the platform itself knows of, which need not be the one under test.
    // A client at x 100, 662 px wide, with 4 px on both sides becomes an outer rectangle at 96,
    // 670 px wide.
    const QRect outer = window->geometry().marginsAdded(frame);
    const int offX = (outer.left() - area.left()) - (area.right() - outer.right());
    const int offY = (outer.top() - area.top()) - (area.bottom() - outer.bottom());
    return std::abs(offX) <= 1 && std::abs(offY) <= 1;
}

// An event filter that overrides a window's state once, at the first expose event it sees. It is
// installed on the QWindow, which receives expose events, but changes the state through the
// QWidget. It does not own the widget, which must stay alive as long as events can reach the
// filter.
class DropStateOnFirstExpose : public QObject {
public:
    DropStateOnFirstExpose(QWidget* window, Qt::WindowStates reported)
        : window_(window), reported_(reported) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !dropped) {
            // Set before the state changes, so that an expose event brought on by the change
            // itself cannot start a second one.
            dropped = true;
            window_->setWindowState(reported_);
        }
        // The event goes on to the other filters and to the window, so the program's own handling
        // of the first expose still runs, now with the changed state in place.
        return false;
    }
    // Public so that the test can check that an expose event really came; without one the state
    // was never disturbed and the test would prove nothing.
    bool dropped = false;

private:
    QWidget* window_;
    Qt::WindowStates reported_;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, calling it once for each row. The tests build a Program of their own on the stack,
// so windows, recorded prompts and the end count start afresh for each row.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsOnlyTheSplashWithItsLoadTexts() {
        Program p;
        Form& splash = p.windows().show("frmSplash");
        QCOMPARE(p.windows().loadedWindows(), QStringList({"frmSplash"}));
        // The main window must not exist yet at this point: it is loaded by dismissing the splash,
        // not hidden behind it.
        QVERIFY(!p.windows().find(MainWindowName));
        QCOMPARE(text(splash, frmSplash.lblVersion), QString("Version " QUELGEN_EXPECTED_VERSION));
        QCOMPARE(text(splash, frmSplash.lblProductName), QString("quelGen"));
        QCOMPARE(text(splash, "lblLicenseTo"), QString("LicenseTo"));
        QVERIFY(text(splash, "lblQuelWebsite").startsWith("Quellmar Website: "));
        QCOMPARE(splash.window()->windowTitle(), QString());
        QCOMPARE(splash.surface()->size(), QSize(662, 298));
        // Every label is inside the frame and nothing takes the focus.
        for (QWidget* w : splash.surface()->findChildren<QWidget*>()) {
            // This covers every descendant, while the parent check below is only for the labels
            // and the logo, which must sit directly in Frame1 and not merely somewhere under it.
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            if (w->objectName().startsWith("lbl") || w->objectName() == "imgLogo")
                QCOMPARE(w->parentWidget()->objectName(), QString("Frame1"));
        }
        QCOMPARE(control(splash, frmSplash.imgLogo)->pixmap().size(), QSize(360, 240));
    }

    // The rows turn on the event's text, not on its key code. Escape and Backspace dismiss because
    // they carry the control characters \x1b and \b; F1, an arrow and Shift alone carry an empty
    // text and leave the splash up.
    void keysThatYieldACharacterDismiss_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dismisses");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("digit") << int(Qt::Key_5) << "5" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("function key") << int(Qt::Key_F1) << "" << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << false;
    }
    void keysThatYieldACharacterDismiss() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, dismisses);
        Program p;
        p.windows().show("frmSplash");
        // Built by hand so that the event carries exactly the row's text. It can live on the stack
        // because sendEvent delivers it before returning and does not take ownership.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(splashWindow(p), &press);
        settle();
        // Exactly one of the two windows is loaded after the key: the main window if the key
        // dismissed the splash, otherwise the splash as before.
        QCOMPARE(p.windows().isLoaded("frmSplash"), !dismisses);
        QCOMPARE(p.windows().isLoaded(MainWindowName), dismisses);
        if (dismisses)
            QVERIFY(p.windows().get(MainWindowName).window()->isMaximized());
        // A dismissal also closes a window, but it must not count as the end of the program,
        // unlike closing the splash by its window.
        QCOMPARE(p.endCount, 0);
    }

    void clicksOnPictureAndFrameDismissButNotOnLabelsOrMargin_data() {
        // An empty target stands for the form's own surface. The points are in the target's own
        // coordinates, so (1, 150) on Frame1 is on its left border and (3, 3) on the surface is
        // outside the frame.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("dismisses");
        QTest::newRow("picture") << "imgLogo" << QPoint(100, 100) << true;
        QTest::newRow("empty part of the frame") << "Frame1" << QPoint(600, 20) << true;
        QTest::newRow("frame border") << "Frame1" << QPoint(1, 150) << true;
        QTest::newRow("label") << "lblCompany" << QPoint(5, 5) << false;
        // The labels are children of Frame1, not of the picture, so a click on this one lands on
        // the label although the picture lies beneath it.
        QTest::newRow("label over the picture") << "lblLicenseTo" << QPoint(20, 5) << false;
        QTest::newRow("heading") << "lblQuelGenName" << QPoint(5, 5) << false;
        QTest::newRow("margin outside the frame") << "" << QPoint(3, 3) << false;
    }
    void clicksOnPictureAndFrameDismissButNotOnLabelsOrMargin() {
        QFETCH(QString, target);
        QFETCH(QPoint, where);
        QFETCH(bool, dismisses);
        Program p;
        Form& splash = p.windows().show("frmSplash");
        // The temporary byte array lives until the end of the full expression, long enough for the
        // lookup; storing the pointer from constData() for later use would leave it dangling.
        QWidget* w = target.isEmpty() ? splash.surface() : control(splash, target.toLatin1().constData());
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, where);
        settle();
        QCOMPARE(p.windows().isLoaded(MainWindowName), dismisses);
        QCOMPARE(p.windows().isLoaded("frmSplash"), !dismisses);
    }

    void twoQuickDismissalsShowTheMainWindowOnce() {
        Program p;
        Form& splash = p.windows().show("frmSplash");
        QWidget* picture = control(splash, frmSplash.imgLogo);
        // Becomes null if the window is deleted, which lets the check below tell a closed window
        // from a destroyed one before a key is sent to it.
        QPointer<QWidget> window = splash.window();
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(window); // closed, not yet deleted: a key may still arrive
        // Sent before settle() gives the event loop a turn, so it reaches a window already
        // dismissed. Moving settle() up between the two inputs would take away the case being
        // tested.
        QTest::keyClick(window, Qt::Key_A);
        settle();
        QCOMPARE(p.windows().loadedWindows(), QStringList({MainWindowName}));
        // Looks at the widgets themselves, since a second main window on screen need not show in
        // the program's own list of loaded windows. The list is kept in a variable so that begin()
        // and end() belong to the same one.
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(
            std::count_if(tops.begin(), tops.end(),
                          [](QWidget* w) { return w->objectName() == MainWindowName && w->isVisible(); }),
            1);
    }

    void closingTheSplashOtherwiseEndsTheProgram() {
        Program p;
        p.windows().show("frmSplash");
        // Closes the window itself, with no key or click on the form. That path must end the
        // program once and leave the main window unloaded.
        splashWindow(p)->close();
        settle();
        QCOMPARE(p.endCount, 1);
        QVERIFY(!p.windows().find(MainWindowName));
    }

    void mainMenuMatchesItsFixture() {
        Program p;
        Form& main = p.windows().show(MainWindowName);
        QCOMPARE(main.window()->windowTitle(), QString("Quellmar Character Generator"));
        QVERIFY(main.window()->isMaximized());
        const QList<QStringList> rows = test::fixtureRows("main_menu.tsv");
        QStringList expected, shown;
        // Fills both lists, one from the fixture's rows and one from the live menu, so that a
        // mismatch is reported as differing lines.
        test::menuLines(rows, main.menuBarActions(), expected, shown);
        QCOMPARE(shown, expected);

        // What kind each entry is, and what none of them has.
        const QList<QAction*> entries = test::allEntries(main.menuBarActions());
        // Must pass before the loop: rows and entries are paired by index, and a shorter entry
        // list would be read past its end. QCOMPARE leaves the test when it fails.
        QCOMPARE(entries.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QAction* a = entries[i];
            // A dash in the third column marks a separator, and anything but a dash in the fourth
            // names the window a command opens. A row with neither mark is a submenu, the one kind
            // for which the check below demands a menu.
            const bool separator = rows[i][2] == u"-";
            const bool command = rows[i][3] != u"-";
            QVERIFY2(a->isSeparator() == separator, qPrintable(a->objectName()));
            QVERIFY2((a->menu() != nullptr) == (!separator && !command), qPrintable(a->objectName()));
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!a->isCheckable(), qPrintable(a->objectName()));
            QVERIFY2(a->isEnabled() && a->isVisible(), qPrintable(a->objectName()));
        }
    }

    // Each command entry of the menu fixture with the window it names.
    void everyCommandShowsItsOwnWindowOnce_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        const QMap<QString, QString> captions = {
            {"frmNewD20", "New D20 Character"},
            {"frmUpdateD20", "Update a D20 Character"},
            {"frmConvertToD20", "Convert To D20"},
            {"frmNewQuel", "Quellmar Character Information"},
            {"frmUpdateQuel", "Upadte A Quellmar Character"},
            {"frmConvertToQuel", "Convert To Quellmar"},
            {"frmNewHouse", "New House Rules Character"},
            {"frmUpdateHouse", "Update a House Rule Character"},
            {"frmShowAllSkills", "Show All Skills"},
            {"frmEditSkills", "Edit Quellmar Skills"},
            {"frmShowAllSpells", "Show All Spells"},
            {"frmEditSpells", "Edit Spells"},
            {"frmSpellCreator", "Custom Spell Creator"},
            {"frmRandomSpell", "Randomly Created Spell"},
            {"frmShowAllMonster", "Show All Monsters"},
            {"frmCreateMonster", "Create New Monster"},
            {"frmEditMonster", "Edit Custom Monster"},
            {"frmGenerateEncounters", "Generate Monster Encounter"},
            {"frmShowItems", "Show Items"},
            {"frmEditItem", "Edit Item"},
            {"frmAddHouseRules", "Add House Rules"},
            {"frmEditHouseRules", "Edit House Rules"},
            {"frmReligion", "Quellmar Religion"},
            {"frmRaces", "Quellmar Races"},
            {"frmKingdoms", "Kingdoms"},
            {"frmWildlife", "Quellmar Wildlife"},
            {"frmMaps", "Quellmar Maps"},
            {"frmAbout", "ABOUT ZEPT"},
        };
        // The fixture decides which rows exist, and the map only supplies captions. A command
        // added to the fixture without an entry in the map gets an empty caption, so its row fails
        // against a window that has a title.
        for (const QStringList& row : test::fixtureRows("main_menu.tsv"))
            if (row[3] != u"-")
                QTest::newRow(qPrintable(row[1])) << row[1] << row[3] << captions.value(row[3]);
    }

    void everyCommandShowsItsOwnWindowOnce() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Program p;
        Form& main = p.windows().show(MainWindowName);
        QAction* action = menuEntry(main, entry.toLatin1().constData());
        action->trigger();
        // The second trigger comes before the event loop has settled, and must find the window
        // already opened by the first instead of making another.
        action->trigger();
        settle();
        QStringList expected{MainWindowName, window};
        // Both lists are sorted, since the order in which windows are listed is not part of what
        // is tested here.
        expected.sort();
        QStringList loaded = p.windows().loadedWindows();
        loaded.sort();
        QCOMPARE(loaded, expected);
        Form& shown = p.windows().get(window);
        QCOMPARE(shown.window()->windowTitle(), caption);
        // A child window lives in the main window's MDI area, so a duplicate would show as a
        // second subwindow there. Other kinds must be top-level windows in their own right.
        if (shown.design().kind == WindowKind::Child) {
            QCOMPARE(shown.subWindow()->mdiArea()->subWindowList().size(), 1);
            QVERIFY(shown.window()->isMaximized());
        } else {
            QVERIFY(shown.window()->isWindow());
        }
        QVERIFY(p.prompts.messages.isEmpty());
    }

    // Choosing an open window's entry again brings that window forward as the user left it: no
    // second copy, no fresh load, and the window that was in front stays open behind it.
    void choosingAnOpenWindowAgainBringsItForwardAsLeft_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typedInto"); // a text box whose text must survive; "" for none
        QTest::newRow("D20 sheet") << "mnuNewD20"
                                   << "frmNewD20"
                                   << "txtName";
        QTest::newRow("setting sheet") << "mnuNewQuel"
                                       << "frmNewQuel"
                                       << "txtName";
        QTest::newRow("placeholder") << "mnuKingdoms"
                                     << "frmKingdoms"
                                     << "";
    }
    void choosingAnOpenWindowAgainBringsItForwardAsLeft() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QString, typedInto);
        Program p;
        Form& main = p.windows().show(MainWindowName);
        QVERIFY(test::trigger(main, qPrintable(entry)));
        Form& chosen = p.windows().get(window);
        // A plain address would not prove that the window is the same one, as a new widget could
        // be given the address of a deleted one. The QPointer goes null on deletion, so the checks
        // at the end cover both cases.
        const QPointer<QWidget> opened = chosen.window();
        // Created after the first opening, so that load is not counted. Any later signal would
        // mean the form was closed or loaded again.
        QSignalSpy loads(&chosen, &Form::loadedChanged);
        if (!typedInto.isEmpty())
            QTest::keyClicks(control(chosen, qPrintable(typedInto)), QStringLiteral("Orla"));
        // Puts another window in front, confirmed just below. Without that, choosing the first
        // entry again would have nothing to bring forward.
        QVERIFY(test::trigger(main, "mnuWildlife"));
        QMdiArea* area = chosen.subWindow()->mdiArea();
        QCOMPARE(area->activeSubWindow(), p.windows().get("frmWildlife").subWindow());

        QVERIFY(test::trigger(main, qPrintable(entry)));
        QCOMPARE(area->activeSubWindow(), chosen.subWindow());
        // The chosen window and frmWildlife: no copy was added and neither was dropped.
        QCOMPARE(area->subWindowList().size(), 2);
        QVERIFY(p.windows().isLoaded("frmWildlife"));
        // The same window, neither closed nor loaded again.
        QVERIFY(opened);
        QCOMPARE(chosen.window(), opened.data());
        QCOMPARE(loads.count(), 0);
        if (!typedInto.isEmpty())
            QCOMPARE(text(chosen, qPrintable(typedInto)), QStringLiteral("Orla"));
        QVERIFY(p.prompts.messages.isEmpty());
    }

    void placeholderReopensEmptyAndRestoresToItsDesignSize() {
        Program p;
        Form& rules = p.windows().show("frmAddHouseRules");
        QVERIFY(rules.surface()->children().isEmpty());
        QVERIFY(rules.menuBarActions().isEmpty());
        // Child windows open maximized, so the design size shows only once the subwindow is
        // restored.
        rules.subWindow()->showNormal();
        QCOMPARE(rules.surface()->size(), QSize(312, 206));
        rules.close();
        settle();
        QVERIFY(!rules.isLoaded());
        // Compares addresses: the Form object outlives the closing of its window and is used again
        // for the next opening. That is also why the reference taken at the top is still good
        // here.
        QCOMPARE(&p.windows().show("frmAddHouseRules"), &rules);
        // Having been restored before it was closed does not carry over to the next opening.
        QVERIFY(rules.window()->isMaximized());
    }

    void programEndsOnlyWhenItsLastWindowCloses() {
        Program p;
        p.windows().show("frmKingdoms");
        p.windows().show("frmWildlife");
        p.windows().show("frmAbout");
        // Closing the main window takes the two child windows with it, but the about box is a
        // window of its own and keeps the program running until it closes too.
        p.windows().get(MainWindowName).close();
        settle();
        QVERIFY(!p.windows().isLoaded("frmKingdoms"));
        QVERIFY(!p.windows().isLoaded("frmWildlife"));
        QCOMPARE(p.endCount, 0);
        if (Form* about = p.windows().find("frmAbout"))
            about->close();
        settle();
        QCOMPARE(p.endCount, 1);
    }

    void topLevelWindowsAreCentredByTheirFrame_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("splash") << "frmSplash";
        QTest::newRow("about box") << "frmAbout";
    }
    void topLevelWindowsAreCentredByTheirFrame() {
        QFETCH(QString, window);
        Program p;
        QWidget* w = p.windows().show(window).window();
        settle();
        // Guards the test's meaning: with no frame around it, a window centred by its client area
        // would pass as centred by its frame.
        QVERIFY(w->frameGeometry() != w->geometry()); // the platform puts a frame around it
        QVERIFY2(centred(w), qPrintable(QString("frame %1 px, %2 px off centre")
                                            .arg(frameOffCentre(w).x())
                                            .arg(frameOffCentre(w).y())));
    }

    // Some window managers (mutter 48 under XWayland) bring a window up restored although it asked
    // to open maximized; the window asks again once it is on screen. Once it has been on screen, a
    // restore is the user's and stands (see the restored-window test below).
    void windowsOpenMaximizedWhenTheWindowManagerDropsTheState_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::WindowStates>("reported");
        QTest::newRow("main window, restored") << MainWindowName << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("main window, still minimized, as while the frame is made")
            << MainWindowName << (Qt::WindowMinimized | Qt::WindowMaximized);
        QTest::newRow("equipment, restored") << "frmEquipmentD20" << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("skill list, still minimized")
            << "frmSkillD20" << (Qt::WindowMinimized | Qt::WindowMaximized);
        QTest::newRow("spell list, restored") << "frmSpellD20" << Qt::WindowStates(Qt::WindowNoState);
    }
    void windowsOpenMaximizedWhenTheWindowManagerDropsTheState() {
        QFETCH(QString, name);
        QFETCH(Qt::WindowStates, reported);
        Program p;
        QWidget* window = p.windows().show(name).window();
        // Plays the window manager: as the window first comes on screen, it is reported restored.
        // Filters installed last see the event first.
        DropStateOnFirstExpose dropper(window, reported);
        // Expose events go to the QWindow, so a filter on the QWidget would not see them. It is
        // installed after show() and before settle(), ahead of the expose event that the event
        // loop then brings.
        window->windowHandle()->installEventFilter(&dropper);
        settle();
        QVERIFY(dropper.dropped);
        // An exact comparison of the flags, so in the rows that report minimized together with
        // maximized, the minimized flag has to be gone as well.
        QCOMPARE(window->windowState(), Qt::WindowMaximized);
    }

    // The window manager frames a window some time after it is shown, and reports the frame on its
    // own; the window is centred by that frame then, and once only: a later move is the user's.
    void topLevelWindowIsCentredOnceTheWindowManagerReportsItsFrame_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QMargins>("frame");
        // The margins are left, top, right, bottom. Unequal sides push the client area off the
        // screen's centre: 28 above and 4 below put it 12 px low, and 9 to the left against 3 to
        // the right put it 3 px to the right.
        QTest::newRow("splash, title bar and thin borders") << "frmSplash" << QMargins(4, 28, 4, 4);
        QTest::newRow("about box, uneven borders") << "frmAbout" << QMargins(9, 31, 3, 6);
        QTest::newRow("splash, title bar alone") << "frmSplash" << QMargins(0, 40, 0, 0);
    }
    void topLevelWindowIsCentredOnceTheWindowManagerReportsItsFrame() {
        QFETCH(QString, window);
        QFETCH(QMargins, frame);
        Program p;
        // Set before the window is shown, so that it comes up with no frame reported until
        // reportFrame() is called.
        p.windowSystem.playWindowManager = true;
        QWidget* w = p.windows().show(window).window();
        settle();
        // The starting point has to be wrong for this frame, or the later check would pass without
        // any move. A client area centred on its own, given 28 px above and 4 px below, is 24 px
        // out by this measure.
        QVERIFY2(!centredBy(w, frame), "centred by a frame the window manager has not reported yet");
        p.windowSystem.reportFrame(w, frame);
        QTRY_VERIFY2_WITH_TIMEOUT(centredBy(w, frame), "not centred by the frame reported", 5000);

        const QPoint moved = w->pos() + QPoint(37, 23); // the user drags it away
        w->move(moved);
        settle();
        // A frame 6 px taller at the top, so that this is a real change and not a repeat of the
        // last report. Centring again on it would undo the user's move.
        p.windowSystem.reportFrame(w, frame + QMargins(0, 6, 0, 0));
        settle();
        QCOMPARE(w->pos(), moved);
    }

    // Qt names a window with an empty caption after the program in the title bar; the window asks
    // for an empty title instead, each time it is opened on screen.
    void onlyAnUntitledWindowAsksForAnEmptyTitleBar_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("untitled");
        QTest::newRow("splash") << "frmSplash" << true;
        QTest::newRow("about box") << "frmAbout" << false;
        QTest::newRow("main window") << MainWindowName << false;
    }
    void onlyAnUntitledWindowAsksForAnEmptyTitleBar() {
        QFETCH(QString, window);
        QFETCH(bool, untitled);
        Program p;
        // Opened twice because the title is asked for on each opening, and a request made only the
        // first time would pass a single round.
        for (int opening = 1; opening <= 2; ++opening) {
            Form& form = p.windows().show(window);
            settle();
            QVERIFY(form.window()->windowHandle());
            // Checked while the window is open, as its handle belongs to this opening.
            QCOMPARE(p.windowSystem.emptyTitles.contains(form.window()->windowHandle()), untitled);
            form.close();
            settle();
        }
        // One request for each opening of an untitled window, and none at all for the others,
        // whatever window they might have come from.
        QCOMPARE(p.windowSystem.emptyTitles.size(), untitled ? 2 : 0);
    }

    // 4680 x 3090 twips of client area, under the menu bar, centred by the frame.
    void restoredWindowHasItsDesignClientBelowTheMenuBar_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << MainWindowName;
        QTest::newRow("equipment") << "frmEquipmentD20";
    }
    void restoredWindowHasItsDesignClientBelowTheMenuBar() {
        QFETCH(QString, name);
        Program p;
        Form& form = p.windows().show(name);
        settle();
        // An unchecked cast, so each row must name a form whose window is a QMainWindow with a
        // menu bar and a central widget.
        auto* window = static_cast<QMainWindow*>(form.window());
        QVERIFY(window->isMaximized());
        window->showNormal();
        settle();
        QVERIFY(!window->isMaximized());
        // At 96 dots per inch a pixel is 15 twips: 4680 / 15 = 312 and 3090 / 15 = 206. The
        // central widget is measured, not the window, so the menu bar's height must come on top of
        // the design size and not out of it.
        QCOMPARE(window->centralWidget()->size(), QSize(312, 206));
        QVERIFY(!window->menuBar()->actions().isEmpty());
        // QRect's bottom() is the last row inside the rectangle, so one more is the first row
        // below it. A bar 22 px high at 0 has its bottom at 21, and the client must start at 22.
        QCOMPARE(window->menuBar()->geometry().bottom() + 1, window->centralWidget()->geometry().top());
        QVERIFY2(centred(window), qPrintable(QString("frame %1 px, %2 px off centre")
                                                 .arg(frameOffCentre(window).x())
                                                 .arg(frameOffCentre(window).y())));
    }

    // The four entries do not fit on one row at that width; those that do not stand in the bar
    // are under its extension button, and every one still opens by its access key.
    void mainMenuStaysReachableInTheRestoredWindow() {
        Program p;
        Form& main = p.windows().show(MainWindowName);
        settle();
        auto* window = static_cast<QMainWindow*>(main.window());
        window->showNormal();
        settle();
        // Access keys are handled for the active window, so the key sequences below need this
        // first.
        QTRY_VERIFY(window->isActiveWindow());
        QMenuBar* bar = window->menuBar();
        // The object name is Qt's own for the button that holds the entries a menu bar has no room
        // for.
        auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QList<QAction*> overflow;
        if (extension && extension->isVisible() && extension->menu())
            overflow = extension->menu()->actions();
        // The restored window must really be too narrow, or the loop below would check only
        // entries that stand in the bar.
        QVERIFY2(!overflow.isEmpty(), "the bar is too narrow for all four entries");

        for (QAction* entry : main.menuBarActions()) {
            const QRect place = bar->actionGeometry(entry);
            // An entry counts as standing in the bar only if its rectangle is valid, lies wholly
            // inside the bar and is not covered by a visible extension button.
            const bool inBar =
                place.isValid() && bar->rect().contains(place) &&
                (!extension || !extension->isVisible() || !extension->geometry().intersects(place));
            // Exactly one of the two must hold: an entry in both places or in neither fails.
            QVERIFY2(inBar != overflow.contains(entry), qPrintable(entry->text()));

            // The mnemonic is taken from the ampersand in the entry's text, so a text such as
            // "&File" gives Alt+F.
            QTest::keySequence(window, QKeySequence::mnemonic(entry->text()));
            if (QMenu* menu = entry->menu()) {
                QTRY_COMPARE(QApplication::activePopupWidget(), menu);
                // Out of the menu, then out of the bar, as the user leaves a menu.
                QTest::keyClick(menu, Qt::Key_Escape);
                QTRY_VERIFY(!QApplication::activePopupWidget());
                // Closing the popup leaves the keyboard with the bar; this second Escape gives it
                // back, so that the next access key starts from the same state.
                QTest::keyClick(bar, Qt::Key_Escape);
            } else {
                // An entry without a menu is a command, and the about box is the window expected
                // of it. Another such entry in the bar would need an expected window of its own.
                QTRY_VERIFY(p.windows().isLoaded(QStringLiteral("frmAbout")));
            }
        }
    }

    void catalogueHasEveryWindowOnce() {
        const QStringList names = windowNames();
        QCOMPARE(names.size(), 34);
        // A set drops repeated names, so with the list's size already known to be 34, the same
        // size here means no name occurs twice. A window added to the catalogue changes both
        // numbers.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 34);
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
