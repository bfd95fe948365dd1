// Random user actions across the whole program, from fixed seeds. After every action the program
// must still hold together: one copy of each window, lists without doubled entries, only the
// boxes a handler may write have changed, and no message that the action could not give.
//
// QUELGEN_SEED=<n> runs that seed alone; QUELGEN_ACTIONS=<n> sets the actions per seed;
// QUELGEN_TRACE=1 prints every action as it runs.

#include "app/aboutform.h"
#include "app/catalogue.h"
#include "app/splashform.h"
#include "core/combos.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/guard.h"
#include "d20/newd20form.h"
#include "sheetboxes.h"
#include "support/uihelpers.h"
#include "testplatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// Set when the build carries the address or undefined-behaviour sanitizer. It decides how the
// crash hook is installed: through the sanitizer's death callback, or with signal handlers of the
// test's own.
#define QG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// The feature test sits in an #if of its own because a compiler without __has_feature could not
// parse the call, even behind a defined() check in the same condition.
#define QG_SANITIZED 1
#endif
#endif
#ifdef QG_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

using namespace qg;
using qg::test::control;
using qg::test::Program;
using qg::test::settle;
using qg::test::text;

namespace {

// The sheets' box rows by name: this test reaches every control by its name.
const QStringList D20BaseBoxes = qg::test::namesOf(qg::test::D20BaseBoxes);
// The base, modifier and modified lists run in parallel: entry i of each belongs to the same
// ability. The roll check adds base i to modifier i and expects the sum in modified i, so the
// order in all three must agree.
const QStringList D20ModifierBoxes = qg::test::namesOf(qg::test::D20ModifierBoxes);
const QStringList D20ModifiedBoxes = qg::test::namesOf(qg::test::D20ModifiedBoxes);
const QStringList QuelAttributeBoxes = qg::test::namesOf(qg::test::QuelAttributeBoxes);
// The order of the names matters here too: the language check takes the first empty box in this
// list as the row that the next language must go into.
QStringList quelLanguageNameBoxes() {
    return qg::test::namesOf(qg::test::QuelLanguageNameBoxes);
}

// ---------------------------------------------------------------------------------------------
// The action running when the process dies, written to stderr by the crash hook.

char runningAction[1024] = "";

// Runs while the process is dying, possibly with the heap or a stdio lock in a bad state, so it
// uses plain write() on a fixed buffer and allocates nothing. The length is bounded by the buffer,
// and the results are kept in a variable just to satisfy compilers that warn about ignored ones.
void printRunningAction() {
    static const char head[] = "\nrandom actions: died during ";
    ssize_t ignored = write(STDERR_FILENO, head, sizeof head - 1);
    ignored = write(STDERR_FILENO, runningAction, strnlen(runningAction, sizeof runningAction));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

#ifndef QG_SANITIZED
// Indexed by signal number, so a signal added to the hook must have a number below 32.
struct sigaction previousHandlers[32];

// Prints the action, puts the earlier handler back and raises the signal again. The signal is
// blocked while this handler runs, so the second one is delivered on return and reaches the
// earlier handler or the default action; the process still dies of the original signal.
void onFatalSignal(int sig) {
    printRunningAction();
    sigaction(sig, &previousHandlers[sig], nullptr);
    raise(sig);
}
#endif

void installCrashHook() {
#ifdef QG_SANITIZED
    // A sanitizer ends the process by its own route after printing its report, and this callback
    // adds the action to that output.
    __sanitizer_set_death_callback(printRunningAction);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &previousHandlers[sig]);
    }
#endif
}

// ---------------------------------------------------------------------------------------------
// What the user can see of a window: every control's text, list and tick.

struct ControlState {
    // What counts as the control's text depends on its type: the contents of a box, the current
    // entry of a list, the title of a group or the caption of a button or label.
    QString text;
    QStringList items;
    // Stays -1 for a control that has no tick; a check box stores its Qt check state, 0 to 2.
    int checked = -1;
    // The comparison covers text, list and tick, and the map types built on this struct compare
    // with it, so whole windows can be checked with a single ==.
    bool operator==(const ControlState&) const = default;
};
using WindowState = std::map<QString, ControlState>; // by control name
using ProgramState = std::map<QString, WindowState>; // loaded windows by name

// The order of the casts matters: a check box is also an abstract button, so it must be tried
// first or its tick would be lost. A null pointer or a widget of another type matches no cast and
// gives the default state.
ControlState stateOf(QWidget* w) {
    ControlState s;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        s.text = e->text();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        s.text = c->currentText();
        for (int i = 0; i < c->count(); ++i)
            s.items << c->itemText(i);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        s.text = p->toPlainText();
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i)
            s.items << l->item(i)->text();
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        s.text = b->text();
        s.checked = int(b->checkState());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        s.text = b->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        s.text = g->title();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        s.text = l->text();
    }
    return s;
}

WindowState windowState(const Form& form) {
    WindowState out;
    // The main window's title names its maximized child; every other title is fixed.
    if (form.design().kind != WindowKind::Main)
        out[QStringLiteral("(caption)")].text = form.window()->windowTitle();
    // Controls without a widget are left out of the map. The caption above goes in under a name
    // that no action ever allows to change, so a window that changes its title fails the
    // comparison.
    for (const ControlDesign& c : form.design().controls)
        if (QWidget* w = control(form, c.name))
            out[QString::fromLatin1(c.name)] = stateOf(w);
    return out;
}

