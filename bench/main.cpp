// quelgen-bench: the program's windows against bare-Qt windows holding the same widgets, timed in
// one run. Run headless: QT_QPA_PLATFORM=offscreen (the default here when unset).

#include "app/aboutform.h"
#include "app/application.h"
#include "app/catalogue.h"
#include "bare.h"
#include "core/combos.h"
#include "core/form.h"
#include "core/platform.h"
#include "core/windows.h"
#include "d20/d20tables.h"
#include "harness.h"
#include "mirror.h"
#include "setting/quelarchetypes.h"
#include "setting/quelraces.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#ifndef QUELGEN_BENCH_BUILD_TYPE
// Used when the build does not define the type; run() then prints its warning, as it does for any
// type other than Release and RelWithDebInfo.
#define QUELGEN_BENCH_BUILD_TYPE "unknown"
#endif

using namespace bench;

namespace {

const QString MainName = qg::MainWindowName;
const QString SplashName = QStringLiteral("frmSplash");
const QString AboutName = QStringLiteral("frmAbout");
// Rounds run before sampling begins. Counters start at -WarmUp, so rounds -2 and -1 run in full
// and samples are kept from round 0 on.
constexpr int WarmUp = 2;
constexpr double RatioTarget = 1.3;
constexpr double AboutTarget = 2.0;   // per cent of a core
constexpr double MemoryTarget = 15.0; // MB above the bare figure

// One stream for the text on stdout, created on first use, so progress lines, failures and the
// report come out in the order they were written.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Does not return, so callers may use the value they checked straight after the call. Qt::endl
// flushes the message before the process ends.
void fail(const QString& what) {
    out() << "quelgen-bench: " << what << Qt::endl;
    std::exit(2);
}

// Settings from the command line. --child fills child and recipeFile together, and a non-empty
// child sends main() to runChildTask() instead of the benchmark.
struct Options {
    int reps = 21;            // start-up, dismissal, opening
    int interactionReps = 41; // clicks and selections
    int seconds = 5;          // about box and idle
    int childRuns = 7;        // cold starts and memory, each in its own process
    QStringList only;         // sections to run; empty runs all
    QString child;            // internal: the child process's task
    QString recipeFile;
};

// Reads the arguments in order, so a later option overrides an earlier one: "--quick --reps 9"
// ends with 9 repetitions, "--reps 9 --quick" with 5.
Options parseOptions(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read the value as an option of its own.
        auto next = [&]() -> QString {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(a));
            return args[++i];
        };
        if (a == QLatin1String("--reps"))
            o.reps = next().toInt();
        else if (a == QLatin1String("--interaction-reps"))
            o.interactionReps = next().toInt();
        else if (a == QLatin1String("--seconds"))
            o.seconds = next().toInt();
        else if (a == QLatin1String("--child-runs"))
            o.childRuns = next().toInt();
        else if (a == QLatin1String("--quick")) {
            o.reps = 5;
            o.interactionReps = 9;
            o.seconds = 2;
            o.childRuns = 1;
        } else if (a == QLatin1String("--only")) {
            o.only = next().split(u',');
        } else if (a == QLatin1String("--child")) {
            // Two values follow --child, the task and then the recipe file, in the order
            // runChild() passes them. The file name is required even for tasks that do not read
            // the file.
            o.child = next();
            o.recipeFile = next();
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out() << "usage: quelgen-bench [--quick] [--reps N] [--interaction-reps N] [--seconds S] "
                     "[--child-runs N] [--only startup,open,clicks,about,idle,processes]\n";
            std::exit(0);
        } else {
            fail(QStringLiteral("unknown option %1 (try --help)").arg(a));
        }
    }
    // toInt() yields 0 for text that is not a number. These limits turn that, a plain zero and
    // negative values into 1, so no sampling loop or period ends up empty.
    o.reps = std::max(o.reps, 1);
    o.interactionReps = std::max(o.interactionReps, 1);
    o.seconds = std::max(o.seconds, 1);
    o.childRuns = std::max(o.childRuns, 1);
    return o;
}

// Three decimals below 10 ms and one from there on: 9.5 prints as 9.500, 12.34 as 12.3.
QString fmtMs(double ms) {
    return QString::number(ms, 'f', ms < 10 ? 3 : 1);
}

QString yesNo(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("**no**");
}

// One line of the time table. The two sides are sampled separately and may differ in length when
// waits time out; the report takes a median of each.
struct TimeRow {
    explicit TimeRow(QString w) : what(std::move(w)) {}
    QString what;
    std::vector<Sample> real, bare;
    int misses = 0; // waits that timed out (left out of the samples)
};

// One line of the processor-time table. The section that fills the row sets met itself, because
// each has its own criterion.
struct ShareRow {
    explicit ShareRow(QString w) : what(std::move(w)) {}
    QString what;
    double real = 0, bare = 0; // per cent of one core
    QString detailReal, detailBare;
    QString target;
    bool met = false;
};

// One line of the memory table. The report prints empty for the first row only.
struct MemoryRow {
    QString what;
    double real = 0, bare = 0, empty = 0; // MB
};

// The benchmark closes its windows again and again between samples, so the callback for the last
// one closing does nothing here.
std::unique_ptr<qg::Windows> newRegistry() {
    auto r = std::make_unique<qg::Windows>(qg::fullCatalogue(), MainName);
    r->setOnAllClosed([] {});
    return r;
}

// Builds a fresh event for each press. Callers keep it in a local variable, since sendEvent()
// takes a pointer and does not take ownership.
QKeyEvent keyA() {
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    // The widget is both the parent and the filtered object, so the counter is deleted with it and
    // needs no other owner.
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Sees events sent to this one widget, not those of its children, which is why a frame of the
    // scrolling area can be counted apart from the rest of its window.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(o, e);
    }
};

