// The about box under the pointer, clicks and keys, as the window system delivers them, and the
// other windows staying free while it scrolls.

#include "app/aboutform.h"
#include "app/catalogue.h"
#include "core/controls.h"
#include "d20/newd20form.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace qg;
using namespace qg::test;
using qg::test::Program;
using qg::test::settle;

namespace {

// Points of the about box's client area, in pixels; 15 twips to the pixel. The box spans 360..5535
// across and 720..3255 down; EXIT starts at 5160, 3720.
constexpr QPoint BareBottomLeft(4, 4185 / 15 - 4);
constexpr QPoint BareBetweenBoxAndExit(200, 3500 / 15);
constexpr QPoint BareRightOfHeading(5985 / 15 - 4, 20);

// The shortest time between frames.
constexpr std::uint32_t FrameInterval = 41;
// Where the credits stand while none of them is on view.
constexpr int NoneOnView = -100000;

AboutForm& openAbout(Program& p) {
    p.clock.ticks = 1000;
    auto& about = p.windows().show<AboutForm>("frmAbout");
    settle(); // the activation arrives from the window system
    return about;
}

// Whether the credits, drawn by the marker layout, roll on: each frame interval moves them up a
// pixel. The first interval brings them into view should they have just started below the box.
bool rollsOn(Program& p, const QPointer<AboutForm>& about) {
    const auto top = [&about] {
        return about && about->isLoaded()
                   ? MarkerTextLayout::topOnView(control(*about, frmAbout.picScroll)->canvas())
                   : std::nullopt;
    };
    p.clock.advance(FrameInterval);
    const std::optional<int> before = top();
    p.clock.advance(FrameInterval);
    const std::optional<int> after = top();
    return before && after && *after == *before - 1;
}

QColor exitColour(const AboutForm& about) {
    return control(about, frmAbout.lblExit)->palette().color(QPalette::WindowText);
}

// The middle of a control, in the client area's coordinates.
QPoint middleOf(const AboutForm& about, const char* control) {
    const QWidget* w = test::control(about, control);
    return w->mapTo(about.surface(), w->rect().center());
}

QPoint place(const AboutForm& about, const QString& where) {
    if (where == u"bare")
        return BareBottomLeft;
    if (where == u"bare between")
        return BareBetweenBoxAndExit;
    if (where == u"bare right")
        return BareRightOfHeading;
    return middleOf(about, qPrintable(where));
}

// Moves the pointer as the window system does: the move goes to whatever lies under it.
void pointTo(const AboutForm& about, QPoint inClientArea) {
    QTest::mouseMove(about.surface(), inClientArea);
    settle();
}

// Moves the pointer in steps of a few pixels, so every control on the way sees it pass; stops
// early should the box close on the way.
void glide(const QPointer<AboutForm>& about, QPoint from, QPoint to) {
    const QPoint d = to - from;
    const int steps = std::max(1, std::max(std::abs(d.x()), std::abs(d.y())) / 3);
    for (int i = 1; i <= steps && about && about->isLoaded(); ++i)
        pointTo(*about, from + d * i / steps);
}

// A point of the client area in the coordinates of the window that holds it.
QPoint inWindow(const AboutForm& about, QPoint inClientArea) {
    return about.surface()->mapTo(about.window(), inClientArea);
}

} // namespace

class AboutInputTest : public QObject {
    Q_OBJECT
private slots:
    void exitColourFollowsAPointerPath_data();
    void exitColourFollowsAPointerPath();
    void leavingTheWindowFromExitLeavesItRed();
    void clicksOnEachPart_data();
    void clicksOnEachPart();
    void keysDoNothing_data();
    void keysDoNothing();
    void escapeElsewhereLeavesItOpen_data();
    void escapeElsewhereLeavesItOpen();
    void otherWindowsStayUsableWhileItScrolls();
    void choosingAboutAgainBringsItForwardAndStartsOver();
};

