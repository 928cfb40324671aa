#pragma once

#include <QFont>

namespace kiv {

// The face of every edit that takes a meter's text, in the main window and
// the table window alike. The window's Chinese font leaves a few GB2312
// characters blank (℃, Ⅴ, Ⅹ, the pinyin vowels with a caron) and sets Latin
// too wide for four bold letters in a field; a narrow Latin face that has
// those symbols comes first, a Chinese one for everything it lacks.
class FieldFont {
public:
    static QFont of(const QFont& base);
};

} // namespace kiv
