#pragma once

#include <functional>

namespace App {

/// Runs a program's body. What it throws becomes one plain line on standard error and the exit status:
/// 2 for bad settings, else 1.
int reportingFailure(const std::function<int()>& body);

} // namespace App
