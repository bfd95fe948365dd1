#pragma once
// A base for test classes that work on one window: each test function gets a fresh program, and
// open() shows the window in it.

#include "support/testplatform.h"

#include <QObject>
#include <memory>

namespace qg::test {

class WindowTest : public QObject {
    Q_OBJECT
public:
    explicit WindowTest(QString windowName) : windowName_(std::move(windowName)) {}

protected:
    Program& program() { return *program_; }
    template <class F> F& openAs() { return program_->windows().show<F>(windowName_); }

private slots:
    // Qt Test runs these around every test function of the derived class.
    void init() { program_ = std::make_unique<Program>(); }
    void cleanup() { program_.reset(); }

private:
    QString windowName_;
    std::unique_ptr<Program> program_;
};

} // namespace qg::test
