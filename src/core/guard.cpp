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

void reportRunError(const char* what) {
    platform().messageBox(QString::fromUtf8(what), appTitle(), Platform::Icon::Warning);
}

void reportUnknownError() {
    platform().messageBox(QStringLiteral("An unexpected error stopped this action."), appTitle(),
                          Platform::Icon::Warning);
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
