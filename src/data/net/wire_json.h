#pragma once

#include "common/utils/extension_dictionary.h"

namespace Kavo::Common::Net {

/// JSON as it travels: compact, in insertion order, with everything outside printable ASCII escaped.
std::string toWireJson(const Engine::Json& value);

/// The JSON object in an answer; empty for any other text. Safe from any thread.
Utils::Record parseAnswer(std::string_view text);

} // namespace Kavo::Common::Net
