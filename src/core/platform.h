#pragma once
// Everything the program asks of the machine goes through here, so tests can script it.

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <cstdint>
#include <random>

class QPainter;
class QWidget;
class QWindow;

namespace qg {

class Platform {
public:
    enum class Icon { None, Warning };

    virtual ~Platform() = default;
    // Modal box with an OK button; returns when dismissed.
    virtual void messageBox(const QString& text, const QString& caption, Icon icon) = 0;
    virtual void beep() = 0;
    // Milliseconds since some fixed moment, wrapping at 2^32.
    virtual std::uint32_t tickCount() = 0;
    // Uniform in [0, 1), never 1.0. The same sequence in every run.
    virtual float draw() = 0;
    // Measures a multi-line text (lines break only at CR LF) in the given font.
    // On success returns true and sets the rectangle's width to the widest line and its
    // height to the total height of all lines, from the rectangle's top-left.
    virtual bool measureText(const QFont& font, const QString& text, QRect& rect) = 0;
    // Draws text with the painter's font and pen, each line centred between the rectangle's left and
    // right and wrapped at words to its width, from its top down. Lines that wrap run on below the
    // rectangle: only the painter's device clips. Returns the height of the block drawn.
    virtual int drawText(QPainter& painter, const QRect& rect, const QString& text) = 0;

    // What the window manager is asked and tells about a top-level window.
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

// The platform in use. Production code gets QtPlatform; tests install their own.
Platform& platform();
// Installs a platform (not owned) and returns the previous one; nullptr restores the default.
Platform* setPlatform(Platform* p);

// The real thing: Qt message boxes, QApplication::beep, a monotonic clock, a fixed-seed generator,
// and on X the window manager's own window properties (x11windowing.cpp).
class QtPlatform : public Platform {
public:
    QtPlatform();
    void messageBox(const QString& text, const QString& caption, Icon icon) override;
    void beep() override;
    std::uint32_t tickCount() override;
    float draw() override;
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;
    int drawText(QPainter& painter, const QRect& rect, const QString& text) override;
    QMargins frameExtents(QWindow* window) override;
    void setEmptyTitle(QWindow* window) override;
    void watchFrameReports() override;

private:
    std::mt19937 generator_; // fixed starting state: the same rolls in every run
};

// The application's name (QCoreApplication::applicationName); captions every message box.
QString appTitle();

} // namespace qg
