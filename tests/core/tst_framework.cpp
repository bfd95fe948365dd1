// The window framework on a small catalogue of its own: building, showing, closing, menus.

#include "core/combos.h"
#include "core/form.h"
#include "core/mdiframe.h"
#include "core/numbertext.h"
#include "core/windows.h"
#include "testplatform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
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
constexpr WindowDesign mainDesign{"mdiMain",
                              "Main",
                              WindowKind::Main,
                              Border::Sizable,
                              OpenState::Maximized,
                              StartPosition::CenterScreen,
                              4680,
                              3090,
                              {},
                              mainMenus};

constexpr ControlDesign sheetControls[] = {
    {"frmBox", Frame, "Box", 600, 600, 3000, 1500, 0},
    {"lblName", Label, "Name", 120, 240, 600, 195, 1, "frmBox"},
    {"txtSecond", TextBox, "", 120, 600, 1500, 285, 5, "frmBox"},
    {"txtFirst", TextBox, "start", 15, 30, 1500, 285, 3},
    {"cmbKind", ComboBox, "Kind", 1800, 30, 1500, 315, 4},
    {"cmbSorted", ComboBox, "", 1800, 400, 1500, 315, 6, nullptr, {}, Style::Sorted},
};
constexpr MenuDesign sheetMenus[] = {{"mnuOwn", "&Own", 0, "frmTool"}, {"mnuOther", "O&ther", 0}};
constexpr WindowDesign sheetDesign{"frmSheet",
                               "Sheet",
                               WindowKind::Child,
                               Border::Sizable,
                               OpenState::Maximized,
                               StartPosition::PlacedByMain,
                               4500,
                               3000,
                               sheetControls,
                               sheetMenus};

constexpr WindowDesign plainDesign{"frmPlain",
                               "Plain",
                               WindowKind::Child,
                               Border::Sizable,
                               OpenState::Maximized,
                               StartPosition::PlacedByMain,
                               4680,
                               3090};
constexpr WindowDesign toolDesign{"frmTool",
                              "Tool",
                              WindowKind::TopLevel,
                              Border::FixedSingle,
                              OpenState::Normal,
                              StartPosition::CenterScreen,
                              3000,
                              1500};

// A sheet that keeps a value of its own and reports what its handlers saw.
class SheetForm : public Form {
public:
    SheetForm() : Form(sheetDesign) {}
    int kept = 0;
    int loads = 0;
    QStringList picks;

protected:
    void Form_Load() override {
        ++loads;
        appendItems(control<QComboBox>("cmbKind"), {"Warrior", "Rogue"});
        appendItems(control<QComboBox>("cmbSorted"), {"pear", "Apple", "fig"});
    }
    void connectHandlers() override {
        on<QComboBox>("cmbKind", &QComboBox::activated, [this] { picks << text("cmbKind"); });
        on<QLineEdit>("txtFirst", &QLineEdit::returnPressed, [this] { toInt16(text("txtFirst")); });
    }
};

struct Fixture {
    test::TestPlatform platform;
    Platform* previous = setPlatform(&platform);
    int ends = 0;
    Windows windows{{
                        {"mdiMain", [] { return static_cast<Form*>(new MdiFrame(mainDesign)); }},
                        {"frmSheet", [] { return static_cast<Form*>(new SheetForm); }},
                        {"frmPlain", [] { return new Form(plainDesign); }},
                        {"frmTool", [] { return new Form(toolDesign); }},
                    },
                    "mdiMain"};
    Fixture() {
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
        QCOMPARE(sheet.text("txtFirst"), QString("start"));
    }

    void tabOrderFollowsTabIndexesAndFocusStartsAtTheLowest() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        QWidget* first = sheet.control("txtFirst");
        QCOMPARE(first->nextInFocusChain(), sheet.control("cmbKind"));
        // The combo's line edit is inside it; the next control by tab index is txtSecond.
        QCOMPARE(sheet.control("cmbKind")->nextInFocusChain()->parentWidget() == sheet.control("cmbKind")
                     ? sheet.control("cmbKind")->nextInFocusChain()->nextInFocusChain()
                     : sheet.control("cmbKind")->nextInFocusChain(),
                 sheet.control("txtSecond"));
        QCOMPARE(sheet.control("lblName")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(sheet.control("frmBox")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(sheet.surface()->focusWidget(), first);
    }

    void combosKeepTheirTextAndSelectNothingWhenFilled() {
        Fixture f;
        Form& sheet = f.windows.show("frmSheet");
        auto* kind = sheet.control<QComboBox>("cmbKind");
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
        auto* kind = sheet.control<QComboBox>("cmbKind");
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
        auto* first = sheet.control<QLineEdit>("txtFirst");
        first->setText("abc");
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].caption, QString("quelGen"));
        QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Warning);
        QVERIFY(f.platform.messages[0].text.contains("abc"));
        QVERIFY(sheet.isLoaded());
    }

    void singleInstanceAndReloadAfterClose() {
        Fixture f;
        auto& sheet = f.windows.show<SheetForm>("frmSheet");
        sheet.kept = 7;
        sheet.control<QLineEdit>("txtFirst")->setText("typed");
        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 1);
        QCOMPARE(sheet.text("txtFirst"), QString("typed"));
        QCOMPARE(f.area()->subWindowList().size(), 1);

        sheet.close();
        QVERIFY(!sheet.isLoaded());
        test::settle();
        QCOMPARE(f.area()->subWindowList().size(), 0);

        QCOMPARE(&f.windows.show("frmSheet"), static_cast<Form*>(&sheet));
        QCOMPARE(sheet.loads, 2);
        QCOMPARE(sheet.kept, 7);
        QCOMPARE(sheet.text("txtFirst"), QString("start"));
        QCOMPARE(sheet.control<QComboBox>("cmbKind")->count(), 2);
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