// Each row is a pointer path: "jump:X" puts the pointer on X at once, "glide:X" moves there in small
// steps from where it is. X is a control or one of the bare places of the window's surface.
void AboutInputTest::exitColourFollowsAPointerPath_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0), yellow(255, 255, 0);
    QTest::newRow("nothing yet") << QStringList{"jump:bare"} << yellow;
    QTest::newRow("onto EXIT from the surface") << QStringList{"jump:bare", "glide:lblExit"} << red;
    QTest::newRow("EXIT, then the bare surface") << QStringList{"jump:lblExit", "jump:bare"} << yellow;
    QTest::newRow("EXIT, then straight onto the box") << QStringList{"jump:lblExit", "jump:picScroll"} << red;
    QTest::newRow("EXIT, then straight onto the heading")
        << QStringList{"jump:lblExit", "jump:Label1"} << red;
    QTest::newRow("EXIT, then across the gap to the box")
        << QStringList{"jump:lblExit", "glide:picScroll"} << yellow;
    QTest::newRow("EXIT, then to the box's bare edge and into it")
        << QStringList{"jump:lblExit", "jump:bare between", "jump:picScroll"} << yellow;
    QTest::newRow("onto the box from the surface") << QStringList{"jump:bare", "glide:picScroll"} << yellow;
    QTest::newRow("onto the heading from the surface")
        << QStringList{"jump:bare right", "glide:Label1"} << yellow;
    QTest::newRow("about EXIT, then back on it")
        << QStringList{"jump:lblExit", "glide:bare", "glide:lblExit"} << red;
    QTest::newRow("across EXIT and on to the surface")
        << QStringList{"jump:bare between", "glide:lblExit", "glide:bare"} << yellow;
}