// Runs the sections in a fixed order and gathers rows for report(). startupAndDismissal() must
// come first, since it captures the splash and the main window into recipes_. openSession() then
// creates registry_ for quelGen's windows and host_ for the bare ones, and the later sections
// share both. A section that opens a real window stores its recipe before it builds the bare
// counterpart from it. childProcesses() needs the recipes of all the windows, so it runs last,
// after the session's own windows are gone.
class Bench {
public:
    explicit Bench(const Options& o) : opt_(o) {}
    int run();

private:
    void startupAndDismissal();
    void openSession();
    void openings();
    void d20Interactions();
    void quelInteractions();
    void aboutBox();
    void idle();
    void childProcesses();
    void report();

    // Shows one side's main window and hides the other, so the two never trade activation while
    // a figure is taken.
    void useSide(bool real);
    // Null while there is no registry or the main form is not loaded; useSide() copes with that.
    QWidget* realMain() const {
        qg::Form* f = registry_ ? registry_->find(MainName) : nullptr;
        return f ? f->window() : nullptr;
    }
    // Runs `reps` samples of each side, taking turns, after a warm-up of each.
    void alternate(int reps, const std::function<void()>& real, const std::function<void()>& bare);
    // A null target counts as a miss too, because wait() returns false for it at once. The
    // dismissal timing relies on this when no main window came up.
    bool waitPainted(const QWidget* target, int& misses) {
        if (watch_.wait(target, 2000))
            return true;
        ++misses;
        return false;
    }
    qg::Form& openReal(const QString& name, int& misses);
    // Times an action twice: when its handler returns, and when the window has been painted.
    void measureInteraction(const QString& what, const QWidget* realWindow, const QWidget* bareWindow,
                            const std::function<void(int)>& realAct, const std::function<void(int)>& bareAct);
    BareWindow* openBare(const QString& name, int& misses);

    Options opt_;
    PaintWatch watch_;
    // Members are destroyed in reverse order of declaration, so the bare windows go before the
    // host they were built with, and the windows go before watch_.
    std::unique_ptr<qg::Windows> registry_;
    std::unique_ptr<BareHost> host_;
    std::vector<std::unique_ptr<BareWindow>> bareWindows_;
    // Descriptions captured from the real windows, by form name. value() gives a
    // default-constructed recipe for a name that is missing, so a window must be captured before
    // its bare counterpart is built.
    QHash<QString, WindowRecipe> recipes_;
    QList<TimeRow> times_;
    QList<ShareRow> shares_;
    QList<MemoryRow> memory_;
    QStringList notes_;
    QString loadBefore_;
};

void Bench::alternate(int reps, const std::function<void()>& real, const std::function<void()>& bare) {
    // Real and bare take turns, the first of each pair alternating (ABBA...), so changes in the
    // machine's load fall on both sides alike.
    for (int round = -WarmUp; round < reps; ++round) {
        for (int side = 0; side < 2; ++side) {
            // Round 0 runs real then bare, round 1 bare then real. In round -1 the remainder is
            // -1, which is not 0 either, so the order flips during the warm-up as well.
            const bool isReal = (round % 2 == 0) == (side == 0);
            // Changing windows happens before the callback starts its stopwatch and so stays out
            // of the sample.
            useSide(isReal);
            (isReal ? real : bare)();
        }
    }
}

void Bench::useSide(bool real) {
    QWidget* mine = real ? realMain() : (host_ ? host_->window() : nullptr);
    QWidget* other = real ? (host_ ? host_->window() : nullptr) : realMain();
    if (other && other->isVisible())
        other->hide();
    // Armed before showing, so an older paint cannot satisfy the wait. A timeout is not counted
    // here; the sample that follows has its own wait.
    if (mine && !mine->isVisible()) {
        watch_.arm();
        mine->showMaximized();
        watch_.wait(mine, 2000);
    }
    // Asked for even when the window was visible already, since another window may have been
    // active in the meantime.
    if (mine)
        mine->activateWindow();
    settle();
}

qg::Form& Bench::openReal(const QString& name, int& misses) {
    // Arming must come before show(): a paint delivered during that call has to count, and paints
    // from before it must not.
    watch_.arm();
    qg::Form& f = registry_->show(name);
    waitPainted(f.window(), misses);
    settle();
    return f;
}

// The vector owns the window and the caller gets a plain pointer. Growth of the vector moves the
// unique_ptrs and not the windows, so the pointer holds until bareWindows_ is cleared.
BareWindow* Bench::openBare(const QString& name, int& misses) {
    watch_.arm();
    auto w = std::make_unique<BareWindow>(recipes_.value(name), host_.get());
    w->show();
    waitPainted(w->window(), misses);
    settle();
    bareWindows_.push_back(std::move(w));
    return bareWindows_.back().get();
}

void Bench::measureInteraction(const QString& what, const QWidget* realWindow, const QWidget* bareWindow,
                               const std::function<void(int)>& realAct,
                               const std::function<void(int)>& bareAct) {
    TimeRow handler{what + QStringLiteral(" (handler)")};
    TimeRow painted{what + QStringLiteral(" (to painted)")};
    // Each side keeps its own counter because the sides take turns. The number is handed to the
    // action, which uses it to choose between two entries.
    int rep = -WarmUp, repBare = -WarmUp;
    std::vector<double> paintsReal, paintsBare; // widgets painted per action
    Stopwatch sw;
    auto one = [&](bool isReal) {
        int& r = isReal ? rep : repBare;
        watch_.arm();
        // Reset for each action, so that paints() below gives the paints of this action alone.
        watch_.resetCounts();
        sw.start();
        (isReal ? realAct : bareAct)(r);
        // Both readings share one start. If the handler takes 2 ms and the paint comes 5 ms later,
        // the samples are 2 and 7, so the second row includes the first.
        const Sample h = sw.elapsed();
        const bool ok = waitPainted(isReal ? realWindow : bareWindow, painted.misses);
        const Sample p = sw.elapsed();
        // The counter advances during the warm-up too, and values are kept once it has reached 0.
        // A timed-out wait drops just the painted sample, because the handler's time was already
        // complete.
        if (r++ >= 0) {
            (isReal ? handler.real : handler.bare).push_back(h);
            (isReal ? paintsReal : paintsBare).push_back(watch_.paints());
            if (ok)
                (isReal ? painted.real : painted.bare).push_back(p);
        }
        // Left-over events and deferred deletes run here, after both readings, so that they do not
        // fall into the next sample.
        settle();
    };
    alternate(
        opt_.interactionReps, [&] { one(true); }, [&] { one(false); });
    times_ << handler << painted;
    notes_ << QStringLiteral("%1 repaints %2 widgets in quelGen, %3 in the bare window.")
                  .arg(what)
                  .arg(median(paintsReal))
                  .arg(median(paintsBare));
}

