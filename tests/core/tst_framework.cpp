// The window framework on a small catalogue of its own: building, showing, closing, menus.

#include "core/combos.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/mdiframe.h"
#include "core/rules/numbertext.h"
#include "core/windows.h"
#include "testplatform.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace qg;

namespace {

using enum ControlKind;

constexpr MenuDesign mainMenus[] = {
    {"mnuFile", "&File", 0},
    {"mnuSheet", "&Sheet", 1, "frmSheet"},
    {"mnuSep", "-", 1},
    {"mnuPlain", "&Plain", 1, "frmPlain"},
    {"mnuTool", "&Tool", 0, "frmTool"},
};
constexpr WindowDesign mainDesign = mainWindow("mdiMain", "Main", 4680, 3090, {.menus = mainMenus});

constexpr ControlDesign sheetControls[] = {
    {"frmBox", Frame, "Box", 600, 600, 3000, 1500, 0},
    {"lblName", Label, "Name", 120, 240, 600, 195, 1, "frmBox"},
    {"txtSecond", TextBox, "", 120, 600, 1500, 285, 5, "frmBox"},
    {"txtFirst", TextBox, "start", 15, 30, 1500, 285, 3},
    {"cmbKind", ComboBox, "Kind", 1800, 30, 1500, 315, 4},
    {"cmbSorted", ComboBox, "", 1800, 400, 1500, 315, 6, nullptr, {}, Style::Sorted},
};
constexpr MenuDesign sheetMenus[] = {{"mnuOwn", "&Own", 0, "frmTool"}, {"mnuOther", "O&ther", 0}};
constexpr WindowDesign sheetDesign =
    childWindow("frmSheet", "Sheet", 4500, 3000, {.controls = sheetControls, .menus = sheetMenus});

constexpr WindowDesign plainDesign = childWindow("frmPlain", "Plain", 4680, 3090);
constexpr WindowDesign toolDesign = topLevel("frmTool", "Tool", Border::FixedSingle, OpenState::Normal,
                                             StartPosition::CenterScreen, 3000, 1500);

constexpr Control<QComboBox> cmbKind{"cmbKind"};
constexpr Control<QLineEdit> txtFirst{"txtFirst"};

// A sheet that keeps a value of its own and reports what its handlers saw.
class SheetForm : public Form {
public:
    SheetForm() : Form(sheetDesign) {}
    static const WindowDesign& formDesign() { return sheetDesign; }
    int kept = 0;
    int loads = 0;
    QStringList picks;

protected:
    void Form_Load() override {
        ++loads;
        appendItems(control(cmbKind), {"Warrior", "Rogue"});
        appendItems(control<QComboBox>("cmbSorted"), {"pear", "Apple", "fig"});
    }
    void connectHandlers() override {
        on(cmbKind, &QComboBox::activated, {"cmbKind_click", [this] { picks << text(cmbKind); }});
        on(txtFirst, &QLineEdit::returnPressed, {"txtFirst_Return", [this] { toInt16(text(txtFirst)); }});
    }
};

// A plain top-level window around controls that carry a naming slip.
constexpr WindowDesign slipWindow(const char* name, const char* caption,
                                  std::span<const ControlDesign> controls) {
    return topLevel(name, caption, Border::Sizable, OpenState::Normal, StartPosition::CenterScreen, 3000,
                    1500, {.controls = controls});
}

// Windows with one naming slip each.
constexpr ControlDesign misnamedControls[] = {
    {"cmbKind", ComboBox, "", 30, 30, 1500, 315, 0},
    {"txtFirst", TextBox, "", 30, 400, 1500, 285, 1},
};
constexpr WindowDesign misnamedDesign = slipWindow("frmMisnamed", "Misnamed", misnamedControls);
class MisnamedForm : public Form {
public:
    MisnamedForm() : Form(misnamedDesign) {}
    static const WindowDesign& formDesign() { return misnamedDesign; }

protected:
    void connectHandlers() override {
        // Constants whose rows are missing or of another kind: caught when the window loads.
        on(Control<QComboBox>{"cmbKnid"}, &QComboBox::activated, {"cmbKnid_click", [] {}});
        on(Control<QComboBox>{"txtFirst"}, &QComboBox::activated, {"txtFirst_click", [] {}});
        onMenu(MenuEntry{"mnuNone"}, {"mnuNone_Click", [] {}});
    }
};

constexpr ControlDesign strayControls[] = {
    {"frmBox", Frame, "Box", 30, 30, 3000, 1500, 0},
    {"txtInside", TextBox, "", 120, 240, 1500, 285, 1, "frmBxo"},
};
constexpr WindowDesign strayDesign = slipWindow("frmStray", "Stray", strayControls);

constexpr ControlDesign notAFrameControls[] = {
    {"txtHolder", TextBox, "", 30, 30, 3000, 1500, 0},
    {"txtInside", TextBox, "", 120, 240, 1500, 285, 1, "txtHolder"},
};
constexpr WindowDesign notAFrameDesign = slipWindow("frmNotAFrame", "Not a frame", notAFrameControls);

constexpr ControlDesign twiceControls[] = {
    {"txtSame", TextBox, "", 30, 30, 1500, 285, 0},
    {"txtSame", TextBox, "", 30, 400, 1500, 285, 1},
};
constexpr WindowDesign twiceDesign = slipWindow("frmTwice", "Twice", twiceControls);

// One control of each kind that takes its own mouse events, on a window of its own.
constexpr ControlDesign mouseControls[] = {
    label("lblTag", "Tag", 120, 120, 900, 300, 0),
    frame("frmGroup", "Group", 1200, 120, 1200, 900, 1),
    image("imgPicture", "", 120, 600, 900, 600, 2).withStyle(Style::Stretch),
    pictureBox("picDraw", "", 1200, 1200, 1200, 600, 3),
};
constexpr WindowDesign mouseDesign =
    topLevel("frmMouse", "Mouse", Border::Sizable, OpenState::Normal, StartPosition::CenterScreen, 3000, 2400,
             {.controls = mouseControls});

constexpr Control<qg::Frame> fraStats{"fraStats"};

// Inputs a screen reader names from what the window shows, for a window with no table of spoken
// names: the label to the left, with its access-key mark and runs of dashes dropped; the caption of
// the frame around an input with no label; the control's own name less its prefix for a stray box.
constexpr ControlDesign guessControls[] = {
    label("lblLang", "&Languages --  LVL", 120, 120, 1200, 195),
    textBox("txtLang", "", 1440, 120, 900, 285, 0),
    frame("fraStats", "Stats -----  Roll", 120, 600, 2400, 900),
    textBox("txtRoll", "", 120, 300, 600, 285, 1).in(fraStats),
    comboList("cmbStray", "", 3000, 1800, 900, 315, 2),
    textBox("txtLone", "", 3000, 2200, 900, 285, 3),
};
constexpr WindowDesign guessDesign =
    topLevel("frmGuess", "Guess", Border::Sizable, OpenState::Normal, StartPosition::CenterScreen, 4500, 3000,
             {.controls = guessControls});

struct Fixture {
    test::NameErrors names;
    test::TestPlatform platform;
    Platform* previous = setPlatform(&platform);
    int ends = 0;
    Windows windows{{
                        {&mainDesign, [] { return std::unique_ptr<Form>(new MdiFrame(mainDesign)); }},
                        windowEntry<SheetForm>(),
                        windowEntry(plainDesign),
                        windowEntry(toolDesign),
                        windowEntry<MisnamedForm>(),
                        windowEntry(strayDesign),
                        windowEntry(notAFrameDesign),
                        windowEntry(twiceDesign),
                        windowEntry(mouseDesign),
                        windowEntry(guessDesign),
                    },
                    "mdiMain"};
    Fixture() {
        // Message boxes are captioned with the application's name.
        QCoreApplication::setApplicationName(QStringLiteral("quelGen"));
        windows.setOnAllClosed([this] { ++ends; });
    }
    ~Fixture() { setPlatform(previous); }

