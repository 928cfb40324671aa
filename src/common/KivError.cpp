#include "KivError.h"

namespace kiv {

KivError::KivError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

} // namespace kiv
