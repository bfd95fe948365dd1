/*
 * Keeps the message twice: as UTF-8 for what(), unconverted for message().
 */
#include "core/rules/runerror.h"

namespace qg {

RunError::RunError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}

} // namespace qg