void AboutInputTest::exitColourFollowsAPointerPath() {
    QFETCH(QStringList, path);
    QFETCH(QColor, colour);
    MarkedProgram p;
    QPointer<AboutForm> about = &openAbout(p);
    QPoint at = BareBottomLeft;
    for (const QString& step : path) {
        QVERIFY2(about && about->isLoaded(), "the about box closed under the pointer");
        const QPoint to = place(*about, step.section(u':', 1));
        if (step.startsWith(u"glide"))
            glide(about, at, to);
        else
            pointTo(*about, to);
        at = to;
    }
    // Moving the pointer only ever recolours EXIT.
    QCOMPARE(p.prompts.beeps, 0);
    QVERIFY2(about && about->isLoaded(), "the about box closed under the pointer");
    QCOMPARE(exitColour(*about), colour);
    QVERIFY(rollsOn(p, about));
    QCOMPARE(control(*about, frmAbout.picScroll)->foreColour(), QColor(255, 255, 0));
    QCOMPARE(control(*about, frmAbout.Label1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void AboutInputTest::leavingTheWindowFromExitLeavesItRed() {
    MarkedProgram p;
    QPointer<AboutForm> about = &openAbout(p);
    pointTo(*about, middleOf(*about, "lblExit"));
    QCOMPARE(exitColour(*about), QColor(255, 0, 0));
    // Straight off the window, to the right of its frame.
    const QRect frame = about->window()->frameGeometry();
    const QPoint outside = about->surface()->mapFromGlobal(QPoint(frame.right() + 20, frame.center().y()));
    QVERIFY(!frame.contains(about->surface()->mapToGlobal(outside)));
    pointTo(*about, outside);
    QCOMPARE(exitColour(*about), QColor(255, 0, 0));
    QVERIFY(rollsOn(p, about));
}

// Press at one place, release at another, as the window system delivers them.
void AboutInputTest::clicksOnEachPart_data() {
    QTest::addColumn<QString>("pressAt");
    QTest::addColumn<QString>("releaseAt");
    QTest::addColumn<bool>("exits");
    QTest::newRow("EXIT") << "lblExit"
                          << "lblExit" << true;
    QTest::newRow("the heading") << "Label1"
                                 << "Label1" << false;
    QTest::newRow("the scroll box") << "picScroll"
                                    << "picScroll" << false;
    QTest::newRow("the bare surface") << "bare"
                                      << "bare" << false;
    QTest::newRow("the surface beside EXIT") << "bare between"
                                             << "bare between" << false;
    QTest::newRow("pressed on EXIT, released on the surface") << "lblExit"
                                                              << "bare" << false;
    QTest::newRow("pressed on the surface, released on EXIT") << "bare"
                                                              << "lblExit" << false;
}

void AboutInputTest::clicksOnEachPart() {
    QFETCH(QString, pressAt);
    QFETCH(QString, releaseAt);
    QFETCH(bool, exits);
    MarkedProgram p;
    Form& main = p.windows().show(MainWindowName);
    QPointer<AboutForm> about = &openAbout(p);
    QPointer<QWindow> window = about->window()->windowHandle();
    const QPoint press = inWindow(*about, place(*about, pressAt));
    const QPoint release = inWindow(*about, place(*about, releaseAt));
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    QVERIFY2(window, "the press alone closed the box");
    QTest::mouseMove(window, release);
    QVERIFY2(window, "the press alone closed the box");
    QTest::mouseRelease(window, Qt::LeftButton, {}, release);
    settle();
    QCOMPARE(p.prompts.beeps, exits ? 1 : 0);
    if (exits) {
        QTRY_VERIFY_WITH_TIMEOUT(!about, 10000); // released
        QVERIFY(!p.windows().find("frmAbout"));
    } else {
        QVERIFY(about && about->isLoaded());
        QVERIFY(rollsOn(p, about));
    }
    // Nothing else is touched.
    QVERIFY(main.isLoaded());
    QCOMPARE(p.windows().isLoaded(MainWindowName), true);
    QVERIFY(p.prompts.messages.isEmpty());
    QCOMPARE(p.endCount, 0);
}

void AboutInputTest::keysDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("letter") << int(Qt::Key_X);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void AboutInputTest::keysDoNothing() {
    QFETCH(int, key);
    MarkedProgram p;
    QPointer<AboutForm> about = &openAbout(p);
    QTest::keyClick(about->window()->windowHandle(), Qt::Key(key));
    settle();
    QVERIFY(about && about->isLoaded());
    QVERIFY(rollsOn(p, about));
    QCOMPARE(exitColour(*about), QColor(255, 255, 0));
    QCOMPARE(p.prompts.beeps, 0);
}

// Escape closes the about box only while it is the active window: pressed in another window of the
// program, it leaves the box open and rolling, and that window open too.
void AboutInputTest::escapeElsewhereLeavesItOpen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // "" for the window itself
    QTest::newRow("D20 sheet, Name") << "frmNewD20"
                                     << "txtName";
    QTest::newRow("D20 sheet, race list") << "frmNewD20"
                                          << "cmbRace";
    QTest::newRow("D20 sheet, ROLL!") << "frmNewD20"
                                      << "cmdRollAtt";
    QTest::newRow("setting-rules sheet, description") << "frmNewQuel"
                                                      << "txtPhysicalDesc";
    QTest::newRow("religion, deity field") << "frmReligion"
                                           << "cmbDieties";
    QTest::newRow("skill list, a window of its own") << "frmSkillD20"
                                                     << "cmbSkillMaster";
    QTest::newRow("equipment, a check box") << "frmEquipmentD20"
                                            << "chkLance";
    QTest::newRow("colour map") << "frmColorMap"
                                << "";
    QTest::newRow("main window") << MainWindowName << "";
}

void AboutInputTest::escapeElsewhereLeavesItOpen() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    MarkedProgram p;
    p.windows().show(MainWindowName);
    QPointer<AboutForm> about = &openAbout(p);
    Form& other = p.windows().show(window);
    QWidget* top = other.window();
    top->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(top->isActiveWindow(), 5000);
    if (!control.isEmpty()) {
        test::control(other, qPrintable(control))->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), test::control(other, qPrintable(control)));
    }
    QTest::keyClick(top->windowHandle(), Qt::Key_Escape);
    settle();
    QVERIFY2(about && about->isLoaded(), "Escape in another window closed the about box");
    QVERIFY(rollsOn(p, about));
    QVERIFY(p.windows().isLoaded(window));
    QCOMPARE(p.prompts.beeps, 0);
}

