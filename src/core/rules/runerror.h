#pragma once
// The error a handler throws when it cannot go on; the handler guard reports it. Kept apart from the
// guard so that the rules and tables, which throw it, need nothing but QtCore.

#include <QString>
#include <stdexcept>

namespace qg {

// A run-time error inside a handler: the handler stops where it stands and the guard reports it.
class RunError : public std::runtime_error {
public:
    enum class Kind { TypeMismatch, Overflow, UnknownName };
    RunError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    QString message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

} // namespace qg
