#pragma once

#include <QByteArray>
#include <array>
#include <optional>

namespace kiv {

// The panel models, named by their codes.
enum class DisplayModel { r_vfd, c_vfd, r_lcd, c_lcd };

inline constexpr std::array<DisplayModel, 4> kDisplayModels = {
    DisplayModel::r_vfd, DisplayModel::c_vfd, DisplayModel::r_lcd, DisplayModel::c_lcd};

// "r_vfd", "c_vfd", "r_lcd", "c_lcd".
QByteArray modelCode(DisplayModel model);
// The model of a code, compared exactly; nothing for any other text.
std::optional<DisplayModel> modelFromCode(const QByteArray& code);
// Whether the program can write the model's panels (the LCD panels not yet).
inline bool isVfd(DisplayModel model) {
    return model == DisplayModel::r_vfd || model == DisplayModel::c_vfd;
}

} // namespace kiv