// Copies all texts and lists, so the snapshot taken before an action stays usable after the action
// has destroyed the windows it came from.
ProgramState programState(Windows& registry) {
    ProgramState out;
    for (const QString& name : registry.loadedWindows())
        if (const Form* f = registry.find(name); f && f->window())
            out[name] = windowState(*f);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Which boxes an action may change. Anything not listed must keep its text, list and tick.

struct Allowed {
    // Text and list have separate permissions: a box that may show another entry may still not
    // have its entries replaced. Keys look like "frmNewD20.cmbClass" and must be built the same
    // way as in check().
    QSet<QString> text;  // "window.control" whose text or tick may change
    QSet<QString> items; // "window.control" whose list may change
    void addTexts(const QString& window, const QStringList& controls) {
        for (const QString& c : controls)
            text.insert(window + u'.' + c);
    }
};

// What picking an entry of `combo` on `window` may write.
Allowed allowedForPick(const QString& window, const QString& combo) {
    // The list itself may always show another entry. What comes on top depends on the handler
    // behind it, and a list without a branch below may change nothing else.
    Allowed a;
    a.addTexts(window, {combo});
    if (window == u"frmNewD20" && combo == u"cmbRace") {
        a.addTexts(window, QStringList{"cmbClass", "cmbSex"} + D20ModifierBoxes);
        a.items = {"frmNewD20.cmbClass", "frmNewD20.cmbSex"};
    } else if (window == u"frmNewQuel" && combo == u"cmbRace") {
        // Picking here refills the archetypes and chooses one of them, so the attribute boxes that
        // an archetype writes are allowed as well.
        a.addTexts(window, QStringList{"cmbArchtype"} + QuelAttributeBoxes);
        a.items = {"frmNewQuel.cmbArchtype"};
    } else if (window == u"frmNewQuel" && combo == u"cmbArchtype") {
        a.addTexts(window, QuelAttributeBoxes);
    } else if (window == u"frmNewQuel" && combo == u"cmbLangSelection") {
        // All the language rows are allowed at this point; checkPickEffects() later narrows that
        // to the first row that was empty.
        a.addTexts(window, quelLanguageNameBoxes());
    } else if (window == u"frmReligion" && combo == u"cmbDieties") {
        a.addTexts(window, {"txtDietyInfo"});
    }
    return a;
}

// The modifier boxes, class and race are missing on purpose of the rule: a roll reads them, and
// one that wrote into them would be reported.
Allowed allowedForRoll() {
    Allowed a;
    a.addTexts("frmNewD20",
               D20BaseBoxes + D20ModifiedBoxes + QStringList{"txtLevel", "txtHitPoints", "txtGold"});
    return a;
}

// Accepts a number only in the form the program would print it. "7" and "-3" pass; "007", "+5" and
// "-0" convert, but print as "7", "5" and "0", so they fail. Text beyond the range of int fails
// the conversion itself.
bool isIntegerText(const QString& s) {
    bool ok = false;
    s.toInt(&ok);
    return ok && s == QString::number(s.toInt());
}

// ---------------------------------------------------------------------------------------------
// Text a user might type: malformed numbers above all.

// clang-format off
const char* const Fragments[] = {
    "", " ", "0", "-0", "+5", "1e5", "1E-3", "--3", "3-", "32767", "32768", "-32768", "-32769", "2.5",
    "3.5", "-2.5", ".5", "5.", "1,5", "1 000", "0x10", "&H10", "NaN", "inf", "-inf", "\t7\t", " -3 ", "007",
    "99999999999999999999", "abc", "Class", "Warrior", "warrior", "Netritheth", "Thaiyeth", "Thaiyeth ",
    "Safazes", "Movojur", "Geidriyos", "Bren", "Lomith", "Common Quellmar", "Magician, Wizard", "%1",
    "%n%s", "<b>b</b>", "\\", "\"", "'", "-", "+", ".", "e",
};
// clang-format on

const char16_t* const WideFragments[] = {
    u"\u0661\u0662\u0663", // Arabic-Indic digits
    u"\uFF11\uFF12",       // full-width digits
    u"\u00BD",             // one half
    u"\u216B",             // Roman numeral twelve
    u"\U0001F3B2",         // a die, outside the basic plane
    u"a\u0301",            // combining accent
    u"\u202E42",           // right-to-left override
    u"1\u200B2",           // zero-width space
    u"\u00E4\u00DF",
};

// The source of the test's own choices. The standard fixes the sequence of mt19937, and the plain
// modulo keeps it the same across libraries, so a seed repeats its choices. Each draw moves the
// sequence on: adding, removing or reordering one changes everything a seed does afterwards.
class ActionDice {
public:
    explicit ActionDice(unsigned seed) : rng_(seed) {}
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, which means that pick()
    // on an empty list would ask for element 0; callers have to rule out empty lists first.
    int below(int n) { return n <= 1 ? 0 : int(rng_() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const QList<T>& list) { return list.at(below(int(list.size()))); }

    // Joins one to three parts. Half of them come from the table of fragments, and the rest are
    // split evenly among wide characters, made-up numbers and plain ASCII. A fragment may be
    // empty, so the result may be empty too.
    QString text() {
        QString out;
        const int parts = 1 + below(3);
        for (int i = 0; i < parts; ++i) {
            switch (below(6)) {
            case 0:
            case 1:
            case 2:
                out += QString::fromUtf8(Fragments[below(int(std::size(Fragments)))]);
                break;
            case 3:
                out += QString::fromUtf16(WideFragments[below(int(std::size(WideFragments)))]);
                break;
            case 4: { // a number, possibly signed, possibly with a fraction
                if (chance(30))
                    out += chance(50) ? u'-' : u'+';
                // Mostly one to five digits, around the limits of a 16-bit number; in one case out
                // of ten up to twelve, which is more than a 32-bit number holds.
                const int digits = 1 + below(chance(10) ? 12 : 5);
                for (int d = 0; d < digits; ++d)
                    out += QChar(u'0' + below(10));
                // The fraction is printed without padding, so a draw of 5 after the digits 12
                // gives "12.5" and not "12.05".
                if (chance(25))
                    out += u'.' + QString::number(below(100));
                break;
            }
            default: { // printable ASCII
                // 32 + 0 to 94 covers the characters from the space to the tilde.
                const int n = 1 + below(8);
                for (int c = 0; c < n; ++c)
                    out += QChar(char16_t(32 + below(95)));
            }
            }
        }
        return out;
    }

private:
    std::mt19937 rng_;
};

// Types the text key by key. QTest spells only Latin-1; other characters come as keys that carry
// their text, as an input method delivers them.
void typeKeys(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        // A character outside the basic plane takes two UTF-16 units, as the die in the table
        // above does. Both must travel in one key event, or the box would receive two halves that
        // mean nothing alone.
        QString unit(c);
        if (c.isHighSurrogate() && i + 1 < text.size())
            unit += text[++i];
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, unit, Qt::NoModifier);
    }
}

// The test prompts, except that a message box stays up for a moment: pending events and timers
// run inside it, and the test may act while it is shown, as a real modal box allows.
class BoxPrompts : public test::CapturedPrompts {
public:
    void messageBox(const QString& text, const QString& caption, Icon icon) override {
        CapturedPrompts::messageBox(text, caption, icon);
        if (whileShown) {
            // The callback is moved out and the member cleared before the call. Closing a window
            // may bring up another message box, which would otherwise run the same callback again
            // from inside itself.
            const std::function<void()> act = std::move(whileShown);
            whileShown = nullptr;
            act();
        }
        // A zero timer ends the inner loop after it has had a turn, so events and timers already
        // waiting run while the handler is still inside its message box.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Good for one box. run() clears it after each action, so a callback armed for a box that did
    // not appear cannot go off during a later action.
    std::function<void()> whileShown; // runs while the next box is up
};

// One run of the program, its message boxes held up for a moment. The program's own captured prompts
// are back before its windows go, which may still report as they go.
struct Session {
    // The order of the members is part of the design. They are destroyed from the bottom up: first
    // the installation ends, then the program goes, and these prompts go last, so the installation
    // never points at a dead object.
    BoxPrompts prompts;
    Program program;
    test::Installation<Prompts> boxInstalled{prompts};
    Session() {
        program.dice.realDrawsWhenEmpty = true;
        program.clock.ticks = 1000;
    }
};

struct MenuChoice {
    QAction* action;
    QString path;
};

// Walks the menu tree and gathers the entries a user could choose now. A hidden or disabled entry
// is skipped together with everything below it. An entry with a menu is entered but not added
// itself, as clicking it would just open the menu.
void collectLeaves(const QList<QAction*>& entries, const QString& path, QList<MenuChoice>& out) {
    for (QAction* a : entries) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        // The caller passes the window's name with a colon, so the first level follows a space and
        // deeper ones an arrow: "frmEquipmentD20: first > second".
        const QString here = path.endsWith(u':') ? path + u' ' + a->objectName()
                                                 : path + QStringLiteral(" > ") + a->objectName();
        if (QMenu* m = a->menu())
            collectLeaves(m->actions(), here, out);
        else
            out.append({a, here});
    }
}

