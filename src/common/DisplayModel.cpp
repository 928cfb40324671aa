/*
 * Turns panel models into codes and back. modelFromCode() searches kDisplayModels through
 * modelCode(), so a new model must be added to both.
 */
#include "DisplayModel.h"

namespace kiv {

QByteArray modelCode(DisplayModel model) {
    switch (model) {
    case DisplayModel::r_vfd:
        return QByteArrayLiteral("r_vfd");
    case DisplayModel::c_vfd:
        return QByteArrayLiteral("c_vfd");
    case DisplayModel::r_lcd:
        return QByteArrayLiteral("r_lcd");
    case DisplayModel::c_lcd:
        return QByteArrayLiteral("c_lcd");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<DisplayModel> modelFromCode(const QByteArray& code) {
    for (const DisplayModel model : kDisplayModels) {
        if (modelCode(model) == code) {
            return model;
        }
    }
    return std::nullopt;
}

} // namespace kiv