// Works with windows of its own, created and destroyed in each round, instead of registry_ and
// host_, which do not exist yet at this point.
void Bench::startupAndDismissal() {
    TimeRow start{QStringLiteral("Start-up: window objects created to splash painted")};
    TimeRow dismiss{QStringLiteral("Dismissal: key press on the splash to main window painted")};

    // One real start to read the splash and the main window for the baselines.
    {
        auto reg = newRegistry();
        qg::Form& splash = reg->show(SplashName);
        if (!watch_.wait(splash.window()))
            fail(QStringLiteral("the splash was never painted"));
        // Captured before the key press, because that press dismisses the splash.
        recipes_[SplashName] = capture(splash);
        QKeyEvent key = keyA();
        watch_.arm();
        QCoreApplication::sendEvent(splash.window(), &key);
        // isLoaded() is tested first so that the result of find() is dereferenced just for a
        // loaded form.
        if (!reg->isLoaded(MainName) || !watch_.wait(reg->find(MainName)->window()))
            fail(QStringLiteral("the main window did not open on a key press"));
        recipes_[MainName] = capture(*reg->find(MainName));
        reg.reset();
        settle();
    }

    // Both lambdas capture this by reference and so agree on whether the current round is still
    // warm-up.
    int round = -WarmUp;
    auto real = [&] {
        Stopwatch sw;
        watch_.arm();
        sw.start();
        // Building the registry lies inside the timed stretch, so its cost counts as part of
        // start-up.
        auto reg = newRegistry();
        qg::Form& splash = reg->show(SplashName);
        const bool painted = waitPainted(splash.window(), start.misses);
        const Sample s1 = sw.elapsed();
        // Finishes the work left from start-up before the stopwatch is started again for the
        // dismissal.
        settle();
        QKeyEvent key = keyA();
        watch_.arm();
        sw.start();
        QCoreApplication::sendEvent(splash.window(), &key);
        qg::Form* main = reg->find(MainName);
        const bool painted2 = waitPainted(main ? main->window() : nullptr, dismiss.misses);
        const Sample s2 = sw.elapsed();
        if (round >= 0) {
            if (painted)
                start.real.push_back(s1);
            if (painted2)
                dismiss.real.push_back(s2);
        }
        // Destroying the windows falls outside both timed stretches, and settle() clears what it
        // leaves behind before the other side has its turn.
        reg.reset();
        settle();
    };
    // Arms, starts, waits and settles at the same points as the real side, so that the two samples
    // cover like stretches.
    auto bare = [&] {
        Stopwatch sw;
        watch_.arm();
        sw.start();
        auto splash = std::make_unique<BareWindow>(recipes_.value(SplashName), nullptr);
        splash->show();
        const bool painted = waitPainted(splash->window(), start.misses);
        const Sample s1 = sw.elapsed();
        settle();
        // Declared outside the hook because the main window has to outlive the handler that
        // creates it. It stays null if the hook does not run, and the wait then counts as a miss.
        std::unique_ptr<BareHost> host;
        // Closing the splash and building the main window both count towards the dismissal time,
        // since the stopwatch is started just before the key is sent.
        new KeyHook(splash->window(), [&] {
            splash->close();
            host = std::make_unique<BareHost>(recipes_.value(MainName));
            host->show();
        });
        QKeyEvent key = keyA();
        watch_.arm();
        sw.start();
        QCoreApplication::sendEvent(splash->window(), &key);
        const bool painted2 = waitPainted(host ? host->window() : nullptr, dismiss.misses);
        const Sample s2 = sw.elapsed();
        if (round >= 0) {
            if (painted)
                start.bare.push_back(s1);
            if (painted2)
                dismiss.bare.push_back(s2);
        }
        splash.reset();
        host.reset();
        settle();
    };
    for (; round < opt_.reps; ++round) {
        // Even rounds begin with the bare side and odd ones with the real side. Round -1 counts as
        // odd, because -1 % 2 is -1 and so true.
        if (round % 2) {
            real();
            bare();
        } else {
            bare();
            real();
        }
    }
    times_ << start << dismiss;
}

// Needs the main window's recipe from startupAndDismissal(). Leaves both main windows open for the
// later sections; useSide() then hides one of them whenever a side is chosen.
void Bench::openSession() {
    registry_ = newRegistry();
    int misses = 0;
    openReal(MainName, misses);
    host_ = std::make_unique<BareHost>(recipes_.value(MainName));
    watch_.arm();
    host_->show();
    watch_.wait(host_->window());
    settle();
    if (misses)
        fail(QStringLiteral("the main window was never painted"));
}

void Bench::openings() {
    for (const QString& name :
         {QStringLiteral("frmNewD20"), QStringLiteral("frmNewQuel"), QStringLiteral("frmEquipmentD20")}) {
        TimeRow row{QStringLiteral("Opening %1 to painted").arg(name)};
        // Read the real window once it is open, for the baseline.
        useSide(true);
        // Separate from row.misses, because a failure of this first, untimed opening ends the run
        // instead of costing a sample.
        int misses = 0;
        qg::Form& form = openReal(name, misses);
        if (misses)
            fail(QStringLiteral("%1 was never painted").arg(name));
        recipes_[name] = capture(form);
        // Closed again after it has been read, so that the timed rounds have to open the window
        // anew.
        form.close();
        settle();
        notes_ << QStringLiteral("%1 holds %2.").arg(name, describeCounts(recipes_[name]));

        Stopwatch sw;
        int rep = -WarmUp;
        int repBare = -WarmUp;
        alternate(
            opt_.reps,
            [&] {
                watch_.arm();
                sw.start();
                // Calls the registry directly and not through openReal(), which would settle the
                // event loop before the stopwatch could be read.
                qg::Form& f = registry_->show(name);
                const bool painted = waitPainted(f.window(), row.misses);
                const Sample s = sw.elapsed();
                // The increment stands first in the condition, so the counter advances even when
                // the wait timed out.
                if (rep++ >= 0 && painted)
                    row.real.push_back(s);
                settle();
                f.close();
                settle();
            },
            [&] {
                watch_.arm();
                sw.start();
                // Lives on the stack for one round and does not go into bareWindows_, so it is
                // destroyed before the next sample.
                BareWindow w(recipes_.value(name), host_.get());
                w.show();
                const bool painted = waitPainted(w.window(), row.misses);
                const Sample s = sw.elapsed();
                if (repBare++ >= 0 && painted)
                    row.bare.push_back(s);
                settle();
                w.close();
                settle();
            });
        times_ << row;
    }
}

