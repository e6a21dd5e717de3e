#include "data/net/wire_json.h"

#include "common/utils/debug.h"

#include <vector>

namespace Kavo::Common::Net {
namespace {

/// Reading an object takes time by the square of its members, and no real answer has an object near this
/// wide. Depth is bounded by the reading itself.
constexpr std::size_t kMaxMembers = 256;

/// Walks an answer without building it, and stops at its first object with too many members.
class WidthCheck final : public nlohmann::json_sax<Engine::Json> {
public:
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*elements*/) override { return open(); }
    bool key(string_t& /*name*/) override { return ++_members.back() <= kMaxMembers; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    bool open() {
        _members.push_back(0);
        return true;
    }
    bool close() {
        _members.pop_back();
        return true;
    }

    /// Of each open object or array, innermost last.
    std::vector<std::size_t> _members;
};

bool isOfSoundShape(std::string_view text) {
    WidthCheck check;
    return Engine::Json::sax_parse(text, &check);
}

} // namespace

std::string toWireJson(const Engine::Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, Engine::Json::error_handler_t::replace);
}

Utils::Record parseAnswer(std::string_view text) {
    auto value = isOfSoundShape(text) ? Engine::parseJson(text) : std::nullopt;
    if (!value && !text.empty())
        Debug::Log(" -> error The answer is not JSON");
    return value && value->is_object() ? std::make_shared<Engine::Json>(std::move(*value)) : nullptr;
}

} // namespace Kavo::Common::Net