// Asks for menuWidget() because QMainWindow::menuBar() creates an empty bar when there is none,
// and the test would then alter the window it examines. Null for a window that is not a main
// window or has no bar.
QMenuBar* menuBarOf(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    return main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------

class RandomActionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();

private:
    // One run of actions; an empty result means it held together.
    QString run(unsigned seed, int actions);
    void start();
    void act();
    QString check(const ProgramState& before, const ProgramState& after, const Allowed& allowed);
    QString checkWindows();
    QString checkDesign(const QString& window, const WindowState& state);
    QString checkPickEffects(const QString& window, const QString& combo, const WindowState& before,
                             const WindowState& after);
    QString checkRoll(const WindowState& before, const WindowState& after, int newMessages);

    // The actions; each sets `description_` and `allowed_`.
    void menuEntry();
    void pickEntry();
    void comboKey();
    void typeText();
    void roll();
    void tickBox();
    void closeWindow();
    void closeMainWindow();
    void activateWindow();
    void changeSubWindowState();
    void aboutExit();
    void aboutMouse();
    void timePasses();
    // Arranges for a window to close while the handler's next message box is up.
    QString closeWhileBoxShown(Form* sheet);

    // Names the action about to run, also for the crash hook.
    void describe(const QString& what);
    Form* randomLoaded(const std::function<bool(const Form&)>& fits);
    QList<QComboBox*> combosOf(const Form& form, bool withItemsOnly);

    std::unique_ptr<Session> session_;
    // This pointer and the next lead into the current session and are set anew by start(). Nothing
    // may keep them, or a form found through them, across a restart.
    BoxPrompts* prompts_ = nullptr;
    Program* program_ = nullptr;
    // Empty until run() seeds it, so each data row begins its own sequence.
    std::optional<ActionDice> dice_;
    QString description_;
    unsigned seed_ = 0;
    int index_ = 0;
    Allowed allowed_;
    // How a pick turned out, for the effect checks: the window and combo, when the action picked.
    QString pickedWindow_, pickedCombo_;
    // This flag and the two after it tell run() what the action did and so which messages, beeps
    // and effects to accept. They are cleared before each action, and an action that finds nothing
    // to work on leaves them false.
    bool rolled_ = false;
    bool exitClicked_ = false;
    bool measuringFails_ = false;
    QStringList mustStayOpen_; // top-level windows that closing the main window leaves alone
    // Counts within one session; start() sets it back to zero together with the new program.
    int expectedEnds_ = 0;
    // Each window's controls as its first load in this process showed them.
    std::map<QString, WindowState> design_;
    // What each pick wrote the first time, by "window.combo=entry".
    std::map<QString, WindowState> pickResults_;
};

// The handler that was in place before this test's own. Messages that are not dropped are passed
// on to it, so initTestCase() has to fill it.
QtMessageHandler testLogHandler = nullptr;

// The offscreen platform cannot raise windows and says so every time; the rest goes to the log.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    testLogHandler(type, context, message);
}

void RandomActionsTest::initTestCase() {
    installCrashHook();
    testLogHandler = qInstallMessageHandler(dropPlatformNotes);
}

void RandomActionsTest::randomActions_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("actions");
    // An unset or unreadable value comes back as 0, which the rows below treat as no wish and
    // replace with their default.
    int actions = qEnvironmentVariableIntValue("QUELGEN_ACTIONS");
    bool haveSeed = false;
    // The flag, not the value, tells whether a seed was given, so 0 is a seed like any other. Text
    // that is not a number leaves the flag false and the fixed seeds run.
    const unsigned seed = qEnvironmentVariable("QUELGEN_SEED").toUInt(&haveSeed);
    if (haveSeed) {
        QTest::addRow("seed %u", seed) << seed << (actions > 0 ? actions : 1000);
        return;
    }
    for (unsigned s : {1u, 2u, 3u, 20240517u})
        QTest::addRow("seed %u", s) << s << (actions > 0 ? actions : 800);
}