// Two usable entries of a combo that differ in what picking them shows.
std::pair<int, int> twoEntries(QComboBox* combo, const std::function<bool(const QString&)>& usable,
                               const std::function<bool(const QString&, const QString&)>& differ) {
    // Tries the pairs in order and returns the first that fits. With entries A, B and C, where B
    // is unusable and A differs from C, the result is 0 and 2. differ is called just for entries
    // that usable has accepted, so the callers' versions may dereference their lookups without
    // testing them again.
    for (int i = 0; i < combo->count(); ++i) {
        if (!usable(combo->itemText(i)))
            continue;
        for (int j = i + 1; j < combo->count(); ++j)
            if (usable(combo->itemText(j)) && differ(combo->itemText(i), combo->itemText(j)))
                return {i, j};
    }
    fail(QStringLiteral("%1 has no two usable entries").arg(combo->objectName()));
    // Not reached, since fail() ends the process; the function still needs a return value.
    return {};
}

void Bench::d20Interactions() {
    const QString name = QStringLiteral("frmNewD20");
    int misses = 0;
    useSide(true);
    qg::Form& form = openReal(name, misses);
    recipes_[name] = capture(form);
    // The side changes before the bare sheet opens, so that it comes up over its own main window
    // with the real one hidden.
    useSide(false);
    BareWindow* sheet = openBare(name, misses);
    BareD20 bare(*sheet);
    // Both openings added to the same counter, so one test covers the two sheets and the bare
    // controls together.
    if (misses || !bare.race || !bare.cls || !bare.roll)
        fail(QStringLiteral("the D20 sheets did not open"));
    QComboBox* race = form.control<QComboBox>("cmbRace");
    QComboBox* cls = form.control<QComboBox>("cmbClass");
    auto* roll = form.control<QPushButton>("cmdRollAtt");
    // Two peoples with classes and different modifiers.
    const auto [a, b] = twoEntries(
        race,
        [](const QString& text) {
            // The race must have a class as well, because the ROLL! measurement further down picks
            // the first class of entry a.
            const qg::d20::Race* r = qg::d20::findRace(text);
            return r && !qg::d20::classList(*r).isEmpty();
        },
        [](const QString& x, const QString& y) {
            // Different modifiers mean that going from one entry to the other changes what the
            // sheet has to show, which gives the wait a paint to see.
            return qg::d20::findRace(x)->modifiers != qg::d20::findRace(y)->modifiers;
        });

    auto measure = [&](const QString& what, const std::function<void(int)>& realAct,
                       const std::function<void(int)>& bareAct) {
        measureInteraction(what, form.window(), sheet->window(), realAct, bareAct);
    };

    // Odd numbers pick a and even ones b. From -2 on the picks run b, a, b, a, so each pick after
    // the first differs from the one before it.
    measure(
        QStringLiteral("D20 sheet: race selection"), [&](int r) { qg::selectEntry(race, r % 2 ? a : b); },
        [&](int r) { qg::selectEntry(bare.race, r % 2 ? a : b); });

    // ROLL! needs a class.
    useSide(true);
    // Both sheets get the same race and the first class, whatever the selection rounds left
    // behind, so the clicks start from equal states.
    qg::selectEntry(race, a);
    cls->setCurrentIndex(0);
    useSide(false);
    qg::selectEntry(bare.race, a);
    bare.cls->setCurrentIndex(0);
    // Comparing the counts first means that the loop over the real list below also covers the
    // whole bare list.
    if (cls->currentText().isEmpty() || bare.cls->count() != cls->count())
        fail(QStringLiteral("no class to roll for"));
    for (int i = 0; i < cls->count(); ++i)
        if (bare.cls->itemText(i) != cls->itemText(i))
            fail(QStringLiteral("the bare class list differs from the sheet's"));
    measure(
        QStringLiteral("D20 sheet: one ROLL! click"), [&](int) { roll->click(); },
        [&](int) { bare.roll->click(); });

    // The bare sheet is destroyed by clear(), after which neither sheet nor the controls held in
    // bare may be used.
    useSide(true);
    form.close();
    bareWindows_.clear();
    settle();
}

