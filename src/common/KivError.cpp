/*
 * Builds the error's one-line UTF-8 text at construction, so that what() only hands out a pointer.
 */
#include "KivError.h"

namespace kiv {

// The parameters are moved from, so the text is built from the members, which are declared before
// utf8_ and thus already set.
KivError::KivError(QString message, QString detail)
    : message_(std::move(message)), detail_(std::move(detail)),
      utf8_((detail_.isEmpty() ? message_ : message_ + QStringLiteral(": ") + detail_).toUtf8()) {}

} // namespace kiv
