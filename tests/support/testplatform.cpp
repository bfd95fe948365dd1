#include "testplatform.h"

#include "app/application.h"
#include "app/catalogue.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace qg::test {

void CapturedPrompts::messageBox(const QString& text, const QString& caption, Icon icon) {
    messages.append({text, caption, icon});
}

float ScriptedDice::draw() {
    // Counted before the script is looked at, so a fallback draw and a failed one count too.
    ++drawsTaken;
    if (draws.empty()) {
        if (realDrawsWhenEmpty)
            return real_.draw();
        // qFail() records the failure and returns, so the code under test still needs a number to
        // go on with.
        QTest::qFail("a draw was made that the test did not script", __FILE__, __LINE__);
        return 0.0f;
    }
    const float value = draws.front();
    draws.pop_front();
    return value;
}

void SettableClock::wake(int ms, QObject* receiver, std::function<void()> due) {
    const quint64 id = nextId_++;
    // A negative delay is taken as 0, so no wake is due in the past: with now_ at 500, -20 gives
    // 500 and 30 gives 530.
    wakes_.push_back({id, now_ + quint64(std::max(ms, 0)), receiver, std::move(due)});
    if (ms <= 0)
        QTimer::singleShot(0, &posted_, [this, id] {
            // Looked up by id because positions in wakes_ shift as others are erased, and because
            // advance() or wakeNow() may have run this wake already; then nothing is found and it
            // does not run twice.
            const auto wake =
                std::find_if(wakes_.begin(), wakes_.end(), [id](const Wake& w) { return w.id == id; });
            if (wake != wakes_.end())
                run(wake);
        });
}

std::vector<SettableClock::Wake>::iterator SettableClock::earliest() {
    // The QPointer turns null when its receiver is destroyed. Dropping such wakes first lets
    // callers read end() as "none pending".
    std::erase_if(wakes_, [](const Wake& w) { return !w.receiver; });
    // Armed in order, so among wakes due at the same moment the first armed comes first.
    return std::min_element(wakes_.begin(), wakes_.end(),
                            [](const Wake& a, const Wake& b) { return a.due < b.due; });
}

void SettableClock::run(std::vector<Wake>::iterator wake) {
    // Everything needed is taken out before the erase, since due() may arm wakes and so move the
    // vector's storage. The receiver is checked here as well because the event-loop path does not
    // come through earliest().
    const QPointer<QObject> receiver = wake->receiver;
    const std::function<void()> due = std::move(wake->run);
    wakes_.erase(wake);
    if (receiver)
        due();
}

void SettableClock::advance(std::uint32_t ms) {
    const quint64 end = now_ + ms;
    int atThisMoment = 0; // a wake that keeps arming another for the same moment would never end
    // The earliest wake is sought again on each pass, as run() changes the list. From 0,
    // advance(100) with a wake at 30 that arms another for 50 ms runs them at 30 and 80, then
    // leaves the clock at 100.
    for (auto wake = earliest(); wake != wakes_.end() && wake->due <= end; wake = earliest()) {
        atThisMoment = wake->due == now_ ? atThisMoment + 1 : 0;
        if (atThisMoment > 10000) {
            QTest::qFail("wakes keep arming wakes for the same moment", __FILE__, __LINE__);
            return;
        }
        // Moved by the difference instead of being set from now_, so a value the test put into
        // ticks carries on from there.
        ticks += std::uint32_t(wake->due - now_);
        now_ = wake->due;
        run(wake);
    }
    ticks += std::uint32_t(end - now_);
    now_ = end;
}

bool SettableClock::wakeNow() {
    const auto wake = earliest();
    if (wake == wakes_.end())
        return false;
    // Neither now_ nor ticks moves: a wake due at 200 and run at 120 sees the clock at 120.
    run(wake);
    return true;
}

int SettableClock::nextWakeDelay() {
    const auto wake = earliest();
    return wake == wakes_.end() ? -1 : int(wake->due - now_);
}

bool FailableTextLayout::measureText(const QFont& font, const QString& text, QRect& rect) {
    return !failMeasuring && QtTextLayout::measureText(font, text, rect);
}

