#pragma once
// A platform for tests: scripted draws, captured message boxes and beeps, a settable clock, and a
// window manager a test can play. Installing it also builds the full window registry, as the
// program does at start.

#include "core/guard.h"
#include "core/platform.h"
#include "core/windows.h"
#include "driving.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <deque>
#include <memory>
#include <utility>

namespace qg::test {

struct Message {
    QString text;
    QString caption;
    Platform::Icon icon;
};

class TestPlatform : public Platform {
public:
    void messageBox(const QString& text, const QString& caption, Icon icon) override;
    void beep() override { ++beeps; }
    std::uint32_t tickCount() override { return ticks; }
    float draw() override; // next scripted draw; fails the test when none is left
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;
    int drawText(QPainter& painter, const QRect& rect, const QString& text) override;
    QMargins frameExtents(QWindow* window) override;
    void setEmptyTitle(QWindow* window) override;
    void watchFrameReports() override { real_.watchFrameReports(); }

    // Plays the window manager: reports the window's frame (left, top, right, bottom) and tells the
    // window so. Only frames reported so count while playWindowManager is set.
    void reportFrame(QWidget* window, const QMargins& frame);

    // Appends draws to the script.
    void script(std::initializer_list<float> values) { draws.insert(draws.end(), values); }

    QList<Message> messages;
    int beeps = 0;
    std::uint32_t ticks = 0;
    std::deque<float> draws;
    int drawsTaken = 0;
    bool failMeasuring = false;
    // Whether draw() falls back to the real generator once the script is empty.
    bool realDrawsWhenEmpty = false;
    // While set, a window has no frame until reportFrame() reports one; else Qt's platform tells.
    bool playWindowManager = false;
    // The windows asked to show an empty title bar, in order.
    QList<QPointer<QWindow>> emptyTitles;

private:
    QtPlatform real_;
    QList<std::pair<QPointer<QWindow>, QMargins>> reportedFrames_;
};

// While it lives, a name that no window or design has (see reportNameError) fails the running test,
// in any build type, instead of stopping a debug build at an assertion. A test that provokes such
// a report on purpose clears failTest and reads the reports.
class NameErrors {
public:
    NameErrors();
    ~NameErrors();
    NameErrors(const NameErrors&) = delete;
    NameErrors& operator=(const NameErrors&) = delete;
    QStringList reports;
    bool failTest = true;

private:
    NameErrorHook previous_;
};

// A fresh program for each test: the test platform installed and a new window registry
// with every window of the program. The end-of-program hook only counts.
class Program {
public:
    Program();
    ~Program();
    NameErrors nameErrors;
    TestPlatform platform;
    int endCount = 0; // how often the program would have ended
    Windows& windows() { return *windows_; }

private:
    Platform* previous_;
    std::unique_ptr<Windows> windows_;
};

} // namespace qg::test