void Bench::quelInteractions() {
    const QString name = QStringLiteral("frmNewQuel");
    int misses = 0;
    useSide(true);
    qg::Form& form = openReal(name, misses);
    recipes_[name] = capture(form);
    useSide(false);
    BareWindow* sheet = openBare(name, misses);
    BareQuel bare(*sheet);
    // A timeout of either sheet or a missing bare control ends the run here, before the controls
    // are used.
    if (misses || !bare.race || !bare.archetype)
        fail(QStringLiteral("the setting-rules sheets did not open"));
    QComboBox* race = form.control<QComboBox>("cmbRace");
    QComboBox* archetype = form.control<QComboBox>("cmbArchtype");

    // Peoples whose first archetype has attribute values, so the nested archetype pick writes them.
    auto firstHasValues = [](const QString& people) {
        const qg::quel::RaceRow* row = qg::quel::findRace(people);
        // The size test has to come before begin() is dereferenced. The last lookup gives a
        // pointer, which counts as false when there are no values for that archetype.
        return row && row->archetypes.size() > 0 &&
               qg::quel::findArchetype(people, QString::fromLatin1(*row->archetypes.begin()));
    };
    auto firstValues = [](const QString& people) {
        // Runs just for entries that firstHasValues has accepted, which is why neither lookup is
        // tested for null here.
        const qg::quel::RaceRow* row = qg::quel::findRace(people);
        return qg::quel::findArchetype(people, QString::fromLatin1(*row->archetypes.begin()))->values;
    };
    const auto [a, b] = twoEntries(race, firstHasValues, [&](const QString& x, const QString& y) {
        return firstValues(x) != firstValues(y);
    });
    // A people with two archetypes that have values, for the archetype pick.
    int people = -1;
    // Stops at the first people that qualifies; people stays -1 when there is none, and the run
    // ends below.
    for (int i = 0; i < race->count() && people < 0; ++i) {
        const qg::quel::RaceRow* row = qg::quel::findRace(race->itemText(i));
        // Each archetype adds 1 when its values are found and 0 otherwise. Three archetypes of
        // which two are found give 2, which is just enough.
        int withValues = 0;
        if (row)
            for (const char* arch : row->archetypes)
                withValues +=
                    qg::quel::findArchetype(race->itemText(i), QString::fromLatin1(arch)) != nullptr;
        if (withValues >= 2)
            people = i;
    }
    if (people < 0)
        fail(QStringLiteral("no people with two archetypes that have values"));

    auto measure = [&](const QString& what, const std::function<void(int)>& realAct,
                       const std::function<void(int)>& bareAct) {
        measureInteraction(what, form.window(), sheet->window(), realAct, bareAct);
    };

    measure(
        QStringLiteral("Setting-rules sheet: race selection"),
        [&](int r) { qg::selectEntry(race, r % 2 ? a : b); },
        [&](int r) { qg::selectEntry(bare.race, r % 2 ? a : b); });

    useSide(true);
    // The same people is picked on both sides, because the archetype lists compared below depend
    // on it.
    qg::selectEntry(race, people);
    useSide(false);
    qg::selectEntry(bare.race, people);
    for (int i = 0; i < archetype->count(); ++i)
        if (bare.archetype->itemText(i) != archetype->itemText(i))
            fail(QStringLiteral("the bare archetype list differs from the sheet's"));
    const QString peopleText = race->itemText(people);
    // At least two archetypes of this people have values, but they could still be equal;
    // twoEntries() ends the run if no two of them differ.
    const auto [x, y] = twoEntries(
        archetype, [&](const QString& arch) { return qg::quel::findArchetype(peopleText, arch) != nullptr; },
        [&](const QString& p, const QString& q) {
            return qg::quel::findArchetype(peopleText, p)->values !=
                   qg::quel::findArchetype(peopleText, q)->values;
        });
    // The race stays fixed during this measurement, so it covers the archetype pick alone and not
    // the refilling of the list.
    measure(
        QStringLiteral("Setting-rules sheet: archetype selection"),
        [&](int r) { qg::selectEntry(archetype, r % 2 ? x : y); },
        [&](int r) { qg::selectEntry(bare.archetype, r % 2 ? x : y); });

    useSide(true);
    form.close();
    bareWindows_.clear();
    settle();
}

void Bench::aboutBox() {
    const int ms = opt_.seconds * 1000;
    ShareRow row{QStringLiteral("About box scrolling, %1 s").arg(opt_.seconds)};
    row.target = QStringLiteral("< %1 %").arg(AboutTarget);

    useSide(true);
    int misses = 0;
    auto& about = static_cast<qg::AboutForm&>(openReal(AboutName, misses));
    if (misses)
        fail(QStringLiteral("the about box was never painted"));
    // Tested before anything is measured, since a box that stands still would give a processor
    // share that says nothing about scrolling.
    if (!about.isScrolling())
        fail(QStringLiteral("the about box did not start scrolling (no activation?)"));
    recipes_[AboutName] = capture(about);
    auto* counter = new PaintCounter(about.control("picScroll"));
    // The text position and the paint count are read just before the period starts, so the
    // differences taken afterwards cover that period and not the opening of the box.
    const std::int32_t top0 = about.textRect().Top;
    const int paints0 = counter->count;
    row.real = cpuShare(ms, watch_);
    const int frames = counter->count - paints0;
    // The time per frame turns the share back into milliseconds: 1 per cent of 5000 ms is 50 ms,
    // which over 100 frames makes 0.50 ms each. max() avoids a division by zero when no frame was
    // painted.
    row.detailReal = QStringLiteral("%1 frames painted, text moved %2 px, %3 ms a frame")
                         .arg(frames)
                         .arg(top0 - about.textRect().Top)
                         .arg(row.real * ms / 100.0 / std::max(frames, 1), 0, 'f', 2);
    // Neither about nor counter is used after this point. The event loop gets 200 ms to release
    // the form, and the lookup that follows tells whether it was.
    about.close();
    runFor(200);
    settle();
    if (registry_->find(AboutName))
        notes_ << QStringLiteral("The about box's instance was not released after closing.");

    useSide(false);
    {
        // Has a scope of its own, so that the window is destroyed before the section ends, and
        // gets no host, like the bare splash.
        BareWindow bareAbout(recipes_.value(AboutName), nullptr);
        watch_.arm();
        bareAbout.show();
        watch_.wait(bareAbout.window());
        auto scroller = std::make_unique<BareScroller>(bareAbout, qg::AboutForm::credits());
        settle();
        const int frames0 = scroller->frames();
        row.bare = cpuShare(ms, watch_);
        const int bareFrames = scroller->frames() - frames0;
        row.detailBare = QStringLiteral("%1 frames, %2 ms a frame")
                             .arg(bareFrames)
                             .arg(row.bare * ms / 100.0 / std::max(bareFrames, 1), 0, 'f', 2);
        scroller.reset(); // stops before the box goes
        bareAbout.close();
        settle();
    }
    // The verdict rests on quelGen's share alone; the bare figure is there for comparison.
    row.met = row.real < AboutTarget;
    shares_ << row;
}

