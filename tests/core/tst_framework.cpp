// The window framework on a small catalogue of its own: building, showing, closing, menus.

#include "core/combos.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/mdiframe.h"
#include "core/rules/numbertext.h"
#include "core/windows.h"
#include "support/uihelpers.h"
#include "testplatform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace qg;
using namespace qg::test;

namespace {

using enum ControlKind;

// The number is the depth: 0 stands in the menu bar, 1 belongs to the nearest 0 above it, so the
// bar shows just &File and &Tool. A caption of "-" makes a separator, and the last name is the
// window the entry shows. Moving a row changes its parent.
constexpr MenuDesign mainMenus[] = {
    {"mnuFile", "&File", 0},
    {"mnuSheet", "&Sheet", 1, "frmSheet"},
    {"mnuSep", "-", 1},
    {"mnuPlain", "&Plain", 1, "frmPlain"},
    {"mnuTool", "&Tool", 0, "frmTool"},
};
constexpr WindowDesign mainDesign = mainWindow("mdiMain", "Main", 4680, 3090, {.menus = mainMenus});

// The four numbers after the caption are left, top, width and height in twips, 15 to the pixel,
// and the next is the tab index. A name after that is the containing frame, from whose corner the
// position is then measured. The rows are deliberately out of tab order: txtSecond (5) comes
// before txtFirst (3) and cmbKind (4).
constexpr ControlDesign sheetControls[] = {
    {"frmBox", Frame, "Box", 600, 600, 3000, 1500, 0},
    {"lblName", Label, "Name", 120, 240, 600, 195, 1, "frmBox"},
    {"txtSecond", TextBox, "", 120, 600, 1500, 285, 5, "frmBox"},
    {"txtFirst", TextBox, "start", 15, 30, 1500, 285, 3},
    {"cmbKind", ComboBox, "Kind", 1800, 30, 1500, 315, 4},
    {"cmbSorted", ComboBox, "", 1800, 400, 1500, 315, 6, nullptr, {}, Style::Sorted},
};
// Both entries have depth 0, so they stand in the bar themselves and take the place of the main
// window's &File and &Tool while the sheet is the active child.
constexpr MenuDesign sheetMenus[] = {{"mnuOwn", "&Own", 0, "frmTool"}, {"mnuOther", "O&ther", 0}};
constexpr WindowDesign sheetDesign =
    childWindow("frmSheet", "Sheet", 4500, 3000, {.controls = sheetControls, .menus = sheetMenus});

constexpr WindowDesign plainDesign = childWindow("frmPlain", "Plain", 4680, 3090);
constexpr WindowDesign toolDesign = topLevel("frmTool", "Tool", Border::FixedSingle, OpenState::Normal,
                                             StartPosition::CenterScreen, 3000, 1500);

// Ties each control's design name to the widget class expected for it. Loading a window looks the
// names up and checks the classes, so a name here must match a row of sheetControls exactly.
struct SheetView : FormView {
    ControlRef<QComboBox> cmbKind{this, "cmbKind"}, cmbSorted{this, "cmbSorted"};
    ControlRef<QLineEdit> txtFirst{this, "txtFirst"};
};
// A constant view that is never bound to a window. The tests use its entries as typed names, as in
// control(sheet, frmSheet.txtFirst), which finds the control in the sheet passed along. The
// pointers of a loaded sheet are in SheetForm::ui.
constexpr SheetView frmSheet;

// A sheet that keeps a value of its own and notes what its handlers saw.
class SheetForm : public Form {
    Q_OBJECT
public:
    // The base is constructed before the member ui, so Form receives a reference to a view that
    // does not exist yet. The view gets its pointers later, when the window loads.
    SheetForm() : Form(sheetDesign, ui) {}
    static const WindowDesign& formDesign() { return sheetDesign; }
    // Belongs to the form object rather than to its widgets, so it outlasts close() and a reload,
    // and goes back to 0 when the instance is released and a new one is made.
    int kept = 0;
    int loads = 0;
    int clicks = 0;
    QStringList picks;
    SheetView ui;

protected:
    // Runs on each load, because closing destroys the controls and their connections with them.
    // The guarded wrapper turns an error that stops a handler into a message box, so the program
    // carries on.
    void connectHandlers() override {
        connect(picker(ui.cmbKind), &ComboBox::picked, this, guarded(this, &SheetForm::cmbKind_click));
        connect(ui.txtFirst, &QLineEdit::returnPressed, this, guarded(this, &SheetForm::txtFirst_Return));
    }
    void Form_Load() override {
        ++loads;
        // Each load starts with fresh, empty combos, so appending gives two entries here every
        // time and not four after a reload. Index 0 is Warrior and index 1 is Rogue, which the
        // tests that pick by index rely on.
        appendItems(ui.cmbKind, {"Warrior", "Rogue"});
        appendItems(ui.cmbSorted, {"pear", "Apple", "fig"});
    }
    void Form_Click() override { ++clicks; }

private:
    void cmbKind_click() { picks << ui.cmbKind->currentText(); }
    // The number is dropped because the tests want the failure: a text such as "abc" cannot be
    // converted, and the resulting error is what guarded reports.
    void txtFirst_Return() { toInt16(ui.txtFirst->text()); }
};

// A window whose own mouse handlers note their runs.
class MouseForm : public Form {
    Q_OBJECT
public:
    // Declared here and defined further down, because the design it passes on is built from a
    // table that follows this class.
    MouseForm();
    static const WindowDesign& formDesign();
    int clicks = 0;
    int moves = 0;

protected:
    void Form_Click() override { ++clicks; }
    void Form_MouseMove() override { ++moves; }
};

// A plain top-level window around controls that carry a naming slip.
constexpr WindowDesign slipWindow(const char* name, const char* caption,
                                  std::span<const ControlDesign> controls) {
    // The span does not own its rows, so the array passed in has to live as long as the design
    // made from it. The tables used here are constants at namespace scope and last for the whole
    // run.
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
    Q_OBJECT
public:
    MisnamedForm() : Form(misnamedDesign, ui) {}
    static const WindowDesign& formDesign() { return misnamedDesign; }
    // Stays false when the view fails its check, which shows that the check comes before the
    // handlers are connected.
    bool connected = false;
    // Entries whose rows are missing or of another kind: caught when the window loads.
    struct View : FormView {
        // Two different slips in one view: cmbKnid matches no row, and txtFirst matches a row that
        // is a text box, not a combo box. One load has to report both instead of stopping at the
        // first.
        ControlRef<QComboBox> cmbKnid{this, "cmbKnid"}, txtFirst{this, "txtFirst"};
        ControlRef<QComboBox> cmbKind{this, "cmbKind"};
    } ui;

protected:
    void connectHandlers() override { connected = true; }
};

// The container is spelled frmBxo while the frame is frmBox. The slip is reported and the text box
// lands on the window itself.
constexpr ControlDesign strayControls[] = {
    {"frmBox", Frame, "Box", 30, 30, 3000, 1500, 0},
    {"txtInside", TextBox, "", 120, 240, 1500, 285, 1, "frmBxo"},
};
constexpr WindowDesign strayDesign = slipWindow("frmStray", "Stray", strayControls);

// Here the container's name does exist, but it belongs to a text box. It is reported with the same
// wording as a container that is missing.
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
MouseForm::MouseForm() : Form(mouseDesign) {}
const WindowDesign& MouseForm::formDesign() {
    return mouseDesign;
}

// A window that notes the keys its window hands it and its unloads.
class KeyForm : public Form {
    Q_OBJECT
public:
    // Takes its design as an argument so that one class can serve both as a child window and as a
    // top-level window, which lets the key test run the same steps on each.
    explicit KeyForm(const WindowDesign& design) : Form(design) {}
    QList<int> keys;
    int unloads = 0;

protected:
    void Form_KeyPress(QKeyEvent* event) override { keys << event->key(); }
    void Form_Unload() override { ++unloads; }
};
constexpr WindowDesign keyChildDesign = childWindow("frmKeyChild", "Key child", 3000, 1500);
constexpr WindowDesign keyToolDesign = topLevel("frmKeyTool", "Key tool", Border::FixedSingle,
                                                OpenState::Normal, StartPosition::CenterScreen, 3000, 1500);

// Refuses every close its widget is asked for.
class RefuseClose : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        // A close event starts out accepted, so returning true alone would stop its delivery and
        // still let the window close. Ignoring it is what tells the sender that the close was
        // refused.
        event->ignore();
        return true;
    }
};

