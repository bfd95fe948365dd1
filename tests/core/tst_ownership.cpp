// Who owns what in the window registry: designs that outlive their entries, casts that are checked,
// factories that hand over ownership, one way for a window to count as closed, and registries that
// nest.

#include "app/aboutform.h"
#include "app/catalogue.h"
#include "app/mainform.h"
#include "core/form.h"
#include "core/mdiframe.h"
#include "core/windows.h"
#include "d20/newd20form.h"
#include "setting/newquelform.h"
#include "testplatform.h"

#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <type_traits>

using namespace qg;
using qg::test::expectNameSlip;
using qg::test::Program;

namespace {

constexpr WindowDesign loneDesign = topLevel("frmLone", "Lone", Border::FixedSingle, OpenState::Normal,
                                             StartPosition::CenterScreen, 3000, 2000);

// An entry made from a design of that value category compiles.
template <class D>
concept EntryFrom = requires(D&& design) {
    windowEntry(std::forward<D>(design));
};
static_assert(EntryFrom<const WindowDesign&>, "a named design makes an entry");
static_assert(!EntryFrom<WindowDesign>, "a temporary design would dangle in its entry");
static_assert(!EntryFrom<const WindowDesign>, "a temporary design would dangle in its entry");

// The factory hands the new instance over, so a slip between creating and storing it cannot leak.
static_assert(std::is_same_v<std::invoke_result_t<decltype(WindowEntry::create)>, std::unique_ptr<Form>>);

// A child window that notes each run of its unload handler.
constexpr WindowDesign notedDesign = childWindow("frmNoted", "Noted", 4680, 3090);
class NotedForm : public Form {
    Q_OBJECT
public:
    NotedForm() : Form(notedDesign) {}
    static const WindowDesign& formDesign() { return notedDesign; }
    int unloads = 0;

protected:
    void Form_Unload() override { ++unloads; }
};

// Refuses every close of the window it watches while `refuse` is set.
class CloseRefuser : public QObject {
public:
    bool refuse = true;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close || !refuse)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

class OwnershipTest : public QObject {
    Q_OBJECT
private slots:
    void castToTheWrongWindowClassIsANameSlip_data();
    void castToTheWrongWindowClassIsANameSlip();
    void mainWindowThatHoldsNoChildAreaIsANameSlip();
    void refusedCloseLeavesTheWindowOpen();
    void acceptedCloseReportsOnceEvenAfterTheWidgetsGo();
    void destroyedWindowReportsThatItClosed_data();
    void destroyedWindowReportsThatItClosed();
    void lastWindowDestroyedEndsTheProgram();
    void registriesAreIndependent();
};

void OwnershipTest::castToTheWrongWindowClassIsANameSlip_data() {
    QTest::addColumn<std::function<void(Windows&)>>("slip");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("words"); // the report names the window and both classes
    QTest::newRow("show the about box as the D20 sheet")
        << std::function<void(Windows&)>([](Windows& w) { w.show<NewD20Form>("frmAbout"); }) << "frmAbout"
        << QStringList{"frmAbout", "qg::AboutForm", "qg::NewD20Form"};
    QTest::newRow("get the D20 sheet as the setting sheet")
        << std::function<void(Windows&)>([](Windows& w) { w.get<NewQuelForm>("frmNewD20"); }) << "frmNewD20"
        << QStringList{"frmNewD20", "qg::NewD20Form", "qg::NewQuelForm"};
    QTest::newRow("show a placeholder as the main window")
        << std::function<void(Windows&)>([](Windows& w) { w.show<MdiFrame>("frmWildlife"); }) << "frmWildlife"
        << QStringList{"frmWildlife", "qg::Form", "qg::MdiFrame"};
}

void OwnershipTest::castToTheWrongWindowClassIsANameSlip() {
    QFETCH(std::function<void(Windows&)>, slip);
    QFETCH(QString, window);
    QFETCH(QStringList, words);
    Program p;
    QString allWords;
    for (const QString& word : words)
        allWords += QStringLiteral("(?=.*%1)").arg(QRegularExpression::escape(word));
    expectNameSlip(QRegularExpression(allWords)); // once: a second report fails the test
    QVERIFY_THROWS_EXCEPTION(RunError, slip(p.windows()));
    // A slip opens nothing.
    QVERIFY(!p.windows().isLoaded(window));
    QVERIFY(p.windows().loadedWindows().isEmpty());
}

void OwnershipTest::mainWindowThatHoldsNoChildAreaIsANameSlip() {
    Program p;
    Windows lone({windowEntry(loneDesign)}, QStringLiteral("frmLone"));
    expectNameSlip(QRegularExpression(QStringLiteral("(?=.*frmLone)(?=.*qg::MdiFrame)")));
    QVERIFY_THROWS_EXCEPTION(RunError, lone.mdiArea());
}

void OwnershipTest::refusedCloseLeavesTheWindowOpen() {
    Program p;
    Windows own({windowEntry<MainForm>(), windowEntry<NotedForm>()}, MainWindowName);
    auto& sheet = own.show<NotedForm>("frmNoted");
    QSignalSpy closed(&own, &Windows::windowClosed);
    // A child window closes its contents first and stays when they refuse.
    CloseRefuser refuser;
    sheet.surface()->installEventFilter(&refuser);
    sheet.close();
    QVERIFY(sheet.isLoaded());
    QVERIFY(sheet.window() && sheet.window()->isVisible());
    QCOMPARE(closed.size(), 0);
    QCOMPARE(own.loadedWindows(), QStringList({"frmNoted", "mdiQuellmarMain"}));
    QCOMPARE(sheet.unloads, 1); // the unload handler runs before the refusal

    refuser.refuse = false;
    sheet.close();
    QVERIFY(!sheet.isLoaded());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toString(), QStringLiteral("frmNoted"));
    QCOMPARE(sheet.unloads, 2);
}