void Bench::idle() {
    const int ms = opt_.seconds * 1000;
    ShareRow row{QStringLiteral("Idle %1 s, the other 32 windows open (all but splash and about box)")
                     .arg(opt_.seconds)};
    row.target = QStringLiteral("0");

    useSide(true);
    int misses = 0;
    // The main window is open already, so the 31 names opened here bring the total to the 32
    // checked below. Each recipe is kept for the bare half and for the child processes.
    for (const QString& name : registry_->names())
        if (name != SplashName && name != AboutName && name != MainName) {
            qg::Form& f = openReal(name, misses);
            recipes_[name] = capture(f);
        }
    if (registry_->loadedWindows().size() != 32)
        notes_
            << QStringLiteral("Idle: %1 windows open instead of 32.").arg(registry_->loadedWindows().size());
    runFor(1000); // let first-show work finish
    // Shared by both halves: the first value goes into detailReal before the second cpuShare()
    // call overwrites it.
    double thread = 0;
    row.real = cpuShare(ms, watch_, &thread);
    const int realTimers = watch_.timers(), realPaints = watch_.paints();
    row.detailReal = QStringLiteral("main thread %1 %; %2 timer events, %3 paints, %4 events in all")
                         .arg(thread, 0, 'f', 3)
                         .arg(realTimers)
                         .arg(realPaints)
                         .arg(watch_.events());
    // The main window stays open for useSide(). find() is asked again for each name, so a form
    // that is no longer loaded is skipped.
    for (const QString& name : registry_->loadedWindows())
        if (name != MainName)
            if (qg::Form* f = registry_->find(name))
                f->close();
    settle();

    useSide(false);
    // Builds from the recipes captured in the first half, so the real windows have to be opened
    // before the bare ones.
    for (const QString& name : registry_->names())
        if (name != SplashName && name != AboutName && name != MainName)
            openBare(name, misses);
    runFor(1000);
    row.bare = cpuShare(ms, watch_, &thread);
    row.detailBare = QStringLiteral("main thread %1 %; %2 timer events, %3 paints, %4 events in all")
                         .arg(thread, 0, 'f', 3)
                         .arg(watch_.timers())
                         .arg(watch_.paints())
                         .arg(watch_.events());
    bareWindows_.clear();
    settle();
    // Nothing of the program's runs: no timer fires and nothing is painted, and the processor time
    // is at the floor of the measurement (below 0.1 % of a core).
    row.met = realTimers == 0 && realPaints == 0 && row.real < 0.1;
    shares_ << row;
}

// ok becomes true once the child has ended with exit code 0; values then holds the figures it
// printed, by key.
struct ChildResult {
    bool ok = false;
    QMap<QString, double> values;
};

// Starts this same executable with --child and waits for it, so just one child runs at a time.
ChildResult runChild(const QString& task, const QString& recipeFile) {
    QProcess p;
    // Keeping stderr apart stops messages from mixing with the figures on stdout and lets them be
    // quoted when the child fails.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), task, recipeFile});
    ChildResult r;
    // waitForFinished() is also false when the child could not be started or is still running
    // after 120 seconds. The result then keeps ok false, and the run goes on without that sample.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        out() << "child " << task << " failed: " << p.readAllStandardError() << Qt::endl;
        return r;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        // "hwm=51200" becomes the key hwm with the value 51200. Lines with nothing before the
        // equals sign are skipped, and so is the empty piece after the last newline.
        const int eq = line.indexOf('=');
        if (eq > 0)
            r.values[QString::fromLatin1(line.left(eq))] = line.mid(eq + 1).toDouble();
    }
    r.ok = true;
    return r;
}

void Bench::childProcesses() {
    // The directory is removed with its files when this object goes out of scope, so it has to
    // live until the last child has ended.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recipes.bin"));
    // The cold start reads only what it shows, so the baseline does not pay for reading the rest.
    const QString splashFile = dir.filePath(QStringLiteral("splash.bin"));
    if (!saveRecipes(file, recipes_.values()) || !saveRecipes(splashFile, {recipes_.value(SplashName)}))
        fail(QStringLiteral("cannot write to %1").arg(dir.path()));
    // The 34 are the splash, the main window, the about box and the 31 others that idle() opens.
    if (recipes_.size() != 34)
        notes_
            << QStringLiteral("Only %1 of the 34 windows were read for the baselines.").arg(recipes_.size());

    TimeRow cold{QStringLiteral("Cold start in a fresh process: QApplication created to splash painted")};
    std::vector<double> memReal, memBare, memEmpty, rssReal, rssBare;
    for (int i = 0; i < opt_.childRuns; ++i) {
        // Gives real then bare for even i and bare then real for odd i, so that neither side is
        // the first of the pair each time.
        for (bool real : {i % 2 == 0, i % 2 != 0}) {
            ChildResult c =
                runChild(real ? QStringLiteral("cold-real") : QStringLiteral("cold-bare"), splashFile);
            if (c.ok)
                (real ? cold.real : cold.bare).push_back({c.values.value("wall"), c.values.value("cpu")});
            else
                ++cold.misses;
            ChildResult m =
                runChild(real ? QStringLiteral("memory-real") : QStringLiteral("memory-bare"), file);
            // The child reports kilobytes, so 51200 becomes 50 MB. A failed child adds nothing,
            // and the median is taken over the samples that remain.
            if (m.ok) {
                (real ? memReal : memBare).push_back(m.values.value("hwm") / 1024.0);
                (real ? rssReal : rssBare).push_back(m.values.value("rss") / 1024.0);
            }
        }
        ChildResult e = runChild(QStringLiteral("memory-empty"), file);
        if (e.ok)
            memEmpty.push_back(e.values.value("hwm") / 1024.0);
    }
    times_ << cold;
    // The peak figure must be the first row: report() applies the memory target to row 0 and takes
    // the empty application's figure from it.
    memory_ << MemoryRow{QStringLiteral("Peak resident memory (VmHWM), all 33 windows but the splash open"),
                         median(memReal), median(memBare), median(memEmpty)};
    memory_ << MemoryRow{QStringLiteral("Resident memory at that point (VmRSS)"), median(rssReal),
                         median(rssBare), 0};
}

