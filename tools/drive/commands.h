#pragma once

#include "engine/core/json.h"
#include "tools/drive/driver.h"

#include <iosfwd>

namespace Drive {

/// Carries out one line of the driver's language and gives its answer. None for a blank line or a comment.
std::optional<Engine::Json> execute(Driver& driver, std::string_view line);

/// Answers each line with a line of JSON. False when a command failed; a script stops there.
bool converse(Driver& driver, std::istream& commands, std::ostream& answers, bool isScript);

} // namespace Drive