bool MarkerTextLayout::measureText(const QFont&, const QString&, QRect& rect) {
    rect.setSize(QSize(100, height));
    return true;
}

int MarkerTextLayout::drawText(QPainter& painter, const QRect& rect, const QString&) {
    for (int y = 0; y < height; ++y)
        painter.fillRect(QRect(rect.left(), rect.top() + y, rect.width(), 1), rowColour(y));
    return height;
}

// The red level marks the block; green and blue carry the row.
QColor MarkerTextLayout::rowColour(int y) {
    return QColor(200, (y >> 8) & 0xFF, y & 0xFF);
}

int MarkerTextLayout::rowOf(QColor pixel) {
    // The reverse of rowColour(): row 300 is drawn with green 1 and blue 44, and 1 * 256 + 44 is
    // 300 again.
    return pixel.red() == 200 ? pixel.green() * 256 + pixel.blue() : -1;
}

// Every screen row on view gives a reading and their mean counts: exact at a whole scale factor.
// At a fractional one the edges of rows fall between screen pixels and are rounded, which can put
// the mean a pixel off and leave a sliver of a block that has just left.
std::optional<int> MarkerTextLayout::topOnView(const QImage& canvas) {
    const qreal ratio = canvas.devicePixelRatio();
    qreal sum = 0;
    int count = 0;
    for (int d = 0; d < canvas.height(); ++d) {
        const int row = rowOf(canvas.pixelColor(canvas.width() / 2, d));
        if (row >= 0) {
            // The middle of screen row d less the middle of the block's row is the block's top. At
            // ratio 2 with the top at 10, d = 20 gives 10.25 - 0.5 = 9.75 and d = 21 gives 10.25,
            // whose mean is 10.
            sum += (d + 0.5) / ratio - (row + 0.5);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return qRound(sum / count);
}

QMargins PlayedWindowSystem::frameExtents(QWindow* window) {
    if (!playWindowManager)
        return QtWindowSystem::frameExtents(window);
    for (const auto& [reported, frame] : reportedFrames_)
        if (reported == window)
            return frame;
    return {};
}

void PlayedWindowSystem::setEmptyTitle(QWindow* window) {
    emptyTitles.append(window);
    QtWindowSystem::setEmptyTitle(window);
}

void PlayedWindowSystem::reportFrame(QWidget* window, const QMargins& frame) {
    QWindow* handle = window->windowHandle();
    QVERIFY2(handle, "a frame was reported for a window that is not on screen");
    // An earlier report for the window goes first, since frameExtents() returns the first match it
    // finds.
    reportedFrames_.removeIf([handle](const auto& entry) { return entry.first == handle; });
    reportedFrames_.append({handle, frame});
    // Posted, not sent: the window learns of its frame when the event loop next runs.
    QCoreApplication::postEvent(window, new QEvent(frameReportedEvent()));
}

namespace {
// A name slip's report, whatever it says after the prefix.
QString slipPattern(const QString& rest) {
    // The group keeps alternatives in the rest behind the prefix: without it, "a|b" would also
    // match a "b" that no prefix precedes.
    return QStringLiteral("^%1(?:%2)").arg(QRegularExpression::escape(QLatin1String(NameSlipPrefix)), rest);
}
} // namespace

void failOnNameSlips() {
    QTest::failOnWarning(QRegularExpression(slipPattern(QString())));
}

void expectNameSlip(const QString& message) {
    QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(QLatin1String(NameSlipPrefix) + message));
}

void expectNameSlip(const QRegularExpression& pattern) {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(slipPattern(pattern.pattern())));
}

Program::Program() {
    // Comes before the windows are built, so a slip made while building them fails the test too.
    failOnNameSlips();
    setUpApplication();
    windows_ = std::make_unique<Windows>(fullCatalogue(), MainWindowName);
    QObject::connect(windows_.get(), &Windows::lastWindowClosed, [this] { ++endCount; });
}

Program::~Program() {
    windows_.reset();
    settle();
}

} // namespace qg::test
