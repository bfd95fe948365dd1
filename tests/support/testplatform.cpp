#include "testplatform.h"

#include "app/application.h"
#include "app/catalogue.h"

#include <QCoreApplication>
#include <QTest>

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

NameErrors::NameErrors() {
    previous_ = setNameErrorHook([this](const QString& message) {
        reports << message;
        if (failTest)
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    });
}

NameErrors::~NameErrors() {
    setNameErrorHook(std::move(previous_));
}

Program::Program() {
    setUpApplication();
    previous_ = setPlatform(&platform);
    windows_ = std::make_unique<Windows>(fullCatalogue(), MainWindowName);
    windows_->setOnAllClosed([this] { ++endCount; });
}

Program::~Program() {
    windows_.reset();
    settle();
    setPlatform(previous_);
}

} // namespace qg::test
