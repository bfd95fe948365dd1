#include "testplatform.h"

#include "app/application.h"
#include "app/catalogue.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace qg::test {

void TestPlatform::messageBox(const QString& text, const QString& caption, Icon icon) {
    messages.append({text, caption, icon});
}

float TestPlatform::draw() {
    ++drawsTaken;
    if (draws.empty()) {
        if (realDrawsWhenEmpty)
            return real_.draw();
        QTest::qFail("a draw was made that the test did not script", __FILE__, __LINE__);
        return 0.0f;
    }
    const float value = draws.front();
    draws.pop_front();
    return value;
}

bool TestPlatform::measureText(const QFont& font, const QString& text, QRect& rect) {
    if (failMeasuring)
        return false;
    return real_.measureText(font, text, rect);
}

int TestPlatform::drawText(QPainter& painter, const QRect& rect, const QString& text) {
    return real_.drawText(painter, rect, text);
}

QMargins TestPlatform::frameExtents(QWindow* window) {
    if (!playWindowManager)
        return real_.frameExtents(window);
    for (const auto& [reported, frame] : reportedFrames_)
        if (reported == window)
            return frame;
    return {};
}

void TestPlatform::setEmptyTitle(QWindow* window) {
    emptyTitles.append(window);
    real_.setEmptyTitle(window);
}

void TestPlatform::reportFrame(QWidget* window, const QMargins& frame) {
    QWindow* handle = window->windowHandle();
    QVERIFY2(handle, "a frame was reported for a window that is not on screen");
    reportedFrames_.removeIf([handle](const auto& entry) { return entry.first == handle; });
    reportedFrames_.append({handle, frame});
    QCoreApplication::postEvent(window, new QEvent(frameReportedEvent()));
}

namespace {
// A name slip's report, whatever it says after the prefix.
QString slipPattern(const QString& rest) {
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
    failOnNameSlips();
    setUpApplication();
    previous_ = setPlatform(&platform);
    windows_ = std::make_unique<Windows>(fullCatalogue(), MainWindowName);
    QObject::connect(windows_.get(), &Windows::lastWindowClosed, [this] { ++endCount; });
}

Program::~Program() {
    windows_.reset();
    settle();
    setPlatform(previous_);
}

} // namespace qg::test