void OwnershipTest::acceptedCloseReportsOnceEvenAfterTheWidgetsGo() {
    Program p;
    Form& about = p.windows().show("frmAbout");
    QPointer<QWidget> window = about.window();
    QSignalSpy closed(&p.windows(), &Windows::windowClosed);
    QVERIFY(window->close());
    QVERIFY(!about.isLoaded());
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
    QCOMPARE(closed.size(), 1);
}

void OwnershipTest::destroyedWindowReportsThatItClosed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("child window") << "frmNewD20";
    QTest::newRow("top-level window") << "frmAbout";
}

void OwnershipTest::destroyedWindowReportsThatItClosed() {
    QFETCH(QString, window);
    Program p;
    Form& form = p.windows().show(window);
    QSignalSpy closed(&p.windows(), &Windows::windowClosed);
    delete form.window();
    QVERIFY(!form.isLoaded());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toString(), window);
    // It opens again as after any close.
    const QPointer<Form> instance = &form;
    p.windows().show(window);
    QVERIFY(form.isLoaded());
    QVERIFY(form.window()->isVisible());
    // No close was asked for, so no unload handler ran: the about box's would have stopped its
    // credits, which closes the box and lets the instance go.
    test::settle();
    QVERIFY(instance);
    QVERIFY(form.isLoaded());
    QVERIFY(form.window()->isVisible());
}

void OwnershipTest::lastWindowDestroyedEndsTheProgram() {
    Program p;
    Form& splash = p.windows().show("frmSplash");
    delete splash.window();
    QTRY_COMPARE_WITH_TIMEOUT(p.endCount, 1, 10000);
}

// Two registries share nothing: each shows its own windows, and one's end is not the other's.
void OwnershipTest::registriesAreIndependent() {
    Program p;
    p.windows().show("frmSplash");
    int loneEnds = 0;
    {
        Windows lone({windowEntry(loneDesign)}, QStringLiteral("frmLone"));
        connect(&lone, &Windows::lastWindowClosed, [&loneEnds] { ++loneEnds; });
        lone.show("frmLone");
        QVERIFY(lone.isLoaded("frmLone"));
        QVERIFY(!lone.knows("frmSplash"));
        QVERIFY(!p.windows().knows("frmLone"));
        lone.get("frmLone").close();
        QTRY_COMPARE_WITH_TIMEOUT(loneEnds, 1, 10000);
    }
    QCOMPARE(p.endCount, 0);
    QVERIFY(p.windows().isLoaded("frmSplash"));
}

QTEST_MAIN(OwnershipTest)
#include "tst_ownership.moc"
