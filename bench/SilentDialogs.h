#pragma once

#include "common/Dialogs.h"

namespace kiv::bench {

// Shows nothing and declines every question, so that only the work is timed.
class SilentDialogs : public Dialogs {
public:
    SilentDialogs() = default;

    void message(const QString&, const QString&, MessageIcon) override { ++messages; }
    std::optional<QString> prompt(const QString&, const QString&, const QString&, int) override {
        return std::nullopt;
    }
    bool confirm(const QString&, const QString&) override { return false; }

    // A benchmark whose work raised a message measured the wrong thing.
    int messages = 0;
};

} // namespace kiv::bench