// Written qg::Frame because a plain Frame means the control kind in this namespace. Its name must
// equal that of the frame row in guessControls for .in(fraStats) to find the container.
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
    test::StandIns standIns;
    int ends = 0;
    // A form class of its own goes in through windowEntry<T>() or a factory, while
    // windowEntry(design) serves windows without one. The name after the list picks the entry that
    // holds the child windows. Entries are found by name, so each design may appear once.
    Windows windows{{
                        {&mainDesign, [] { return std::unique_ptr<Form>(new MdiFrame(mainDesign)); }},
                        windowEntry<SheetForm>(),
                        windowEntry(plainDesign),
                        windowEntry(toolDesign),
                        windowEntry<MisnamedForm>(),
                        windowEntry(strayDesign),
                        windowEntry(notAFrameDesign),
                        windowEntry(twiceDesign),
                        windowEntry<MouseForm>(),
                        windowEntry(guessDesign),
                        {&keyChildDesign, [] { return std::unique_ptr<Form>(new KeyForm(keyChildDesign)); }},
                        {&keyToolDesign, [] { return std::unique_ptr<Form>(new KeyForm(keyToolDesign)); }},
                    },
                    "mdiMain"};
    Fixture() {
        // Message boxes are captioned with the application's name.
        QCoreApplication::setApplicationName(QStringLiteral("quelGen"));
        // From here on a name slip that the test has not announced with expectNameSlip fails it.
        test::failOnNameSlips();
        QObject::connect(&windows, &Windows::lastWindowClosed, [this] { ++ends; });
    }

    // The main window must be loaded when this is called, since a closed form has no window. The
    // cast is unchecked and relies on mdiMain being built as a QMainWindow.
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

