#pragma once

#include <functional>

namespace kiv {

class Dialogs;

// The standard error report: the one place where an error that escapes an
// event handler ends. Shows its text under the application title; returns
// false when the handler failed.
bool runGuarded(Dialogs& dialogs, const std::function<void()>& handler);

} // namespace kiv
