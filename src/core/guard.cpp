#include "core/guard.h"

#include "core/platform.h"

namespace qg {

void reportRunError(const char* what) {
    platform().messageBox(QString::fromUtf8(what), AppTitle, Platform::Icon::Warning);
}

void reportUnknownError() {
    platform().messageBox(QStringLiteral("An unexpected error stopped this action."), AppTitle,
                          Platform::Icon::Warning);
}

} // namespace qg