// Nearly every test builds its own Fixture, so windows, counters and recorded messages do not
// carry over from one test to the next. Where a test closes a window, test::settle() lets the
// pending deletion of its widgets happen before the result is checked.
class FrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void buildsControlsInTwipsInsideTheirContainers() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* second = control<QLineEdit>(sheet, "txtSecond");
        QVERIFY(second);
        QCOMPARE(second->parentWidget()->objectName(), QString("frmBox"));
        // Twips divided by 15: 120, 600, 1500 and 285 become 8, 40, 100 and 19. The position is
        // relative to frmBox, not to the window.
        QCOMPARE(second->geometry(), QRect(8, 40, 100, 19));
        QCOMPARE(control(sheet, "frmBox")->geometry(), QRect(40, 40, 200, 100));
        QCOMPARE(sheet.window()->objectName(), QString("frmSheet"));
        QCOMPARE(sheet.window()->windowTitle(), QString("Sheet"));
        QCOMPARE(text(sheet, frmSheet.txtFirst), QString("start"));
    }

    void tabOrderFollowsTabIndexesAndFocusStartsAtTheLowest() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        QWidget* first = control(sheet, frmSheet.txtFirst);
        // Tab index 3 is followed by 4, although the design lists two other controls before
        // txtFirst.
        QCOMPARE(first->nextInFocusChain(), control(sheet, frmSheet.cmbKind));
        // The combo's line edit is inside it; the next control by tab index is txtSecond.
        QCOMPARE(control(sheet, frmSheet.cmbKind)->nextInFocusChain()->parentWidget() ==
                         control(sheet, frmSheet.cmbKind)
                     ? control(sheet, frmSheet.cmbKind)->nextInFocusChain()->nextInFocusChain()
                     : control(sheet, frmSheet.cmbKind)->nextInFocusChain(),
                 control(sheet, "txtSecond"));
        // The frame and the label hold the lowest indexes, 0 and 1, but take no focus. That leaves
        // txtFirst with index 3 as the place where the focus starts.
        QCOMPARE(control(sheet, "lblName")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control(sheet, "frmBox")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(sheet.surface()->focusWidget(), first);
    }

    void combosKeepTheirTextAndSelectNothingWhenFilled() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* kind = control(sheet, frmSheet.cmbKind);
        QCOMPARE(kind->count(), 2);
        // A plain QComboBox makes its first entry current when it is filled from empty. Here
        // nothing is selected and the design's caption "Kind" stays in the field.
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->currentText(), QString("Kind"));
        // By default an editable QComboBox adds typed text to its list on Return and completes it
        // while typing. Both have to be off for the field to keep just what was typed.
        QCOMPARE(kind->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!kind->completer());
        auto* sorted = control<QComboBox>(sheet, "cmbSorted");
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
        auto* kind = control(sheet, frmSheet.cmbKind);
        kind->setFocus();
        // The field still shows "Kind", so without the selection the typed letters would join that
        // text instead of replacing it.
        kind->lineEdit()->selectAll();
        QTest::keyClicks(kind, "Warrior");
        QTest::keyClick(kind, Qt::Key_Return);
        // "Warrior" is also an entry of the list, so this covers typed text that matches a row and
        // is confirmed with Return: still no pick, and the list keeps its two entries.
        QVERIFY(sheet.picks.isEmpty());
        QCOMPARE(kind->count(), 2);
        selectEntry(kind, 1);
        QCOMPARE(sheet.picks, QStringList({"Rogue"}));
    }

    void aRunErrorIsReportedAndTheProgramCarriesOn() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* first = control(sheet, frmSheet.txtFirst);
        first->setText("abc");
        // Return runs txtFirst_Return, the conversion of "abc" fails, and the guarded wrapper
        // hands the error to the recorded prompts in place of a real message box.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(f.standIns.prompts.messages.size(), 1);
        QCOMPARE(f.standIns.prompts.messages[0].caption, QString("quelGen"));
        QCOMPARE(f.standIns.prompts.messages[0].icon, Prompts::Icon::Warning);
        QVERIFY(f.standIns.prompts.messages[0].text.contains("abc"));
        QVERIFY(sheet.isLoaded());
    }

    void handlersAnswerPicksNotTypingAndEachLoadConnectsAfresh() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        QCOMPARE(sheet.loads, 1);
        auto* kind = control(sheet, frmSheet.cmbKind);
        selectEntry(kind, 1);
        QCOMPARE(sheet.picks, QStringList({"Rogue"}));
        // Text typed into the field is no pick.
        kind->setFocus();
        QTest::keyClicks(kind, "Warrior");
        QCOMPARE(sheet.picks, QStringList({"Rogue"}));
        // A run stopped by an error is reported once.
        control(sheet, frmSheet.txtFirst)->setText("abc");
        QTest::keyClick(control(sheet, frmSheet.txtFirst), Qt::Key_Return);
        QCOMPARE(f.standIns.prompts.messages.size(), 1);

        // The controls of the next load answer once each.
        sheet.close();
        // Lets the closed window's widgets go before the next load builds new ones under the same
        // names.
        test::settle();
        f.windows.show("frmSheet");
        QCOMPARE(sheet.loads, 2);
        selectEntry(control(sheet, frmSheet.cmbKind), 0);
        // Index 0 is Warrior. A handler connected twice, or one left over from the first load,
        // would have added it more than once.
        QCOMPARE(sheet.picks, QStringList({"Rogue", "Warrior"}));
        control(sheet, frmSheet.txtFirst)->setText("abc");
        QTest::keyClick(control(sheet, frmSheet.txtFirst), Qt::Key_Return);
        QCOMPARE(f.standIns.prompts.messages.size(), 2);
        QCOMPARE(sheet.clicks, 0);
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
        auto& form = f.windows.show<MouseForm>("frmMouse");
        QWidget* c = control(form, qPrintable(name));
        QVERIFY(c);
        // Without tracking, Qt sends move events only while a button is held. Both the control and
        // the window below need it, or the check that form.moves stays 0 would prove nothing.
        form.surface()->setMouseTracking(true);
        c->setMouseTracking(true);
        // The spies name their signals as strings because c is a plain QWidget pointer that stands
        // for four different classes in turn.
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
        // The move may arrive through the event loop some time after the call, hence the waiting
        // check.
        QTRY_VERIFY(moves.count() > 0);
        QCOMPARE(form.clicks, 0);
        QCOMPARE(form.moves, 0);

        // The bare window takes them.
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, QPoint(2900 / 15, 2300 / 15));
        QCOMPARE(form.clicks, 1);
    }

    // The view points at the controls of the current load, and at nothing while the window is closed.
    void theViewIsBoundOnEachLoadAndClearedOnClose() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        const QWidget* surface = sheet.surface();
        QCOMPARE(sheet.ui.cmbKind.get(), surface->findChild<QComboBox*>("cmbKind"));
        QCOMPARE(sheet.ui.cmbSorted.get(), surface->findChild<QComboBox*>("cmbSorted"));
        QCOMPARE(sheet.ui.txtFirst.get(), surface->findChild<QLineEdit*>("txtFirst"));
        // A QPointer turns null when its widget is destroyed, so it can tell the deletion apart
        // from the mere clearing of the view.
        QPointer<QLineEdit> first = sheet.ui.txtFirst.get();
        QVERIFY(first);

        sheet.close();
        // The view is cleared as soon as close() returns, while the widgets themselves may last
        // until settle() has run.
        QCOMPARE(sheet.ui.cmbKind.get(), nullptr);
        QCOMPARE(sheet.ui.cmbSorted.get(), nullptr);
        QCOMPARE(sheet.ui.txtFirst.get(), nullptr);
        test::settle();
        QVERIFY(!first);

        f.windows.show("frmSheet");
        QCOMPARE(sheet.ui.txtFirst.get(), sheet.surface()->findChild<QLineEdit*>("txtFirst"));
        // The comparison above would also hold if both sides were null, so the pointer is checked
        // on its own.
        QVERIFY(sheet.ui.txtFirst.get());
    }

    // A view entry the design lacks or has as another kind keeps the window closed: no handler is
    // connected, no load handler runs, and nothing of it stays on screen.
    void aViewThatDisagreesWithItsDesignOpensNothing() {
        Fixture f;
        QSignalSpy loaded(&f.windows, &Windows::windowLoaded);
        test::expectNameSlip("frmMisnamed has no control named cmbKnid.");
        test::expectNameSlip("frmMisnamed: the control txtFirst is not a QComboBox.");
        // A failed load does not throw: show() still returns the form, left unloaded and without a
        // window. A name missing from the catalogue is different and raises RunError.
        auto& misnamed = f.windows.show<MisnamedForm>("frmMisnamed");
        QVERIFY(!misnamed.isLoaded());
        QVERIFY(!misnamed.window());
        QVERIFY(!misnamed.connected);
        QCOMPARE(misnamed.ui.cmbKind.get(), nullptr); // the entry that did match is cleared with the rest
        QCOMPARE(loaded.count(), 0);
        test::settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(top->objectName() != "frmMisnamed", "a window of the failed load stays");
        // The slip is reported again on the next try, not remembered as open.
        test::expectNameSlip("frmMisnamed has no control named cmbKnid.");
        test::expectNameSlip("frmMisnamed: the control txtFirst is not a QComboBox.");
        f.windows.show("frmMisnamed");
        QVERIFY(!misnamed.isLoaded());
    }

    // Each slip is reported once, naming the window and the name it could not find.
    void unknownNamesAreReported() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        struct Case {
            const char* what;
            std::function<void()> act;
            QStringList reports;
        };
        // The cases share one Fixture and run in order. The frmStray window opened by one of them
        // has to stay open, because the check after the loop looks inside it.
        const Case cases[] = {
            {"known names", [&] { QVERIFY(test::menuEntry(sheet, "mnuOther")); }, {}},
            {"a misspelt menu entry",
             [&] { QVERIFY(!test::menuEntry(sheet, "mnuOwm")); },
             {"frmSheet has no menu entry named mnuOwm."}},
            {"the main window's entry asked of the sheet",
             [&] { QVERIFY(!test::menuEntry(sheet, "mnuPlain")); },
             {"frmSheet has no menu entry named mnuPlain."}},
            {"showing a misspelt window",
             [&] { QVERIFY_THROWS_EXCEPTION(RunError, f.windows.show("frmShet")); },
             {"There is no window named frmShet."}},
            {"getting a misspelt window",
             [&] { QVERIFY_THROWS_EXCEPTION(RunError, f.windows.get("frmTol")); },
             {"There is no window named frmTol."}},
            {"a view entry the design lacks, and one of another kind",
             [&] { f.windows.show("frmMisnamed"); },
             {"frmMisnamed has no control named cmbKnid.",
              "frmMisnamed: the control txtFirst is not a QComboBox."}},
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
        // A report missing fails the test naming it; one too many fails it at once.
        for (const Case& c : cases) {
            // Expectations go in before the act, since a slip that nobody announced fails the test
            // the moment it is reported.
            for (const QString& report : c.reports)
                test::expectNameSlip(report);
            c.act();
        }
        // A misspelt container leaves its control on the window rather than nowhere.
        QCOMPARE(control(f.windows.get("frmStray"), "txtInside")->parentWidget(),
                 f.windows.get("frmStray").surface());
    }

    void twoWindowsWithOneNameAreReported() {
        // This test has no Fixture, whose constructor would otherwise switch this on. Both slips
        // come from constructing Windows, so each expectation stands ahead of its constructor and
        // no window needs to be shown.
        test::failOnNameSlips();
        test::expectNameSlip("Two windows of the catalogue are named frmPlain.");
        Windows twice({windowEntry(plainDesign), windowEntry(toolDesign), windowEntry(plainDesign)},
                      "frmPlain");
        test::expectNameSlip("There is no window named mdiMian to hold the child windows.");
        Windows noMain({windowEntry(plainDesign)}, "mdiMian");
    }

    // A slip is logged as a warning, in every build type, and the program carries on.
    void anUnknownNameIsAWarning() {
        Fixture f;
        // Checks the logged text itself, with its "Name slip: " prefix, rather than going through
        // expectNameSlip. QTest also fails the test if an ignored message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Name slip: frmMisnamed has no control named cmbKnid.");
        QTest::ignoreMessage(QtWarningMsg,
                             "Name slip: frmMisnamed: the control txtFirst is not a QComboBox.");
        auto& misnamed = f.windows.show<MisnamedForm>("frmMisnamed");
        QVERIFY(!misnamed.isLoaded());
        QVERIFY(!misnamed.connected);
        QCOMPARE(text(f.windows.show("frmSheet"), frmSheet.txtFirst), QString("start"));
    }

    void singleInstanceAndReloadAfterClose() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        sheet.kept = 7;
        control(sheet, frmSheet.txtFirst)->setText("typed");
        // Showing a window that is already open gives back the same form without loading it again:
        // the load count stays 1, the typed text survives and there is still one subwindow.
        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 1);
        QCOMPARE(text(sheet, frmSheet.txtFirst), QString("typed"));
        QCOMPARE(f.area()->subWindowList().size(), 1);

        sheet.close();
        QVERIFY(!sheet.isLoaded());
        test::settle();
        QCOMPARE(f.area()->subWindowList().size(), 0);

        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 2);
        // The form object outlived its widgets, so its own value is kept while the text box is
        // back at the design's "start".
        QCOMPARE(sheet.kept, 7);
        QCOMPARE(text(sheet, frmSheet.txtFirst), QString("start"));
        QCOMPARE(control(sheet, frmSheet.cmbKind)->count(), 2);
    }

    void releasedInstanceStartsAgainFromZero() {
        Fixture f;
        auto* sheet = &f.windows.show<SheetForm>("frmSheet");
        sheet->kept = 3;
        // The instance is given up here, so the sheet pointer must not be used after this line.
        // Closing alone would have kept the object and its value of 3.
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
        // frmPlain has no menus of its own, so the main window's entries come back while it is the
        // active child.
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
        auto* sheetEntry = test::menuEntry(f.windows.get("mdiMain"), "mnuSheet");
        QVERIFY(sheetEntry);
        sheetEntry->trigger();
        QVERIFY(f.windows.isLoaded("frmSheet"));
        test::menuEntry(f.windows.get("frmSheet"), "mnuOwn")->trigger();
        QVERIFY(f.windows.isLoaded("frmTool"));
        QVERIFY(test::menuEntry(f.windows.get("mdiMain"), "mnuSep")->isSeparator());
    }

    void closingTheMainWindowClosesChildrenAndKeepsTopLevels() {
        Fixture f;
        f.windows.show("frmSheet");
        f.windows.show("frmPlain");
        f.windows.show("frmTool");
        // The main window was never shown by name; showing a child had already loaded it.
        f.windows.get("mdiMain").close();
        test::settle();
        QCOMPARE(f.windows.loadedWindows(), QStringList({"frmTool"}));
        // frmTool is still open, so the last window has not been closed. The count reaches 1
        // further down, once the main window and frmTool are both gone.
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

    // As Qt's MDI example closes: the children first, and the main window stays open while one of
    // them does. The child that refused ran its unload handler and stays loaded.
    void aChildThatStaysOpenKeepsTheMainWindowOpen() {
        Fixture f;
        auto& refusing = f.windows.show<KeyForm>("frmKeyChild");
        f.windows.show("frmPlain");
        RefuseClose refuse;
        // The filter sits on the form's surface, as that is the widget whose close event has to be
        // refused.
        refusing.surface()->installEventFilter(&refuse);
        f.windows.get("mdiMain").close();
        test::settle();
        // frmPlain did not refuse and is gone, even though the main window stayed open.
        QCOMPARE(f.windows.loadedWindows(), QStringList({"frmKeyChild", "mdiMain"}));
        QCOMPARE(refusing.unloads, 1);
        QVERIFY(refusing.window()->isVisible());
        QCOMPARE(f.ends, 0);

        refusing.surface()->removeEventFilter(&refuse);
        f.windows.get("mdiMain").close();
        test::settle();
        QCOMPARE(f.windows.loadedWindows(), QStringList());
        // The unload handler runs for each attempt: once for the refused close and once more for
        // the one that went through.
        QCOMPARE(refusing.unloads, 2);
        QCOMPARE(f.ends, 1);
    }

    // A key no control takes reaches the window's key handler, in a child window as in a window of
    // its own; once the window is closed, a key still on its way reaches no handler.
    void keysReachTheWindowsKeyHandler_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        for (const char* window : {"frmKeyChild", "frmKeyTool"}) {
            QTest::addRow("%s, Escape", window) << window << int(Qt::Key_Escape);
            QTest::addRow("%s, letter", window) << window << int(Qt::Key_Q);
            QTest::addRow("%s, F2", window) << window << int(Qt::Key_F2);
        }
    }
    void keysReachTheWindowsKeyHandler() {
        QFETCH(QString, window);
        QFETCH(int, key);
        Fixture f;
        auto& form = f.windows.show<KeyForm>(window);
        QTest::keyClick(form.surface(), Qt::Key(key));
        QCOMPARE(form.keys, QList<int>({key}));

        QPointer<QWidget> closed = form.window();
        form.close();
        // There is no settle() here on purpose: the widget must still exist after the close so
        // that a late key can be sent to it.
        QVERIFY(closed);
        QTest::keyClick(closed, Qt::Key(key));
        QCOMPARE(form.keys, QList<int>({key}));
    }

    void fixedBorderWindowHasItsDesignClientSize() {
        Fixture f;
        Form& tool = f.windows.show("frmTool");
        QCOMPARE(tool.surface()->size(), QSize(200, 100));
        QVERIFY(!tool.window()->isMaximized());
        // Equal minimum and maximum sizes are what keep a fixed-border window from being resized.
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
        // The fetched QString named control hides the helper function of the same name, so the
        // call has to be qualified.
        QCOMPARE(test::control(guess, control.toLatin1().constData())->accessibleName(), spoken);
    }

    void restoredChildTakesItsDesignClientSize() {
        Fixture f;
        Form& plain = f.windows.show("frmPlain");
        QVERIFY(plain.window()->isMaximized());
        plain.subWindow()->showNormal();
        // 4680 / 15 and 3090 / 15 give 312 by 206. The design's size applies to the surface, with
        // the title bar and border added around it, and takes effect once the child is no longer
        // maximized.
        QCOMPARE(plain.surface()->size(), QSize(312, 206));
    }
};

// Creates a QApplication before the tests run, which the widgets they build need.
QTEST_MAIN(FrameworkTest)
#include "tst_framework.moc"
