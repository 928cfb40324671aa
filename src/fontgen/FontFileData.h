#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kiv {

// No font this program reads comes near this; a larger file (or a gzip stream
// that inflates beyond it) is refused rather than allowed to fill the memory.
constexpr std::int64_t kMaxFontFileSize = 64 * 1024 * 1024;

// The whole content of a font file, inflated when it is gzip-compressed (as
// Debian ships its fonts) and as it is otherwise.
QByteArray readFontFile(const QString& path);

} // namespace kiv