// The about box is modeless: clicks and keys reach the main window and its sheet, which answer,
// and the credits go on rolling meanwhile.
void AboutInputTest::otherWindowsStayUsableWhileItScrolls() {
    MarkedProgram p;
    Form& main = p.windows().show(MainWindowName);
    Form& sheet = p.windows().show("frmNewD20");
    QPointer<AboutForm> about = &openAbout(p);
    QVERIFY(about->window()->isActiveWindow());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
    QWindow* mainWindow = main.window()->windowHandle();

    // A click on the sheet's text box, then typing there.
    QWidget* name = control(sheet, "txtName");
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, name->mapTo(main.window(), QPoint(5, 5)));
    settle();
    QCOMPARE(main.window()->focusWidget(), name);
    main.window()->activateWindow(); // what the window manager does on that click
    QTRY_VERIFY_WITH_TIMEOUT(main.window()->isActiveWindow(), 10000);
    for (char key : {'O', 'r', 'l', 'a'})
        QTest::keyClick(mainWindow, key);
    settle();
    QCOMPARE(text(sheet, "txtName"), QStringLiteral("Orla"));

    // A click on ROLL! reaches its handler.
    p.dice.realDrawsWhenEmpty = true;
    QWidget* roll = control(sheet, frmNewD20.cmdRollAtt);
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, roll->mapTo(main.window(), roll->rect().center()));
    settle();
    // The roll writes the first score before the empty modifier box stops it.
    QVERIFY(!text(sheet, frmNewD20.txtBaseStr).isEmpty());

    // The sheet's "&Skills" entry on the main window's menu bar opens the skill list.
    QMenuBar* bar = static_cast<QMainWindow*>(main.window())->menuBar();
    QAction* skills = test::menuEntry(sheet, "mnuSkills");
    QVERIFY(bar->actions().contains(skills));
    QTest::mouseClick(mainWindow, Qt::LeftButton, {},
                      bar->mapTo(main.window(), bar->actionGeometry(skills).center()));
    QTRY_VERIFY_WITH_TIMEOUT(p.windows().isLoaded("frmSkillD20"), 10000);
    main.window()->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(main.window()->isActiveWindow(), 10000);

    // The credits roll on in the background without taking the focus back.
    QVERIFY(rollsOn(p, about));
    settle();
    QVERIFY(main.window()->isActiveWindow());
    QCOMPARE(p.prompts.beeps, 0);
}

void AboutInputTest::choosingAboutAgainBringsItForwardAndStartsOver() {
    MarkedProgram p;
    Form& main = p.windows().show(MainWindowName);
    QPointer<AboutForm> about = &openAbout(p);
    const auto topOnView = [&about] {
        return MarkerTextLayout::topOnView(control(*about, frmAbout.picScroll)->canvas())
            .value_or(NoneOnView);
    };
    // Drawn on opening just below the box, which is 169 px high inside; a pixel higher each frame.
    p.clock.advance(5 * FrameInterval);
    QCOMPARE(topOnView(), 169 - 5);
    main.window()->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(main.window()->isActiveWindow(), 10000);
    QCOMPARE(topOnView(), 169 - 5);

    QVERIFY(test::trigger(main, "mnuAbout"));
    QTRY_VERIFY_WITH_TIMEOUT(about && about->window()->isActiveWindow(), 10000);
    // Started over below the box.
    QCOMPARE(topOnView(), NoneOnView);
    p.clock.advance(FrameInterval);
    QCOMPARE(topOnView(), 169 - 1);
    QCOMPARE(p.windows().find("frmAbout"), static_cast<Form*>(about.data()));
    QCOMPARE(p.prompts.beeps, 0);
}

QTEST_MAIN(AboutInputTest)
#include "tst_aboutinput.moc"
