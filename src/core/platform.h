#pragma once
// What the program asks of the machine, one small interface a job, so that a test can replace each
// on its own: prompts that wait for the user, the clock, the dice, text layout and the window
// manager. Each is installed once for the whole run; production code gets the Qt ones.

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>

class QObject;
class QPainter;
class QWindow;

namespace qg {

// What waits on or alerts the user.
class Prompts {
public:
    enum class Icon { None, Warning };

    virtual ~Prompts() = default;
    // Modal box with an OK button; returns when dismissed.
    virtual void messageBox(const QString& text, const QString& caption, Icon icon) = 0;
    virtual void beep() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment, wrapping at 2^32.
    virtual std::uint32_t tickCount() = 0;
    // Runs `due` once from the event loop after `ms` milliseconds, unless `receiver` is gone by then.
    virtual void wake(int ms, QObject* receiver, std::function<void()> due) = 0;
};

// The program's one source of random draws, carried on from window to window.
class Dice {
public:
    virtual ~Dice() = default;
    // Uniform in [0, 1), never 1.0. The same sequence in every run.
    virtual float draw() = 0;
};

class TextLayout {
public:
    virtual ~TextLayout() = default;
    // Measures a multi-line text (lines break only at CR LF) in the given font.
    // On success returns true and sets the rectangle's width to the widest line and its
    // height to the total height of all lines, from the rectangle's top-left.
    virtual bool measureText(const QFont& font, const QString& text, QRect& rect) = 0;
    // Draws text with the painter's font and pen, each line centred between the rectangle's left and
    // right and wrapped at words to its width, from its top down. Lines that wrap run on below the
    // rectangle: only the painter's device clips. Returns the height of the block drawn.
    virtual int drawText(QPainter& painter, const QRect& rect, const QString& text) = 0;
};

// What the window manager is asked and tells about a top-level window.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The frame it has put around the window (title bar and borders), in Qt's pixels; empty while
    // it has reported none, or puts none.
    virtual QMargins frameExtents(QWindow* window) = 0;
    // Has the window's title bar show nothing: with an empty title, some window managers show the
    // application's name instead.
    virtual void setEmptyTitle(QWindow* window) = 0;
    // From now on posts frameReportedEvent() to a window's widget whenever the window manager
    // reports its frame anew. Later calls do nothing.
    virtual void watchFrameReports() = 0;
};

// The event a window's widget receives when the window manager has reported its frame anew.
QEvent::Type frameReportedEvent();

// The one of each in use.
Prompts& prompts();
Clock& clock();
Dice& dice();
TextLayout& textLayout();
WindowSystem& windowSystem();

// Each installs its kind (not owned) in place of the one in use and returns that one; nullptr
// restores the Qt one.
Prompts* install(Prompts* prompts);
Clock* install(Clock* clock);
Dice* install(Dice* dice);
TextLayout* install(TextLayout* layout);
WindowSystem* install(WindowSystem* windowSystem);

// Qt message boxes and QApplication::beep.
class QtPrompts : public Prompts {
public:
    void messageBox(const QString& text, const QString& caption, Icon icon) override;
    void beep() override;
};

// A monotonic clock and precise single-shot timers.
class QtClock : public Clock {
public:
    std::uint32_t tickCount() override;
    void wake(int ms, QObject* receiver, std::function<void()> due) override;
};

// MT19937 from a fixed seed: the same rolls in every run.
class FixedSeedDice : public Dice {
public:
    FixedSeedDice();
    float draw() override;

private:
    std::mt19937 generator_;
};

// Qt's font metrics and painter.
class QtTextLayout : public TextLayout {
public:
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;
    int drawText(QPainter& painter, const QRect& rect, const QString& text) override;
};

// On X the window manager's own window properties (x11windowing.cpp); elsewhere what Qt knows.
class QtWindowSystem : public WindowSystem {
public:
    QMargins frameExtents(QWindow* window) override;
    void setEmptyTitle(QWindow* window) override;
    void watchFrameReports() override;
};

// The application's name (QCoreApplication::applicationName); captions every message box.
QString appTitle();

} // namespace qg