    QMenuBar* menuBar() { return static_cast<QMainWindow*>(windows.get("mdiMain").window())->menuBar(); }
    QStringList barCaptions() {
        QStringList out;
        for (QAction* a : menuBar()->actions())
            out << a->text();
        return out;
    }
    QMdiArea* area() { return windows.mdiArea(); }
};

} // namespace

class FrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void buildsControlsInTwipsInsideTheirContainers() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* second = sheet.control<QLineEdit>("txtSecond");
        QVERIFY(second);
        QCOMPARE(second->parentWidget()->objectName(), QString("frmBox"));
        QCOMPARE(second->geometry(), QRect(8, 40, 100, 19));
        QCOMPARE(sheet.control("frmBox")->geometry(), QRect(40, 40, 200, 100));
        QCOMPARE(sheet.window()->objectName(), QString("frmSheet"));
        QCOMPARE(sheet.window()->windowTitle(), QString("Sheet"));
        QCOMPARE(sheet.text(txtFirst), QString("start"));
    }

    void tabOrderFollowsTabIndexesAndFocusStartsAtTheLowest() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        QWidget* first = sheet.control(txtFirst);
        QCOMPARE(first->nextInFocusChain(), sheet.control(cmbKind));
        // The combo's line edit is inside it; the next control by tab index is txtSecond.
        QCOMPARE(sheet.control(cmbKind)->nextInFocusChain()->parentWidget() == sheet.control(cmbKind)
                     ? sheet.control(cmbKind)->nextInFocusChain()->nextInFocusChain()
                     : sheet.control(cmbKind)->nextInFocusChain(),
                 sheet.control("txtSecond"));
        QCOMPARE(sheet.control("lblName")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(sheet.control("frmBox")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(sheet.surface()->focusWidget(), first);
    }

    void combosKeepTheirTextAndSelectNothingWhenFilled() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* kind = sheet.control(cmbKind);
        QCOMPARE(kind->count(), 2);
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->currentText(), QString("Kind"));
        QCOMPARE(kind->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!kind->completer());
        auto* sorted = sheet.control<QComboBox>("cmbSorted");
        QStringList items;
        for (int i = 0; i < sorted->count(); ++i)
            items << sorted->itemText(i);
        QCOMPARE(items, QStringList({"Apple", "fig", "pear"}));
        clearCombo(kind);
        QCOMPARE(kind->count(), 0);
        QCOMPARE(kind->currentText(), QString());
    }

    void typingRunsNoHandlerButPickingDoes() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        auto* kind = sheet.control(cmbKind);
        kind->setFocus();
        kind->lineEdit()->selectAll();
        QTest::keyClicks(kind, "Warrior");
        QTest::keyClick(kind, Qt::Key_Return);
        QVERIFY(sheet.picks.isEmpty());
        QCOMPARE(kind->count(), 2);
        selectEntry(kind, 1);
        QCOMPARE(sheet.picks, QStringList({"Rogue"}));
    }

    void aRunErrorIsReportedAndTheProgramCarriesOn() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* first = sheet.control(txtFirst);
        first->setText("abc");
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].caption, QString("quelGen"));
        QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Warning);
        QVERIFY(f.platform.messages[0].text.contains("abc"));
        QVERIFY(sheet.isLoaded());
    }

    void handlerRunsCountRunsNotSignals() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        QCOMPARE(sheet.handlerRuns("Form_Load"), 1);
        QCOMPARE(sheet.handlerRuns("cmbKind_click"), 0);
        auto* kind = sheet.control(cmbKind);
        selectEntry(kind, 1);
        QCOMPARE(sheet.handlerRuns("cmbKind_click"), 1);
        // Text typed into the field is no pick.
        kind->setFocus();
        QTest::keyClicks(kind, "Rogue");
        QCOMPARE(sheet.handlerRuns("cmbKind_click"), 1);
        // A run stopped by an error still counts.
        sheet.control(txtFirst)->setText("abc");
        QTest::keyClick(sheet.control(txtFirst), Qt::Key_Return);
        QCOMPARE(sheet.handlerRuns("txtFirst_Return"), 1);
        QCOMPARE(f.platform.messages.size(), 1);

        // Counts belong to the instance; the controls of the next load answer once each.
        sheet.close();
        test::settle();
        QCOMPARE(sheet.handlerRuns("Form_Unload"), 1);
        f.windows.show("frmSheet");
        QCOMPARE(sheet.handlerRuns("Form_Load"), 2);
        selectEntry(sheet.control(cmbKind), 0);
        QCOMPARE(sheet.handlerRuns("cmbKind_click"), 2);
        QCOMPARE(sheet.handlerRuns("Form_Click"), 0);
    }

    // A label, frame, image or picture box keeps every press, double click, release and move over
    // it from the window below; a left-button release inside it is its click.
    void mouseEventsStayWithTheControlUnderThePointer_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"lblTag", "frmGroup", "imgPicture", "picDraw"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void mouseEventsStayWithTheControlUnderThePointer() {
        QFETCH(QString, name);
        Fixture f;
        Form& form = f.windows.show("frmMouse");
        QWidget* c = form.control(qPrintable(name));
        QVERIFY(c);
        form.surface()->setMouseTracking(true);
        c->setMouseTracking(true);
        QSignalSpy clicks(c, SIGNAL(clicked()));
        QSignalSpy moves(c, SIGNAL(mouseMoved()));
        const QPoint inside(4, 4);

        QTest::mouseClick(c, Qt::LeftButton, {}, inside);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(c, Qt::RightButton, {}, inside);
        QCOMPARE(clicks.count(), 1);
        // Pressed inside, let go outside: no click.
        QTest::mousePress(c, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseDClick(c, Qt::LeftButton, {}, inside);
        QTest::mouseMove(c, QPoint(6, 6));
        QTRY_VERIFY(moves.count() > 0);
        QCOMPARE(form.handlerRuns("Form_Click"), 0);
        QCOMPARE(form.handlerRuns("Form_MouseMove"), 0);

        // The bare window takes them.
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, QPoint(2900 / 15, 2300 / 15));
        QCOMPARE(form.handlerRuns("Form_Click"), 1);
    }

    void bindingsListWhatConnectHandlersBound() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        QStringList bound;
        for (const Form::Binding& b : sheet.bindings())
            bound << QString::fromLatin1(b.control + u' ' + b.handler + (b.menu ? " menu" : ""));
        QCOMPARE(bound, QStringList({"cmbKind cmbKind_click", "txtFirst txtFirst_Return"}));
        // The slips are listed too, so that a check over the catalogue can find them.
        f.names.failTest = false;
        Form& misnamed = f.windows.show("frmMisnamed");
        bound.clear();
        for (const Form::Binding& b : misnamed.bindings())
            bound << QString::fromLatin1(b.control + u' ' + b.handler + (b.menu ? " menu" : ""));
        QCOMPARE(bound, QStringList({"cmbKnid cmbKnid_click", "txtFirst txtFirst_click",
                                     "mnuNone mnuNone_Click menu"}));
    }

    // Each slip is reported once, naming the window and the name it could not find.
    void unknownNamesAreReported() {
        Fixture f;
        f.names.failTest = false;
        Form& sheet = f.windows.show("frmSheet");
        struct Case {
            const char* what;
            std::function<void()> act;
            QStringList reports;
        };
        const Case cases[] = {
            {"known names",
             [&] {
                 sheet.setText(txtFirst, "7");
                 QVERIFY(sheet.menuAction("mnuOther"));
                 QCOMPARE(sheet.handlerRuns("cmbKind_click"), 0);
                 // Not open: no control yet, and no slip either.
                 QVERIFY(!f.windows.get("frmTwice").control("txtSame"));
             },
             {}},
            {"setText on a misspelt box",
             [&] { sheet.setText("txtInsdie", "x"); },
             {"frmSheet has no control named txtInsdie."}},
            {"text of a misspelt box",
             [&] { QCOMPARE(sheet.text("txtFrist"), QString()); },
             {"frmSheet has no control named txtFrist."}},
            {"a misspelt control of a window not open",
             [&] { QVERIFY(!f.windows.get("frmPlain").control("txtNone")); },
             {"frmPlain has no control named txtNone."}},
            {"another window's control on a window not open",
             [&] { QVERIFY(!f.windows.get("frmTool").control("txtFirst")); },
             {"frmTool has no control named txtFirst."}},
            {"a misspelt menu entry",
             [&] { QVERIFY(!sheet.menuAction("mnuOwm")); },
             {"frmSheet has no menu entry named mnuOwm."}},
            {"the main window's entry asked of the sheet",
             [&] { QVERIFY(!sheet.menuAction("mnuPlain")); },
             {"frmSheet has no menu entry named mnuPlain."}},
            {"showing a misspelt window",
             [&] { QVERIFY_THROWS_EXCEPTION(RunError, f.windows.show("frmShet")); },
             {"There is no window named frmShet."}},
            {"getting a misspelt window",
             [&] { QVERIFY_THROWS_EXCEPTION(RunError, f.windows.get("frmTol")); },
             {"There is no window named frmTol."}},
            {"runs of a handler never bound",
             [&] { QCOMPARE(sheet.handlerRuns("cmbKnid_click"), 0); },
             {"frmSheet has no handler named cmbKnid_click."}},
            {"handlers bound to a misspelt control, to one of another kind, to a missing entry",
             [&] { f.windows.show("frmMisnamed"); },
             {"frmMisnamed has no control named cmbKnid.",
              "frmMisnamed: the handler txtFirst_click expects txtFirst to be a QComboBox.",
              "frmMisnamed has no menu entry named mnuNone."}},
            {"a misspelt container",
             [&] { f.windows.show("frmStray"); },
             {"frmStray: the container frmBxo of txtInside is not a frame of the window."}},
            {"a container that is no frame",
             [&] { f.windows.show("frmNotAFrame"); },
             {"frmNotAFrame: the container txtHolder of txtInside is not a frame of the window."}},
            {"two controls with one name",
             [&] { f.windows.show("frmTwice"); },
             {"frmTwice has two controls named txtSame."}},
        };
        QStringList wrong;
        for (const Case& c : cases) {
            f.names.reports.clear();
            c.act();
            if (f.names.reports != c.reports)
                wrong << QStringLiteral("%1: reported \"%2\"").arg(c.what, f.names.reports.join("\" \""));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // A misspelt container leaves its control on the window rather than nowhere.
        QCOMPARE(f.windows.get("frmStray").control("txtInside")->parentWidget(),
                 f.windows.get("frmStray").surface());
    }

    void twoWindowsWithOneNameAreReported() {
        test::NameErrors names;
        names.failTest = false;
        Windows twice({windowEntry(plainDesign), windowEntry(toolDesign), windowEntry(plainDesign)},
                      "frmPlain");
        QCOMPARE(names.reports, QStringList({"Two windows of the catalogue are named frmPlain."}));
        names.reports.clear();
        Windows noMain({windowEntry(plainDesign)}, "mdiMian");
        QCOMPARE(names.reports, QStringList({"There is no window named mdiMian to hold the child windows."}));
    }

    // Without a hook, a release build logs the slip and carries on; a debug build stops at an assertion.
    void anUnknownNameIsAWarningInReleaseBuilds() {
#ifndef QT_NO_DEBUG
        QSKIP("a debug build stops at an assertion instead");
#else
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        NameErrorHook hook = setNameErrorHook(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "frmSheet has no control named txtInsdie.");
        sheet.setText("txtInsdie", "x");
        setNameErrorHook(std::move(hook));
        QCOMPARE(sheet.text(txtFirst), QString("start"));
        QVERIFY(f.names.reports.isEmpty());
#endif
    }

    void singleInstanceAndReloadAfterClose() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        sheet.kept = 7;
        sheet.control(txtFirst)->setText("typed");
        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 1);
        QCOMPARE(sheet.text(txtFirst), QString("typed"));
        QCOMPARE(f.area()->subWindowList().size(), 1);

        sheet.close();
        QVERIFY(!sheet.isLoaded());
        test::settle();
        QCOMPARE(f.area()->subWindowList().size(), 0);

        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 2);
        QCOMPARE(sheet.kept, 7);
        QCOMPARE(sheet.text(txtFirst), QString("start"));
        QCOMPARE(sheet.control(cmbKind)->count(), 2);
    }

    void releasedInstanceStartsAgainFromZero() {
        Fixture f;
        auto* sheet = &f.windows.show<SheetForm>("frmSheet");
        sheet->kept = 3;
        f.windows.release("frmSheet");
        test::settle();
        QVERIFY(!f.windows.find("frmSheet"));
        QCOMPARE(f.windows.show<SheetForm>("frmSheet").kept, 0);
    }

    void childMenusStandInTheMainMenuBar() {
        Fixture f;
        f.windows.show("mdiMain");
        QCOMPARE(f.barCaptions(), QStringList({"&File", "&Tool"}));
        f.windows.show("frmSheet");
        QCOMPARE(f.barCaptions(), QStringList({"&Own", "O&ther"}));
        f.windows.show("frmPlain");
        QCOMPARE(f.barCaptions(), QStringList({"&File", "&Tool"}));
        f.windows.show("frmSheet");
        QCOMPARE(f.barCaptions(), QStringList({"&Own", "O&ther"}));
        // Losing the focus to another program changes nothing.
        emit f.area()->subWindowActivated(nullptr);
        QCOMPARE(f.barCaptions(), QStringList({"&Own", "O&ther"}));
        f.windows.get("frmSheet").close();
        test::settle();
        QCOMPARE(f.barCaptions(), QStringList({"&File", "&Tool"}));
        f.windows.get("frmPlain").close();
        test::settle();
        QCOMPARE(f.barCaptions(), QStringList({"&File", "&Tool"}));
        // The main menu still works after all the swapping.
        f.menuBar()->actions().at(1)->trigger();
        QVERIFY(f.windows.isLoaded("frmTool"));
    }

    void menuEntriesShowTheirWindowsAndChildMenusWork() {
        Fixture f;
        f.windows.show("mdiMain");
        auto* sheetEntry = f.windows.get("mdiMain").menuAction("mnuSheet");
        QVERIFY(sheetEntry);
        sheetEntry->trigger();
        QVERIFY(f.windows.isLoaded("frmSheet"));
        f.windows.get("frmSheet").menuAction("mnuOwn")->trigger();
        QVERIFY(f.windows.isLoaded("frmTool"));
        QVERIFY(f.windows.get("mdiMain").menuAction("mnuSep")->isSeparator());
    }

    void closingTheMainWindowClosesChildrenAndKeepsTopLevels() {
        Fixture f;
        f.windows.show("frmSheet");
        f.windows.show("frmPlain");
        f.windows.show("frmTool");
        f.windows.get("mdiMain").close();
        test::settle();
        QCOMPARE(f.windows.loadedWindows(), QStringList({"frmTool"}));
        QCOMPARE(f.ends, 0);
        // A child shown now brings the main window back, maximized.
        f.windows.show("frmSheet");
        QVERIFY(f.windows.isLoaded("mdiMain"));
        QVERIFY(f.windows.get("mdiMain").window()->isMaximized());
        f.windows.get("mdiMain").close();
        f.windows.get("frmTool").close();
        test::settle();
        QCOMPARE(f.ends, 1);
    }

    void fixedBorderWindowHasItsDesignClientSize() {
        Fixture f;
        Form& tool = f.windows.show("frmTool");
        QCOMPARE(tool.surface()->size(), QSize(200, 100));
        QVERIFY(!tool.window()->isMaximized());
        QCOMPARE(tool.window()->minimumSize(), tool.window()->maximumSize());
    }

    void inputsWithoutANameTableAreNamedFromWhatTheWindowShows_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("label to the left") << "txtLang"
                                           << "Languages LVL";
        QTest::newRow("frame caption") << "txtRoll"
                                       << "Stats Roll";
        QTest::newRow("stray combo box") << "cmbStray"
                                         << "Stray";
        QTest::newRow("stray text box") << "txtLone"
                                        << "Lone";
    }
    void inputsWithoutANameTableAreNamedFromWhatTheWindowShows() {
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        Fixture f;
        Form& guess = f.windows.show("frmGuess");
        QCOMPARE(guess.control(control.toLatin1().constData())->accessibleName(), spoken);
    }

    void restoredChildTakesItsDesignClientSize() {
        Fixture f;
        Form& plain = f.windows.show("frmPlain");
        QVERIFY(plain.window()->isMaximized());
        plain.subWindow()->showNormal();
        QCOMPARE(plain.surface()->size(), QSize(312, 206));
    }
};

QTEST_MAIN(FrameworkTest)
#include "tst_framework.moc"
