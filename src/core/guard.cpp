/*
 * Turns failures into what the user or the log gets to see: the two error reporters guard() calls
 * open a warning box through the platform, while a name slip goes to the log only.
 */
#include "core/guard.h"

#include "core/platform.h"

#include <QtGlobal>

namespace qg {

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
    // Passed as an argument, not as the format, so a percent sign in the message stays plain text.
    qWarning("%s%s", NameSlipPrefix, qUtf8Printable(message));
}

} // namespace qg
