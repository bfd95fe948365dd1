#pragma once
// Stand-ins for tests, one for each of the program's platform interfaces: scripted draws, captured
// message boxes and beeps, a settable clock, text measuring that can be made to fail, and a window
// manager a test can play. A test::Program installs one of each and builds the full window
// registry, as the program does at start.

#include "core/guard.h"
#include "core/platform.h"
#include "core/windows.h"
#include "driving.h"

#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QWindow>
#include <deque>
#include <memory>
#include <utility>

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

class SettableClock : public Clock {
public:
    std::uint32_t tickCount() override { return ticks; }

    std::uint32_t ticks = 0;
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

} // namespace qg::test
