#include "core/guard.h"

#include "core/platform.h"

#include <QtGlobal>

namespace qg {

namespace {
NameErrorHook& nameErrorHook() {
    static NameErrorHook hook;
    return hook;
}
} // namespace

QString unknownErrorText() {
    return QStringLiteral("An unexpected error stopped this action.");
}

void reportRunError(const RunError& error) {
    const bool userFacing =
        error.kind() == RunError::Kind::TypeMismatch || error.kind() == RunError::Kind::Overflow;
    platform().messageBox(userFacing ? error.message() : unknownErrorText(), appTitle(),
                          Platform::Icon::Warning);
}

void reportUnknownError() {
    platform().messageBox(unknownErrorText(), appTitle(), Platform::Icon::Warning);
}

void reportNameError(const QString& message) {
    if (const NameErrorHook& hook = nameErrorHook()) {
        hook(message);
        return;
    }
    Q_ASSERT_X(false, "qg::reportNameError", qPrintable(message));
    qWarning("%s", qPrintable(message));
}

NameErrorHook setNameErrorHook(NameErrorHook hook) {
    return std::exchange(nameErrorHook(), std::move(hook));
}

} // namespace qg
