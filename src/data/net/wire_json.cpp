#include "data/net/wire_json.h"

#include "common/utils/debug.h"

#include <algorithm>

namespace Kavo::Common::Net {

std::string toWireJson(const Engine::Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, Engine::Json::error_handler_t::replace);
}

Utils::Record parseAnswer(std::string_view text) {
    // Reading an object takes time by the square of its members, and no real answer comes near this many.
    constexpr int kMaxColons = 20'000;
    auto value = std::ranges::count(text, ':') <= kMaxColons ? Engine::parseJson(text) : std::nullopt;
    if (!value && !text.empty())
        Debug::Log(" -> error The answer is not JSON");
    return value && value->is_object() ? std::make_shared<Engine::Json>(std::move(*value)) : nullptr;
}

} // namespace Kavo::Common::Net