void RandomActionsTest::randomActions() {
    QFETCH(unsigned, seed);
    QFETCH(int, actions);
    const QString failure = run(seed, actions);
    // The session is taken down before the result is reported, because QFAIL leaves the function
    // at once and the windows would otherwise still be open when the next seed starts.
    session_.reset();
    settle();
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

// The program as it starts: the splash, dismissed by a key or a click.
void RandomActionsTest::start() {
    // The old program must be gone before the new one is made. Assigning the new session straight
    // away would build it while the old one still existed, and two programs would have windows and
    // installed prompts at the same time.
    session_.reset();
    settle();
    session_ = std::make_unique<Session>();
    prompts_ = &session_->prompts;
    program_ = &session_->program;
    expectedEnds_ = 0;
    Form& splash = program_->windows().show(QStringLiteral("frmSplash"));
    settle();
    if (dice_->chance(50))
        QTest::keyClick(splash.window(), char('a' + dice_->below(26)));
    else
        QTest::mouseClick(control(splash, frmSplash.imgLogo), Qt::LeftButton, {}, QPoint(20, 20));
    settle();
}

QString RandomActionsTest::run(unsigned seed, int actions) {
    // Plays one seed. After the start, each round takes a snapshot, performs one action, lets the
    // program settle and takes a second snapshot; the checks then judge the difference by what the
    // action declared. The first problem ends the run and is returned as text.
    dice_.emplace(seed);
    const bool trace = qEnvironmentVariableIsSet("QUELGEN_TRACE");
    QStringList recent;
    // Reads the description and the recent actions at the moment of the call, so it must be called
    // before either is updated. The number of actions is index + 1 because a failure during the
    // start has index 0, and QUELGEN_ACTIONS=0 would mean the default number.
    const auto fail = [&](int index, const QString& problem) {
        return QStringLiteral("seed %1, action #%2: %3\n  problem: %4\n  actions before it:\n    %5\n"
                              "  rerun this seed alone: QUELGEN_SEED=%1 QUELGEN_ACTIONS=%6")
            .arg(seed)
            .arg(index)
            .arg(description_, problem, recent.join(QStringLiteral("\n    ")))
            .arg(index + 1);
    };

    seed_ = seed;
    index_ = 0;
    // Named before it runs, so that a crash during the start is not reported without an action.
    describe(QStringLiteral("start: splash, then dismissal"));
    start();
    if (QString problem = checkWindows(); !problem.isEmpty())
        return fail(0, problem);

    for (int i = 1; i <= actions; ++i) {
        Windows& registry = program_->windows();
        // Starting again uses up one of the actions. It skips the comparison of snapshots, since
        // there was no window to compare with, and checks just the windows that are open
        // afterwards.
        if (registry.loadedWindows().isEmpty()) {
            // The program has ended; the user starts it again.
            index_ = i;
            describe(QStringLiteral("start again after the program ended"));
            if (trace)
                fprintf(stderr, "#%d %s\n", i, qPrintable(description_));
            start();
            if (QString problem = checkWindows(); !problem.isEmpty())
                return fail(i, problem);
            continue;
        }
        const ProgramState before = programState(program_->windows());
        // Messages and beeps pile up over the session, so the totals are noted here and the action
        // is judged by what it added.
        const int messagesBefore = int(prompts_->messages.size());
        const int beepsBefore = prompts_->beeps;
        // Empty permissions are the starting point: an action that declares nothing may change no
        // text, tick or list in a window that was already open.
        allowed_ = {};
        pickedWindow_.clear();
        pickedCombo_.clear();
        rolled_ = exitClicked_ = measuringFails_ = false;
        mustStayOpen_.clear();

        // Has to come before the action, because describe() puts this number into the text for the
        // crash hook.
        index_ = i;
        act();
        if (trace)
            fprintf(stderr, "#%d %s\n", i, qPrintable(description_));
        settle();
        // Both switches are turned off only after settling, so work the action left in the event
        // queue still runs under them, while the next action begins without them.
        prompts_->whileShown = nullptr;
        program_->textLayout.failMeasuring = false;
        QString problem;

        // From here on the first problem found is kept and the later checks are skipped, as their
        // findings would often be mere consequences of it.
        const ProgramState after = programState(program_->windows());
        if (problem.isEmpty())
            problem = checkWindows();
        if (problem.isEmpty())
            problem = check(before, after, allowed_);

        // Messages: only the roll and a full language table speak, always captioned quelGen.
        const auto& messages = prompts_->messages;
        const int newMessages = int(messages.size()) - messagesBefore;
        for (int m = messagesBefore; problem.isEmpty() && m < messages.size(); ++m) {
            const QString& text = messages[m].text;
            // A message needs a cause in this very action. "Overflow: " after a click on ROLL! is
            // accepted, for instance, while the same text after closing a window is reported as
            // unexpected.
            const bool fromRoll =
                rolled_ && (text == u"Class Can Not be Empty" || text.startsWith(u"Type mismatch: ") ||
                            text.startsWith(u"Overflow: "));
            const bool fromLanguages =
                pickedCombo_ == u"cmbLangSelection" &&
                text == u"All twelve language rows are full. Clear a row to add another language.";
            const bool fromAbout = measuringFails_ && text == u"Error scrolling text";
            if (!fromRoll && !fromLanguages && !fromAbout)
                problem = QStringLiteral("unexpected message box \"%1\"").arg(text);
            else if (messages[m].caption != u"quelGen")
                problem = QStringLiteral("message box captioned \"%1\"").arg(messages[m].caption);
        }
        // The sheet was there before, since the flag is set only after its button was found. It
        // may be gone afterwards, closed while the message was up, and then there is nothing to
        // check.
        if (problem.isEmpty() && rolled_ && after.count(QStringLiteral("frmNewD20")))
            problem = checkRoll(before.at("frmNewD20"), after.at("frmNewD20"), newMessages);
        if (problem.isEmpty() && !pickedCombo_.isEmpty() && before.count(pickedWindow_) &&
            after.count(pickedWindow_))
            problem = checkPickEffects(pickedWindow_, pickedCombo_, before.at(pickedWindow_),
                                       after.at(pickedWindow_));

        // Filled only when the main window is closed, with the top-level windows open at that
        // time.
        for (const QString& name : mustStayOpen_)
            if (problem.isEmpty() && !program_->windows().isLoaded(name))
                problem = QStringLiteral("%1 closed with the main window").arg(name);

        const int beeps = prompts_->beeps - beepsBefore;
        // A click on EXIT must beep exactly once and any other action not at all.
        if (problem.isEmpty() && beeps != (exitClicked_ ? 1 : 0))
            problem = QStringLiteral("%1 beeps").arg(beeps);
        if (problem.isEmpty() && exitClicked_ && program_->windows().find(QStringLiteral("frmAbout")))
            problem = QStringLiteral("the about box is still there after EXIT");

        // The program ends exactly when, after a handler, no window is left.
        if (problem.isEmpty()) {
            // Both sides are running totals. When the last window has gone, one more end is due;
            // with a window still open the count must not have moved. That catches an end that
            // comes too early, one that does not come and one that comes twice.
            if (program_->windows().loadedWindows().isEmpty())
                ++expectedEnds_;
            if (program_->endCount != expectedEnds_)
                problem = QStringLiteral("the program ended %1 times, expected %2")
                              .arg(program_->endCount)
                              .arg(expectedEnds_);
        }
        if (!problem.isEmpty())
            return fail(i, problem);

        // Added after the checks have passed, so a report lists the twelve actions before the
        // failing one and names the failing one separately.
        recent.append(QStringLiteral("#%1 %2").arg(i).arg(description_));
        if (recent.size() > 12)
            recent.removeFirst();
    }
    return {};
}

// Chooses among the actions the open windows allow, weighted so that the sheets see most of them.
void RandomActionsTest::act() {
    Windows& registry = program_->windows();
    const auto loaded = [&](const char* name) { return registry.isLoaded(QString::fromLatin1(name)); };
    const bool sheet = loaded("frmNewD20") || loaded("frmNewQuel") || loaded("frmReligion");
    const bool about = loaded("frmAbout");
    const bool main = loaded("mdiQuellmarMain");
    // True when some window besides the main one is loaded, so that closeWindow() is drawn only
    // when it has something to close.
    const bool others = registry.loadedWindows().size() > (main ? 1 : 0);
    const bool menus = main || loaded("frmEquipmentD20");
    struct Choice {
        int weight;
        void (RandomActionsTest::*action)();
    };
    // A weight of 0 rules an action out. With the main window alone the weights are 40 for menus,
    // 2 for typing, 1 for closing it, 4 for activating, 2 for child window states and 1 for time,
    // 50 in all, so four actions in five open a menu.
    const Choice choices[] = {
        {menus ? (sheet ? 16 : 40) : 0, &RandomActionsTest::menuEntry},
        {sheet ? 24 : 0, &RandomActionsTest::pickEntry},
        {sheet ? 6 : 0, &RandomActionsTest::comboKey},
        {sheet ? 22 : 2, &RandomActionsTest::typeText},
        {loaded("frmNewD20") ? 10 : 0, &RandomActionsTest::roll},
        {loaded("frmEquipmentD20") ? 4 : 0, &RandomActionsTest::tickBox},
        {others ? 6 : 0, &RandomActionsTest::closeWindow},
        {main ? 1 : 0, &RandomActionsTest::closeMainWindow},
        {4, &RandomActionsTest::activateWindow},
        {main ? 2 : 0, &RandomActionsTest::changeSubWindowState},
        {about ? 4 : 0, &RandomActionsTest::aboutExit},
        {about ? 3 : 0, &RandomActionsTest::aboutMouse},
        {about ? 6 : 1, &RandomActionsTest::timePasses},
    };
    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    // The draw is carried down the table, less each weight it passes. In the case above, 41 passes
    // the menus and leaves 1, skips the zero weights and lands on typing, whose weight is 2. The
    // total is at least 7, as three of the actions can always be drawn.
    int roll = dice_->below(total);
    for (const Choice& c : choices) {
        if (roll < c.weight) {
            (this->*c.action)();
            return;
        }
        roll -= c.weight;
    }
}

void RandomActionsTest::describe(const QString& what) {
    description_ = what;
    const QString full = QStringLiteral("seed %1, action #%2: %3").arg(seed_).arg(index_).arg(what);
    // Copied into the fixed buffer now, because the crash hook cannot convert a string. A text
    // that is too long is cut off and still ends with a zero.
    qstrncpy(runningAction, full.toUtf8().constData(), sizeof runningAction);
}

// Draws one of the loaded windows that satisfy the condition, or returns null when none does. The
// candidates keep the order of the registry, so the same draw finds the same window when the same
// windows are loaded.
Form* RandomActionsTest::randomLoaded(const std::function<bool(const Form&)>& fits) {
    QList<Form*> candidates;
    Windows& registry = program_->windows();
    for (const QString& name : registry.loadedWindows())
        if (Form* f = registry.find(name); f && f->window() && fits(*f))
            candidates << f;
    return candidates.isEmpty() ? nullptr : dice_->pick(candidates);
}

// Lists in the order of the window's design. Picking needs a list with at least one entry, while
// keys may also be sent to an empty one.
QList<QComboBox*> RandomActionsTest::combosOf(const Form& form, bool withItemsOnly) {
    QList<QComboBox*> out;
    for (const ControlDesign& c : form.design().controls)
        if (auto* combo = control<QComboBox>(form, c.name); combo && (!withItemsOnly || combo->count() > 0))
            out << combo;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Actions

// An entry of a menu bar the user can see: the main window's (or the active child's in its
// place) or a top-level window's own.
void RandomActionsTest::menuEntry() {
    QList<MenuChoice> choices;
    Windows& registry = program_->windows();
    for (const QString& name : registry.loadedWindows()) {
        Form* f = registry.find(name);
        // Reads the bar as it is at this moment, so while a child has put its own menus there,
        // those are what gets chosen from.
        if (QMenuBar* bar = f ? menuBarOf(f->window()) : nullptr)
            collectLeaves(bar->actions(), name + u':', choices);
    }
    if (choices.isEmpty()) {
        describe(QStringLiteral("menu: no menu bar open"));
        return;
    }
    // Most entries show an empty window; the ones leading to windows with behaviour come up more.
    static const QStringList lively = {"mnuNewD20", "mnuNewQuel",   "mnuReligion", "mnuMaps",
                                       "mnuAbout",  "mnuEquipment", "mnuColorMap", "mnuD20Character",
                                       "mnuSkills", "mnuSKills",    "mnuSpells"};
    QList<MenuChoice> preferred;
    for (const MenuChoice& c : choices)
        if (lively.contains(c.action->objectName()))
            preferred << c;
    // In 40 of 100 cases the choice is limited to the preferred entries; otherwise it is made from
    // all of them, preferred ones included. Without any preferred entry the chance is not even
    // drawn.
    const MenuChoice choice = dice_->pick(!preferred.isEmpty() && dice_->chance(40) ? preferred : choices);
    QString what = QStringLiteral("menu %1").arg(choice.path);
    if (choice.action->objectName() == u"mnuAbout" && dice_->chance(15)) {
        // Must be set before the entry is triggered. The flag beside it lets run() accept the
        // error message that may follow.
        program_->textLayout.failMeasuring = true;
        measuringFails_ = true;
        what += QStringLiteral(", measuring the credits fails");
    }
    describe(what);
    choice.action->trigger();
}

// An entry chosen from a list, as a click in the drop-down does it.
void RandomActionsTest::pickEntry() {
    Form* form = randomLoaded([this](const Form& f) { return !combosOf(f, true).isEmpty(); });
    if (!form) {
        describe(QStringLiteral("pick: no list with entries open"));
        return;
    }
    QComboBox* combo = dice_->pick(combosOf(*form, true));
    const int index = dice_->below(combo->count());
    const bool byHelper = dice_->chance(50);
    describe(QStringLiteral("pick #%1 \"%2\" in %3.%4%5")
                 .arg(index)
                 .arg(combo->itemText(index), form->name(), combo->objectName(),
                      byHelper ? QString() : QStringLiteral(" (index set, then activated)")));
    // Noted before the entry is chosen. The pick may close the window, and run() needs the names
    // afterwards to look for its effects in the snapshots.
    pickedWindow_ = form->name();
    pickedCombo_ = combo->objectName();
    allowed_ = allowedForPick(pickedWindow_, pickedCombo_);
    // Of the picks, this is the one that run() expects to show a message, so only here is a window
    // set to close during it.
    if (pickedCombo_ == u"cmbLangSelection")
        describe(description_ + closeWhileBoxShown(form));
    if (byHelper) {
        selectEntry(combo, index);
    } else {
        // Setting the index from code does not emit activated(), which Qt keeps for choices made
        // by the user, so the signal is sent by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

// Arrow, page and end keys on a list: each new choice runs its handler.
void RandomActionsTest::comboKey() {
    Form* form = randomLoaded([this](const Form& f) { return !combosOf(f, false).isEmpty(); });
    if (!form) {
        describe(QStringLiteral("list key: no list open"));
        return;
    }
    QComboBox* combo = dice_->pick(combosOf(*form, false));
    static const QList<QPair<Qt::Key, const char*>> keys = {
        {Qt::Key_Down, "Down"},     {Qt::Key_Up, "Up"},     {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_PageUp, "PageUp"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}};
    const auto key = dice_->pick(keys);
    const int way = dice_->below(10);
    const QString where = QStringLiteral("%1.%2 (entry #%3 of %4)")
                              .arg(form->name(), combo->objectName())
                              .arg(combo->currentIndex())
                              .arg(combo->count());
    // Whatever the user does to the list, it may at most pick an entry.
    pickedWindow_ = form->name();
    pickedCombo_ = combo->objectName();
    allowed_ = allowedForPick(pickedWindow_, pickedCombo_);
    // Kept so that a key that did not move the list can be told apart from one that chose an
    // entry.
    const int indexBefore = combo->currentIndex();
    // Two cases in ten use the drop-down, two the wheel and six a key. An empty list has nothing
    // to drop down and goes to the wheel instead.
    if (way < 2 && combo->count() > 0) {
        // Open the drop-down, move in it and take the entry with Enter.
        const int steps = 1 + dice_->below(4);
        describe(QStringLiteral("drop down %1, %2 x Down, Enter").arg(where).arg(steps));
        combo->showPopup();
        QWidget* list = combo->view();
        for (int n = 0; n < steps; ++n)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // Makes sure the list is closed even if Enter has not done so, since an open popup would
        // take the input meant for later actions.
        combo->hidePopup();
    } else if (way < 4) {
        const bool up = dice_->chance(50);
        describe(QStringLiteral("mouse wheel %1 over %2").arg(up ? "up" : "down", where));
        const QPoint centre = combo->rect().center();
        // 120 is one notch of an ordinary wheel in Qt's units, an eighth of a degree each;
        // positive turns away from the user.
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, up ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    } else {
        describe(QStringLiteral("key %1 on %2").arg(QLatin1String(key.second), where));
        QTest::keyClick(combo, key.first);
    }
    description_ += QStringLiteral(" -> entry #%1").arg(combo->currentIndex());
    // Keys and the wheel choose only when they move; Enter in the drop-down chooses even the same entry.
    if (combo->currentIndex() == indexBefore && !(way < 2 && combo->count() > 0))
        pickedCombo_.clear(); // nothing chosen: no effects to look for, though the rules still hold
}

// Typing into a box: appended, replacing a selection, or clearing it. Lists without a text field
// take the letters as a search, which chooses entries.
void RandomActionsTest::typeText() {
    // The D20 numbers feed the roll; aim at them more often.
    Form* d20 = program_->windows().find(QStringLiteral("frmNewD20"));
    Form* form = nullptr;
    QWidget* target = nullptr;
    // A form can be found without being loaded, so both are asked before its controls are used.
    if (d20 && d20->isLoaded() && dice_->chance(35)) {
        static const QStringList numeric = D20ModifierBoxes + QStringList{"txtLevel", "cmbClass", "cmbRace"};
        form = d20;
        target = control(*d20, dice_->pick(numeric).toLatin1().constData());
    } else {
        form = randomLoaded([](const Form& f) { return !f.design().controls.empty(); });
        if (form) {
            // Only controls that take keys as text or as a search are collected; buttons, labels
            // and plain lists are left out.
            QList<QWidget*> boxes;
            for (const ControlDesign& c : form->design().controls)
                if (QWidget* w = control(*form, c.name); qobject_cast<QLineEdit*>(w) ||
                                                         qobject_cast<QPlainTextEdit*>(w) ||
                                                         qobject_cast<QComboBox*>(w))
                    boxes << w;
            if (!boxes.isEmpty())
                target = dice_->pick(boxes);
        }
    }
    if (!form || !target) {
        describe(QStringLiteral("type: no text box open"));
        return;
    }
    const QString where = form->name() + u'.' + target->objectName();
    auto* combo = qobject_cast<QComboBox*>(target);
    // In a list with a text field, the inner line edit does the editing, so the keys go straight
    // to it. The permission below still uses the name of the list itself.
    QWidget* keys = combo && combo->lineEdit() ? combo->lineEdit() : target;

    const int indexBefore = combo ? combo->currentIndex() : -1;
    // Out of ten: 0 is undo or clear, evenly split, 1 is clear, 2 a long paste, 3 to 5 replace and
    // 6 to 9 append. A target that is not a line edit cannot take the paste, so 2 replaces there.
    const int mode = dice_->below(10);
    const QString text = dice_->text();
    const bool enter = dice_->chance(20);
    QString how;
    if (mode == 0 && dice_->chance(50)) {
        how = QStringLiteral("undo");
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    } else if (mode < 2) {
        how = QStringLiteral("clear");
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Backspace);
    } else if (mode < 3 && qobject_cast<QLineEdit*>(keys)) {
        // A long paste, beyond what anyone types.
        QString longText;
        // Forty copies of the drawn text, or forty nines if it is empty, so that the paste is
        // never empty itself.
        for (int n = 0; n < 40; ++n)
            longText += text.isEmpty() ? QStringLiteral("9") : text;
        how = QStringLiteral("paste %1 characters").arg(longText.size());
        static_cast<QLineEdit*>(keys)->insert(longText);
    } else if (mode < 6) {
        how = QStringLiteral("replace with \"%1\"").arg(text);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        typeKeys(keys, text);
    } else {
        how = QStringLiteral("append \"%1\"").arg(text);
        QTest::keyClick(keys, Qt::Key_End);
        typeKeys(keys, text);
    }
    if (enter) {
        how += QStringLiteral(", Enter");
        QTest::keyClick(keys, Qt::Key_Return);
    }
    describe(QStringLiteral("type into %1: %2").arg(where, how));

    // The list is compared with its index from before the keys: if it moved, the effects of the
    // pick are checked as for a click, and if not, only the permissions apply.
    if (combo && !combo->isEditable()) {
        // A list without a text field: letters search it, and each found entry is chosen.
        pickedWindow_ = form->name();
        pickedCombo_ = combo->objectName();
        allowed_ = allowedForPick(pickedWindow_, pickedCombo_);
        if (combo->currentIndex() == indexBefore)
            pickedCombo_.clear(); // nothing chosen: no effects to look for
    } else {
        // Typing into a text field is not treated as a pick, so the typed box alone may change. A
        // handler that ran and wrote elsewhere would be reported.
        allowed_.text.insert(where);
    }
}

void RandomActionsTest::roll() {
    Form* d20 = program_->windows().find(QStringLiteral("frmNewD20"));
    auto* button = d20 ? control(*d20, frmNewD20.cmdRollAtt) : nullptr;
    // Returning here leaves the roll flag unset, so run() neither expects a roll's results nor
    // accepts its messages.
    if (!button || !button->isVisible()) {
        describe(QStringLiteral("ROLL!: the D20 sheet is not open"));
        return;
    }
    // Class, race and level are read before the click, so the log shows what the roll worked from.
    QString what = QStringLiteral("click ROLL! (class \"%1\", race \"%2\", level \"%3\")")
                       .arg(text(*d20, frmNewD20.cmbClass), text(*d20, frmNewD20.cmbRace),
                            text(*d20, frmNewD20.txtLevel));
    what += closeWhileBoxShown(d20);
    describe(what);
    allowed_ = allowedForRoll();
    rolled_ = true;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Sometimes the sheet, or the main window around it, goes away while a message box of the handler
// is up; the handler then carries on without its window. Returns what it will do, for the log.
QString RandomActionsTest::closeWhileBoxShown(Form* sheet) {
    // One time in four something closes: the main window in 40 of 100 of those cases and the sheet
    // in the rest, which makes 10 and 15 percent of all calls.
    if (!dice_->chance(25))
        return {};
    Form* main = program_->windows().find(MainWindowName);
    const bool wholeMain = dice_->chance(40);
    // Everything is captured by value because the callback runs after this function has returned.
    // The sheet must still exist then, which holds because the callback is dropped at the end of
    // the same action.
    prompts_->whileShown = [sheet, main, wholeMain] {
        if (wholeMain && main)
            main->close();
        else
            sheet->close();
    };
    return wholeMain ? QStringLiteral(", the main window closes while a message is up")
                     : QStringLiteral(", the sheet closes while a message is up");
}

void RandomActionsTest::tickBox() {
    Form* form =
        randomLoaded([](const Form& f) { return f.design().name == std::string_view("frmEquipmentD20"); });
    if (!form) {
        describe(QStringLiteral("tick: the equipment window is not open"));
        return;
    }
    QList<QCheckBox*> boxes;
    for (const ControlDesign& c : form->design().controls)
        if (auto* b = control<QCheckBox>(*form, c.name))
            boxes << b;
    QCheckBox* box = dice_->pick(boxes);
    describe(QStringLiteral("click %1.%2").arg(form->name(), box->objectName()));
    allowed_.text.insert(form->name() + u'.' + box->objectName());
    // Aims at the left edge, half way down, where the tick is drawn. A check box reacts just over
    // its tick and label, so the middle of a wide box could miss.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The user's close command on an open window other than the main window.
void RandomActionsTest::closeWindow() {
    Form* form = randomLoaded([](const Form& f) { return f.design().kind != WindowKind::Main; });
    if (!form)
        return;
    // Null for a top-level window, which has no frame inside the main window. Such a window is
    // closed through the form in two cases out of three, as the draw for the frame falls through
    // to the last branch.
    QMdiSubWindow* sub = form->subWindow();
    const int how = dice_->below(3);
    if (sub && how == 0) {
        describe(QStringLiteral("close %1 by its child window frame").arg(form->name()));
        sub->close();
    } else if (how == 1) {
        describe(QStringLiteral("close %1 by the window").arg(form->name()));
        form->window()->close();
    } else {
        describe(QStringLiteral("close %1").arg(form->name()));
        form->close();
    }
}

// Closing the main window closes the child windows in it; top-level windows stay.
void RandomActionsTest::closeMainWindow() {
    Form* main = program_->windows().find(MainWindowName);
    if (!main || !main->isLoaded())
        return;
    describe(QStringLiteral("close the main window, open: %1")
                 .arg(program_->windows().loadedWindows().join(u' ')));
    // Collected before the close, while it can still be seen what was open; run() then requires
    // each of these windows to be loaded still.
    for (const QString& name : program_->windows().loadedWindows())
        if (program_->windows().find(name)->design().kind == WindowKind::TopLevel)
            mustStayOpen_ << name;
    main->close();
}

void RandomActionsTest::activateWindow() {
    Form* form = randomLoaded([](const Form&) { return true; });
    if (!form)
        return;
    Form* main = program_->windows().find(MainWindowName);
    // The main window need not be the one drawn above: when it is loaded, three times in ten the
    // action moves on to the next child instead of activating the drawn window.
    if (main && main->isLoaded() && dice_->chance(30)) {
        auto* area = qobject_cast<QMdiArea*>(main->surface());
        describe(QStringLiteral("next child window"));
        area->activateNextSubWindow();
        return;
    }
    describe(QStringLiteral("activate %1").arg(form->name()));
    form->activate();
}

void RandomActionsTest::changeSubWindowState() {
    Form* form = randomLoaded([](const Form& f) { return f.subWindow() != nullptr; });
    if (!form) {
        describe(QStringLiteral("child window state: none open"));
        return;
    }
    // No permissions are declared here, so minimizing, restoring or maximizing a window may not
    // alter a text, tick or list in any of the open ones.
    QMdiSubWindow* sub = form->subWindow();
    switch (dice_->below(3)) {
    case 0:
        describe(QStringLiteral("minimize %1").arg(form->name()));
        sub->showMinimized();
        break;
    case 1:
        describe(QStringLiteral("restore %1").arg(form->name()));
        sub->showNormal();
        break;
    default:
        describe(QStringLiteral("maximize %1").arg(form->name()));
        sub->showMaximized();
    }
}

void RandomActionsTest::aboutExit() {
    Form* about = program_->windows().find(QStringLiteral("frmAbout"));
    QWidget* exit = about && about->isLoaded() ? control(*about, frmAbout.lblExit) : nullptr;
    if (!exit) {
        describe(QStringLiteral("EXIT: the about box is not open"));
        return;
    }
    describe(QStringLiteral("click EXIT on the about box"));
    // Set before the click. run() then wants exactly one beep and no about box left.
    exitClicked_ = true;
    QTest::mouseClick(exit, Qt::LeftButton, {}, QPoint(3, 3));
}

void RandomActionsTest::aboutMouse() {
    Form* about = program_->windows().find(QStringLiteral("frmAbout"));
    if (!about || !about->isLoaded()) {
        describe(QStringLiteral("mouse: the about box is not open"));
        return;
    }
    // The null entry stands for the bare surface of the window, beside the three named controls.
    static const QList<const char*> targets = {"lblExit", "picScroll", "Label1", nullptr};
    const char* target = dice_->pick(targets);
    QWidget* w = target ? control(*about, target) : about->surface();
    describe(QStringLiteral("move the mouse over frmAbout.%1").arg(target ? target : "(surface)"));
    QTest::mouseMove(w, QPoint(2 + dice_->below(5), 2 + dice_->below(5)));
}

// The clock moves on; the about box's passes that fall due meanwhile run.
void RandomActionsTest::timePasses() {
    // Between 0 and 119 ms. In 95 of 100 cases the clock is moved from here, and otherwise from
    // inside a timer, so that due passes run with the event loop below them on the stack.
    const int ms = dice_->below(120);
    describe(QStringLiteral("%1 ms pass").arg(ms));
    if (!dice_->chance(5)) {
        program_->clock.advance(std::uint32_t(ms));
        return;
    }
    // Moved on from the event loop, as a timer that fires runs the pass.
    describe(description_ + QStringLiteral(", from the event loop"));
    bool moved = false;
    // Declared after the variable that the call writes to and so destroyed before it. If the wait
    // times out, the function returns, the context goes and the pending call with it, and nothing
    // writes to a variable that no longer exists.
    QObject context; // drops the call should the wait fail
    QTimer::singleShot(0, &context, [this, ms, &moved] {
        program_->clock.advance(std::uint32_t(ms));
        moved = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(moved, 30000);
}

// ---------------------------------------------------------------------------------------------
// Checks

// One copy of each window; loaded exactly when it is on the screen; no doubled list entries.
QString RandomActionsTest::checkWindows() {
    Windows& registry = program_->windows();
    const QStringList names = qg::test::windowNames();
    // Windows on their own and those inside the main window are counted apart, as Qt does not list
    // the latter among the top-level widgets. A name's copies are the sum of the two.
    QMap<QString, int> tops, subs;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (names.contains(w->objectName()))
            ++tops[w->objectName()];
    QMdiArea* area = nullptr;
    if (Form* main = registry.find(MainWindowName); main && main->isLoaded())
        area = qobject_cast<QMdiArea*>(main->surface());
    if (area)
        for (QMdiSubWindow* s : area->subWindowList())
            ++subs[s->objectName()];
    for (const QString& name : names) {
        const int copies = tops.value(name) + subs.value(name);
        if (copies > 1)
            return QStringLiteral("%1 exists %2 times").arg(name).arg(copies);
        const bool loaded = registry.isLoaded(name);
        // Works both ways: a window marked as loaded with nothing on the screen is reported, and
        // so is one left on the screen after it was unloaded.
        if (loaded != (copies == 1))
            return QStringLiteral("%1 is %2 but has %3 windows")
                .arg(name, loaded ? "loaded" : "not loaded")
                .arg(copies);
        if (loaded) {
            QWidget* w = registry.find(name)->window();
            if (!w->isVisible())
                return QStringLiteral("%1 is loaded but not visible").arg(name);
            const bool child = registry.find(name)->design().kind == WindowKind::Child;
            // Compares two yes-or-no answers: a child must have a frame inside the main window,
            // and any other window must not.
            if (child != (registry.find(name)->subWindow() != nullptr))
                return QStringLiteral("%1 is in the wrong place (inside the main window or not)").arg(name);
        }
    }
    // The main menu bar carries the current child's own menus if it has any, else the main menus.
    if (area) {
        Form* main = registry.find(MainWindowName);
        // Lists of actions compare by pointer and order, so the bar must hold the very same
        // entries in the same order, not merely ones with equal texts.
        QList<QAction*> expected = main->menuBarActions();
        QString owner = MainWindowName;
        if (QMdiSubWindow* current = area->currentSubWindow())
            if (Form* child = registry.find(current->objectName());
                child && !child->menuBarActions().isEmpty()) {
                expected = child->menuBarActions();
                owner = child->name();
            }
        if (QMenuBar* bar = menuBarOf(main->window()); bar && bar->actions() != expected)
            return QStringLiteral("the main menu bar does not show the menus of %1").arg(owner);
    }
    // A child window needs the main window around it.
    if (!registry.isLoaded(MainWindowName))
        for (const QString& name : registry.loadedWindows())
            if (registry.find(name)->design().kind == WindowKind::Child)
                return QStringLiteral("%1 is open without the main window").arg(name);
    // No list holds an entry twice.
    for (const QString& name : registry.loadedWindows()) {
        const Form* f = registry.find(name);
        for (const ControlDesign& c : f->design().controls) {
            const ControlState s = stateOf(control(*f, c.name));
            // A set drops repeats, so a list of "a", "b", "a" gives 2 against 3 entries and is
            // reported. The comparison respects case.
            if (QSet<QString>(s.items.begin(), s.items.end()).size() != s.items.size())
                return QStringLiteral("%1.%2 holds an entry twice: %3").arg(name, c.name, s.items.join(u'|'));
        }
    }
    return {};
}

// A window just loaded looks as it did at its first load, and that first load had full lists.
QString RandomActionsTest::checkDesign(const QString& window, const WindowState& state) {
    auto it = design_.find(window);
    if (it == design_.end()) {
        // The counts are needed only once per window: later loads are compared with the first in
        // full, which covers the number of entries as well.
        static const std::map<QString, QPair<const char*, int>> lists = {
            {"frmNewD20", {"cmbRace", 42}},
            {"frmNewQuel", {"cmbRace", 82}},
            {"frmReligion", {"cmbDieties", 33}},
        };
        if (auto l = lists.find(window); l != lists.end()) {
            const int count = int(state.at(QString::fromLatin1(l->second.first)).items.size());
            if (count != l->second.second)
                return QStringLiteral("%1.%2 holds %3 entries at its first load")
                    .arg(window, l->second.first)
                    .arg(count);
        }
        // Kept for the whole test process and not cleared between sessions or seeds, so something
        // left over from an earlier run that shows in a fresh window is found.
        design_[window] = state;
        return {};
    }
    for (const auto& [control, s] : it->second) {
        const ControlState& now = state.at(control);
        if (now != s)
            return QStringLiteral(
                       "%1 loaded again: %2 reads \"%3\" (%4 entries), at first load \"%5\" (%6 entries)")
                .arg(window, control, now.text)
                .arg(now.items.size())
                .arg(s.text)
                .arg(s.items.size());
    }
    return {};
}

// Goes through the windows open after the action. One that was not open before is compared with
// its first load, one open both times with its earlier state, and one that has closed is passed
// over.
QString RandomActionsTest::check(const ProgramState& before, const ProgramState& after,
                                 const Allowed& allowed) {
    for (const auto& [window, state] : after) {
        auto was = before.find(window);
        if (was == before.end()) {
            if (QString problem = checkDesign(window, state); !problem.isEmpty())
                return problem;
            continue;
        }
        for (const auto& [control, now] : state) {
            // Both snapshots are built from the same design, so a control found now is expected in
            // the earlier one; at() throws if it is not there.
            const ControlState& then = was->second.at(control);
            const QString key = window + u'.' + control;
            if ((now.text != then.text || now.checked != then.checked) && !allowed.text.contains(key))
                return QStringLiteral("%1 changed from \"%2\" to \"%3\"").arg(key, then.text, now.text);
            if (now.items != then.items && !allowed.items.contains(key))
                return QStringLiteral("the list of %1 changed from %2 to %3 entries")
                    .arg(key)
                    .arg(then.items.size())
                    .arg(now.items.size());
        }
    }
    // The stray controls on the D20 sheet: the list and the label stay as designed whatever happens;
    // the box changes only under the user's own typing, which the rules above already allow.
    if (auto d20 = after.find(QStringLiteral("frmNewD20")); d20 != after.end()) {
        const WindowState& s = d20->second;
        if (!s.at("List2").items.isEmpty() || s.at("Label2").text != u"Label2")
            return QStringLiteral("List2 or Label2 changed on the D20 sheet");
        if (auto was = before.find(d20->first); was != before.end() &&
                                                s.at("txtWieght") != was->second.at("txtWieght") &&
                                                !allowed.text.contains(QStringLiteral("frmNewD20.txtWieght")))
            return QStringLiteral("txtWieght changed on the D20 sheet");
    }
    return {};
}

// A pick ran its handler, and the same entry always writes the same.
QString RandomActionsTest::checkPickEffects(const QString& window, const QString& combo,
                                            const WindowState& before, const WindowState& after) {
    // The entry is read after the action, so it is the one the list ended on, even when keys
    // passed over several others on the way.
    const QString entry = after.at(combo).text;
    const auto same = [&](const QString& key, const WindowState& wrote) -> QString {
        // Stores the result if the key is new, and otherwise leaves the stored one alone and
        // compares it. The keys, such as "frmNewD20.cmbRace=" and the entry, outlast a session, so
        // the same entry must give the same result under every seed.
        auto [it, first] = pickResults_.try_emplace(key, wrote);
        if (!first && it->second != wrote)
            return QStringLiteral("picking %1 again wrote something else than the first time").arg(key);
        return {};
    };

    if (window == u"frmNewD20" && combo == u"cmbRace") {
        // A race must leave at least two classes and one sex on offer, with neither chosen yet, so
        // that a class picked for the previous race does not stay behind.
        const ControlState& classes = after.at("cmbClass");
        const ControlState& sexes = after.at("cmbSex");
        if (classes.items.size() < 2 || sexes.items.isEmpty())
            return QStringLiteral("race \"%1\" left %2 classes and %3 sexes")
                .arg(entry)
                .arg(classes.items.size())
                .arg(sexes.items.size());
        if (!classes.text.isEmpty() || !sexes.text.isEmpty())
            return QStringLiteral("race \"%1\" left class \"%2\", sex \"%3\" showing")
                .arg(entry, classes.text, sexes.text);
        for (const QString& s : sexes.items)
            if (s != u"Female" && s != u"Male")
                return QStringLiteral("race \"%1\" offers the sex \"%2\"").arg(entry, s);
        WindowState wrote{{"cmbClass", classes}, {"cmbSex", sexes}};
        for (const QString& m : D20ModifierBoxes) {
            // Each modifier must be a plain whole number from -3 to 5. They are gathered with the
            // two lists, so the comparison below covers everything the pick is expected to write.
            const QString& t = after.at(m).text;
            if (!isIntegerText(t) || t.toInt() < -3 || t.toInt() > 5)
                return QStringLiteral("race \"%1\" wrote \"%2\" into %3").arg(entry, t, m);
            wrote[m] = after.at(m);
        }
        return same(window + u'.' + combo + u'=' + entry, wrote);
    }
    if (window == u"frmNewQuel" && combo == u"cmbRace") {
        const ControlState& archetypes = after.at("cmbArchtype");
        // Compares neighbours without regard to case; equal ones are in order. An empty list or a
        // single entry passes.
        for (int i = 1; i < archetypes.items.size(); ++i)
            if (QString::compare(archetypes.items[i - 1], archetypes.items[i], Qt::CaseInsensitive) > 0)
                return QStringLiteral("the archetypes of \"%1\" are not sorted").arg(entry);
        // The first archetype must be chosen after the refill, or none if the list is empty.
        const QString expected = archetypes.items.isEmpty() ? QString() : archetypes.items.first();
        if (archetypes.text != expected)
            return QStringLiteral("people \"%1\" left archetype \"%2\" chosen, expected \"%3\"")
                .arg(entry, archetypes.text, expected);
        return same(window + u'.' + combo + u'=' + entry, {{"cmbArchtype", archetypes}});
    }
    if (window == u"frmNewQuel" && combo == u"cmbArchtype") {
        // When no attribute changed there is nothing to judge, as the boxes may hold whatever the
        // user typed. When one did, the archetype has written, and every box must then hold a
        // whole number.
        bool changed = false;
        for (const QString& box : QuelAttributeBoxes)
            changed |= before.at(box).text != after.at(box).text;
        if (changed)
            for (const QString& box : QuelAttributeBoxes)
                if (!isIntegerText(after.at(box).text))
                    return QStringLiteral("archetype \"%1\" wrote \"%2\" into %3")
                        .arg(entry, after.at(box).text, box);
        return {};
    }
    if (window == u"frmNewQuel" && combo == u"cmbLangSelection") {
        const QStringList boxes = quelLanguageNameBoxes();
        // Looked up in the state before the pick. With every row taken it stays empty, no box name
        // equals it, and so any change to a row is reported.
        QString firstFree;
        for (const QString& box : boxes)
            if (before.at(box).text.isEmpty()) {
                firstFree = box;
                break;
            }
        for (const QString& box : boxes) {
            const bool changed = before.at(box).text != after.at(box).text;
            if (changed && box != firstFree)
                return QStringLiteral("language \"%1\" went into %2, the first free row is %3")
                    .arg(entry, box, firstFree.isEmpty() ? QStringLiteral("none") : firstFree);
        }
        if (!firstFree.isEmpty() && !entry.isEmpty() && after.at(firstFree).text != entry)
            return QStringLiteral("language \"%1\" was not written into %2").arg(entry, firstFree);
        return {};
    }
    if (window == u"frmReligion" && combo == u"cmbDieties") {
        const ControlState& info = after.at("txtDietyInfo");
        // A text that stayed the same is not recorded, because it does not show whether this pick
        // wrote it.
        if (info != before.at("txtDietyInfo"))
            return same(window + u'.' + combo + u'=' + entry, {{"txtDietyInfo", info}});
    }
    return {};
}

// What one click on ROLL! must leave behind.
QString RandomActionsTest::checkRoll(const WindowState& before, const WindowState& after, int newMessages) {
    // Taken from before the click, because that is what the roll saw.
    const bool emptyClass = before.at("cmbClass").text.isEmpty();
    if (emptyClass) {
        for (const QString& box : D20BaseBoxes + D20ModifiedBoxes)
            if (before.at(box) != after.at(box))
                return QStringLiteral("a roll without a class changed %1").arg(box);
        if (newMessages < 1)
            return QStringLiteral("a roll without a class gave no message");
    }
    // Without a class the roll complains once and may then stop with one more error, two at most.
    // With a class only the error is left, so one is the limit.
    if (newMessages > (emptyClass ? 2 : 1))
        return QStringLiteral("one roll gave %1 messages").arg(newMessages);
    // Any message beyond the complaint about the class means the roll broke off: one with a class
    // chosen, two without. A single message without a class is no failure, and level and gold are
    // still checked.
    const bool failed = newMessages > (emptyClass ? 1 : 0);
    if (failed)
        return {}; // stopped part way; the allowed boxes are all that may have changed
    if (!emptyClass) {
        for (int i = 0; i < D20BaseBoxes.size(); ++i) {
            // Each base value must be a whole number from 8 to 19. The indexes rely on the three
            // lists of boxes having the same order.
            const QString base = after.at(D20BaseBoxes[i]).text;
            if (!isIntegerText(base) || base.toInt() < 8 || base.toInt() > 19)
                return QStringLiteral("%1 rolled \"%2\"").arg(D20BaseBoxes[i], base);
            // Other texts a modifier may hold are read by the conversion's own tests; here only
            // plain whole numbers, whose sum is typed out independently of the program.
            const QString modifier = after.at(D20ModifierBoxes[i]).text;
            if (!isIntegerText(modifier))
                continue;
            // With a base of 14 and a modifier of -2 the box must read "12".
            if (after.at(D20ModifiedBoxes[i]).text != QString::number(base.toInt() + modifier.toInt()))
                return QStringLiteral("%1 reads \"%2\" for base %3 and modifier %4")
                    .arg(D20ModifiedBoxes[i], after.at(D20ModifiedBoxes[i]).text, base, modifier);
        }
    }
    // Gold must be a whole number after a roll that finished. The level may also be the user's own
    // text, provided the roll left it exactly as it was.
    for (const char* box : {"txtLevel", "txtGold"})
        if (!isIntegerText(after.at(box).text) &&
            !(std::strcmp(box, "txtLevel") == 0 && after.at(box) == before.at(box)))
            return QStringLiteral("%1 reads \"%2\" after a roll").arg(box, after.at(box).text);
    return {};
}

QTEST_MAIN(RandomActionsTest)
#include "tst_randomactions.moc"
