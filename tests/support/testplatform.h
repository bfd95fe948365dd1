#pragma once
// Stand-ins for tests of the program's platform interfaces: scripted draws, captured message boxes
// and beeps, a clock the test moves on, text measuring that can be made to fail, a text block whose
// place a test reads from the pixels, and a window manager a test can play. A test::Program installs one of
// each and builds the full window registry, as the program does at start.

#include "core/guard.h"
#include "core/platform.h"
#include "core/windows.h"
#include "driving.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qg::test {

struct Message {
    QString text;
    QString caption;
    Prompts::Icon icon;
};

// Message boxes and beeps counted, never shown.
class CapturedPrompts : public Prompts {
public:
    void messageBox(const QString& text, const QString& caption, Icon icon) override;
    void beep() override { ++beeps; }

    QList<Message> messages;
    int beeps = 0;
};

// A clock that stands still until the test moves it on, and keeps the wakes asked of it.
class SettableClock : public Clock {
public:
    std::uint32_t tickCount() override { return ticks; }
    // A wake armed for 0 ms also runs from the event loop, as a timer would.
    void wake(int ms, QObject* receiver, std::function<void()> due) override;

    // Moves the clock on, running every wake that falls due on the way in the order they fall due,
    // each with the clock at its moment; wakes those arm run too when they fall due in time.
    void advance(std::uint32_t ms);
    // Runs the earliest pending wake now, whatever its time, as a timer that fires early or late would.
    // False when none is pending.
    bool wakeNow();
    // Milliseconds until the earliest pending wake is due, or -1 when none is pending.
    int nextWakeDelay();

    // Setting it moves no wake nearer.
    std::uint32_t ticks = 0;

private:
    struct Wake {
        quint64 id;
        quint64 due; // on the clock's own timeline, which only advance() moves
        QPointer<QObject> receiver;
        std::function<void()> run;
    };
    // The earliest wake whose receiver is alive; drops those whose receiver is gone.
    std::vector<Wake>::iterator earliest();
    void run(std::vector<Wake>::iterator wake);

    std::vector<Wake> wakes_;
    quint64 now_ = 0;
    quint64 nextId_ = 0;
    QObject posted_; // context of the wakes posted to the event loop: they die with the clock
};

class ScriptedDice : public Dice {
public:
    float draw() override; // next scripted draw; fails the test when none is left

    // Appends draws to the script.
    void script(std::initializer_list<float> values) { draws.insert(draws.end(), values); }

    std::deque<float> draws;
    int drawsTaken = 0;
    // Whether draw() falls back to the program's own sequence, from its start, once the script is
    // empty.
    bool realDrawsWhenEmpty = false;

private:
    FixedSeedDice real_;
};

// Qt's own layout, unless measuring is made to fail.
class FailableTextLayout : public QtTextLayout {
public:
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;

    bool failMeasuring = false;
};

// Measures a block of the height the test sets, and draws every row of it in a colour of its own,
// so that where the block stands can be read from the pixels it was drawn on.
class MarkerTextLayout : public TextLayout {
public:
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;
    int drawText(QPainter& painter, const QRect& rect, const QString& text) override;

    // The colour of the block's row y.
    static QColor rowColour(int y);
    // The block's row a pixel shows, or -1 for a pixel of no row.
    static int rowOf(QColor pixel);
    // Where the block's top stands on a canvas it was drawn on, in the program's pixels, read from
    // the rows on view; empty when none is. At a fractional scale factor it may be a pixel off.
    static std::optional<int> topOnView(const QImage& canvas);

    int height = 100;
};

// Qt's window system, or a window manager the test plays.
class PlayedWindowSystem : public QtWindowSystem {
public:
    QMargins frameExtents(QWindow* window) override;
    void setEmptyTitle(QWindow* window) override;

    // Plays the window manager: reports the window's frame (left, top, right, bottom) and tells the
    // window so. Only frames reported so count while playWindowManager is set.
    void reportFrame(QWidget* window, const QMargins& frame);

    // While set, a window has no frame until reportFrame() reports one; else Qt's platform tells.
    bool playWindowManager = false;
    // The windows asked to show an empty title bar, in order.
    QList<QPointer<QWindow>> emptyTitles;

private:
    QList<std::pair<QPointer<QWindow>, QMargins>> reportedFrames_;
};

// Installs a stand-in of one kind for as long as it lives; then the one before is back.
template <class Kind> class Installation {
public:
    explicit Installation(Kind& replacement) : previous_(install(&replacement)) {}
    ~Installation() { install(previous_); }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

private:
    Kind* previous_;
};

// One stand-in of each kind, installed for as long as it lives.
struct StandIns {
    CapturedPrompts prompts;
    SettableClock clock;
    ScriptedDice dice;
    FailableTextLayout textLayout;
    PlayedWindowSystem windowSystem;

private:
    Installation<Prompts> promptsInstalled_{prompts};
    Installation<Clock> clockInstalled_{clock};
    Installation<Dice> diceInstalled_{dice};
    Installation<TextLayout> textLayoutInstalled_{textLayout};
    Installation<WindowSystem> windowSystemInstalled_{windowSystem};
};

// From here to the end of the running test function, a name slip (see reportNameError) fails it.
// Call it inside a test function or init().
void failOnNameSlips();
// The slip the code about to run reports on purpose: it does not fail the test, and the test fails
// if it is not reported.
void expectNameSlip(const QString& message);
// A slip whose report matches the pattern.
void expectNameSlip(const QRegularExpression& pattern);

// A fresh program for each test: a stand-in of each kind installed and a new window registry
// with every window of the program, in which a name slip fails the test. The program's end is
// counted, not carried out.
class Program : public StandIns {
public:
    Program();
    ~Program();
    int endCount = 0; // how often the program would have ended
    Windows& windows() { return *windows_; }

private:
    std::unique_ptr<Windows> windows_;
};

// A program whose text is drawn by a MarkerTextLayout, a block of the given height.
class MarkedProgram : public Program {
public:
    explicit MarkedProgram(int height = 100) { marker.height = height; }
    MarkerTextLayout marker;

private:
    Installation<TextLayout> markerInstalled_{marker};
};

} // namespace qg::test
