#pragma once

#include <functional>

namespace kiv::test {

// Runs body where file permissions hold: in a child process as an unprivileged
// user when the tests run as root (root is never refused a write). Returns
// body's result, or -1 when the child did not end normally.
int withoutPrivileges(const std::function<int()>& body);

} // namespace kiv::test