void Bench::report() {
    QTextStream& o = out();
    o << "\n## quelGen against bare Qt\n\n";
    QStringList command = QCoreApplication::arguments();
    // Puts a plain name in place of the program's path and keeps the arguments, so the report
    // shows which options the run had.
    command[0] = QStringLiteral("quelgen-bench");
    o << "`" << command.join(u' ') << "` on "
      << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC. ";
    o << "Qt " << qVersion() << ", platform " << QGuiApplication::platformName() << ", build "
      << QUELGEN_BENCH_BUILD_TYPE << ", " << QThread::idealThreadCount() << " cores, load average "
      << loadBefore_ << " before and " << loadAverage() << " after the run.\n";
    o << "Times are medians of " << opt_.reps << " runs (clicks and selections: " << opt_.interactionReps
      << ", fresh processes: " << opt_.childRuns << ") after " << WarmUp
      << " warm-up runs; ratio = quelGen / bare (wall clock), CPU ratio = the same for the main "
         "thread's processor time.\n\n";
    o << "| Measurement | quelGen (ms) | bare Qt (ms) | ratio | CPU ratio | target | met |\n";
    o << "|---|---:|---:|---:|---:|---|---|\n";
    for (const TimeRow& r : times_) {
        const double real = medianWall(r.real), bare = medianWall(r.bare);
        const double cpuR = medianCpu(r.real), cpuB = medianCpu(r.bare);
        const double ratio = bare > 0 ? real / bare : 0;
        const double cpuRatio = cpuB > 0 ? cpuR / cpuB : 0;
        // The verdict rounds the ratio just as the table prints it: 1.304 becomes 130 and meets
        // the target of 1.3, while 1.306 becomes 131 and does not.
        o << "| " << r.what << " | " << fmtMs(real) << " | " << fmtMs(bare) << " | "
          << QString::number(ratio, 'f', 2) << " | " << QString::number(cpuRatio, 'f', 2)
          << " | <= " << RatioTarget << " | " << yesNo(std::round(ratio * 100) <= RatioTarget * 100)
          << " |\n";
    }
    o << "\n| Processor time | quelGen (% of a core) | bare Qt (% of a core) | target | met |\n";
    o << "|---|---:|---:|---|---|\n";
    for (const ShareRow& r : shares_)
        o << "| " << r.what << " | " << QString::number(r.real, 'f', 3) << " (" << r.detailReal << ") | "
          << QString::number(r.bare, 'f', 3) << " (" << r.detailBare << ") | " << r.target << " | "
          << yesNo(r.met) << " |\n";
    o << "\n| Memory | quelGen (MB) | bare Qt (MB) | difference | target | met |\n";
    o << "|---|---:|---:|---:|---|---|\n";
    for (int i = 0; i < memory_.size(); ++i) {
        const MemoryRow& r = memory_[i];
        const double diff = r.real - r.bare;
        // Only the first row is held to a target. 60 MB against 50 makes a difference of 10,
        // within the 15 allowed; a negative difference passes as well.
        o << "| " << r.what << " | " << QString::number(r.real, 'f', 1) << " | "
          << QString::number(r.bare, 'f', 1) << " | " << QString::number(diff, 'f', 1) << " | "
          << (i == 0 ? QStringLiteral("<= %1 MB more").arg(MemoryTarget) : QStringLiteral("-")) << " | "
          << (i == 0 ? yesNo(diff <= MemoryTarget) : QStringLiteral("-")) << " |\n";
    }
    if (!memory_.isEmpty())
        o << "\nAn empty QApplication with one plain window peaks at "
          << QString::number(memory_[0].empty, 'f', 1) << " MB in the same conditions.\n";
    o << "\nNotes (each bare window holds the same widgets as its quelGen window):\n\n";
    for (const QString& n : notes_)
        o << "- " << n << "\n";
    int misses = 0;
    for (const TimeRow& r : times_)
        misses += r.misses;
    if (misses)
        o << "\n" << misses << " waits for a paint timed out and were left out.\n";
    // The report is written without Qt::endl, so this is where the buffered text is sent out.
    o.flush();
}

int Bench::run() {
    const QString buildType = QStringLiteral(QUELGEN_BENCH_BUILD_TYPE);
    if (buildType != QLatin1String("Release") && buildType != QLatin1String("RelWithDebInfo"))
        out() << "quelgen-bench: warning: built without optimisation (" << buildType
              << "); configure with -DCMAKE_BUILD_TYPE=Release for figures worth keeping" << Qt::endl;
    // An empty list selects every section; otherwise the name has to match an entry of --only
    // exactly.
    auto wanted = [this](const char* section) {
        return opt_.only.isEmpty() || opt_.only.contains(QLatin1String(section));
    };
    loadBefore_ = loadAverage();
    // The start-up run also reads the splash and main window that every baseline needs.
    out() << "quelgen-bench: start-up and dismissal..." << Qt::endl;
    startupAndDismissal();
    // The section has to run for its recipes, so just its rows are dropped when it was not asked
    // for. No other section has added to times_ yet, so clear() loses nothing else.
    if (!wanted("startup"))
        times_.clear();
    openSession();
    if (wanted("open")) {
        out() << "quelgen-bench: opening the sheets..." << Qt::endl;
        openings();
    }
    if (wanted("clicks")) {
        out() << "quelgen-bench: clicks and selections..." << Qt::endl;
        d20Interactions();
        quelInteractions();
    }
    // So does the about-box run.
    if (wanted("about") || wanted("processes")) {
        out() << "quelgen-bench: about box, " << opt_.seconds << " s per side..." << Qt::endl;
        aboutBox();
        // aboutBox() has just appended its row, so the last one is the row to drop when the
        // section ran merely for its recipe. The idle section below is handled alike.
        if (!wanted("about"))
            shares_.removeLast();
    }
    // The idle run reads every other window, which the processes need.
    if (wanted("idle") || wanted("processes")) {
        out() << "quelgen-bench: idle, " << opt_.seconds << " s per side..." << Qt::endl;
        idle();
        if (!wanted("idle"))
            shares_.removeLast();
    }
    // The bare windows go before the host they were built with. All of the session's windows are
    // gone before the children start, so that their work does not disturb the children's figures.
    bareWindows_.clear();
    host_.reset();
    registry_.reset();
    settle();
    if (wanted("processes")) {
        out() << "quelgen-bench: cold starts and memory in child processes..." << Qt::endl;
        childProcesses();
    }
    report();
    return 0;
}

