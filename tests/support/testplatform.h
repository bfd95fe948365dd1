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

// From here to the end of the running test function, a name slip (see reportNameError) fails it.
// Call it inside a test function or init().
void failOnNameSlips();
// The slip the code about to run reports on purpose: it does not fail the test, and the test fails
// if it is not reported.
void expectNameSlip(const QString& message);
// A slip whose report matches the pattern.
void expectNameSlip(const QRegularExpression& pattern);

// A fresh program for each test: the test platform installed and a new window registry
// with every window of the program, in which a name slip fails the test. The program's end is
// counted, not carried out.
class Program {
public:
    Program();
    ~Program();
    TestPlatform platform;
    int endCount = 0; // how often the program would have ended
    Windows& windows() { return *windows_; }

private:
    Platform* previous_;
    std::unique_ptr<Windows> windows_;
};

} // namespace qg::test