// ---- child processes: each figure from a process of its own ----

void printMemory() {
    // The keys have to match the ones childProcesses() looks up, and the values are in kilobytes.
    out() << "hwm=" << statusKb("VmHWM") << "\nrss=" << statusKb("VmRSS") << Qt::endl;
}

// Carries out one task and prints its figures as key=value lines. It returns 3 for an unreadable
// recipe file or an unknown task, 4 when the splash was not painted in time and 5 when windows are
// missing; runChild() treats any code but 0 as a failure.
int runChildTask(const Options& o, int argc, char** argv) {
    QByteArray recipeData;
    // The suffix covers cold-bare and memory-bare, the two tasks that build windows from recipes.
    // For the others recipeData stays empty.
    if (o.child.endsWith(QLatin1String("bare"))) {
        QFile f(o.recipeFile);
        if (!f.open(QIODevice::ReadOnly))
            return 3;
        recipeData = f.readAll();
    }
    // The clocks start here, after the bare side's file is read.
    const std::int64_t wall0 = wallNs();
    // Covers all threads of the process, unlike Stopwatch, which reads the calling thread alone.
    const std::int64_t cpu0 = processCpuNs();
    // QApplication keeps a reference to argc, so argc has to live as long as app does; as a
    // parameter of this function it does.
    QApplication app(argc, argv);
    qg::setUpApplication();
    // Created before any window, so it sees the first paint, and with nothing recorded yet the
    // waits below need no arm().
    PaintWatch watch;
    QHash<QString, WindowRecipe> recipes;
    for (const WindowRecipe& r : loadRecipes(recipeData))
        recipes.insert(r.name, r);
    recipeData = QByteArray();

    if (o.child == QLatin1String("cold-real")) {
        auto reg = newRegistry();
        qg::Form& splash = reg->show(SplashName);
        if (!watch.wait(splash.window()))
            return 4;
        out() << "wall=" << double(wallNs() - wall0) / 1e6 << "\ncpu=" << double(processCpuNs() - cpu0) / 1e6
              << Qt::endl;
        return 0;
    }
    if (o.child == QLatin1String("cold-bare")) {
        BareWindow splash(recipes.value(SplashName), nullptr);
        splash.show();
        if (!watch.wait(splash.window()))
            return 4;
        out() << "wall=" << double(wallNs() - wall0) / 1e6 << "\ncpu=" << double(processCpuNs() - cpu0) / 1e6
              << Qt::endl;
        return 0;
    }
    if (o.child == QLatin1String("memory-real")) {
        auto reg = newRegistry();
        for (const QString& name : reg->names())
            if (name != SplashName)
                reg->show(name);
        // Gives the windows a second of event loop to paint and finish their first work before the
        // memory is read.
        runFor(1000);
        settle();
        // A figure taken with fewer windows open would look better than it is, so the task fails
        // instead of printing it.
        if (reg->loadedWindows().size() != 33)
            return 5;
        printMemory();
        return 0;
    }
    if (o.child == QLatin1String("memory-bare")) {
        if (!recipes.contains(MainName))
            return 5;
        BareHost host(recipes.value(MainName));
        host.show();
        // Destruction runs in reverse: the scroller goes before the about box it works on, and the
        // windows go before the host they were given.
        std::vector<std::unique_ptr<BareWindow>> windows;
        std::unique_ptr<BareScroller> scroller;
        // Opens the same set as the real task. The main window is already there as the host, and
        // the splash is left out on both sides.
        for (const qg::WindowEntry& entry : qg::fullCatalogue()) {
            const QString name = QString::fromLatin1(entry.name());
            if (name == SplashName || name == MainName)
                continue;
            windows.push_back(std::make_unique<BareWindow>(recipes.value(name), &host));
            windows.back()->show();
            if (name == AboutName)
                scroller = std::make_unique<BareScroller>(*windows.back(), qg::AboutForm::credits());
        }
        runFor(1000);
        settle();
        printMemory();
        return 0;
    }
    if (o.child == QLatin1String("memory-empty")) {
        // The floor for the other memory figures: Qt itself and one small window, with none of the
        // program's forms.
        QWidget w;
        w.resize(320, 200);
        w.show();
        runFor(1000);
        settle();
        printMemory();
        return 0;
    }
    return 3;
}

// The offscreen platform says so for every raise() and size hint; nothing the figures depend on.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Goes to stderr because a child's stdout carries the figures that runChild() reads.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The real platform, except that a message box would wait for a click that never comes.
class BenchPlatform : public qg::QtPlatform {
public:
    // Caption and text go into the failure message, and fail() ends the process, so control does
    // not return to the code that asked for the box.
    void messageBox(const QString& text, const QString& caption, Icon) override {
        fail(QStringLiteral("the program showed a message box: %1: %2").arg(caption, text));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Installed before QApplication exists, so that messages from its construction pass through
    // the filter too.
    qInstallMessageHandler(quietPlatformNotes);
    // QApplication picks its platform while it is being constructed, so the variable has to be set
    // before that. A value already in the environment wins, and the child processes inherit
    // whichever is in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // Taken from the raw argv before QApplication can remove options of its own, so "-platform" is
    // refused as unknown. --help and bad options end the program before any display connection is
    // made.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Options o = parseOptions(args);
    // Declared ahead of the application and the windows, so it outlives them, and set before the
    // branch so that child processes use it too.
    BenchPlatform platform;
    qg::setPlatform(&platform);
    // Branches off before the QApplication below, because a child creates its own inside the
    // stretch it times.
    if (!o.child.isEmpty())
        return runChildTask(o, argc, argv);

    QApplication app(argc, argv);
    qg::setUpApplication();
    // Must come after app, since the PaintWatch inside it installs itself on the application;
    // being declared later, it is also destroyed first.
    Bench bench(o);
    return bench.run();
}
