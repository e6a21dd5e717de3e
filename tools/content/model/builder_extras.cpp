// The commands that write a node's extras (docs/model-format.md).

#include "tools/content/model/builder.h"

namespace Content {
namespace {

// A size of 0 marks text, of which `true` and `false` become booleans. Whole numbers are written
// as integers, and a lone number stands bare instead of in an array.
Json toJson(const Value& value) {
    if (value.size == 0)
        return value.text == "true" || value.text == "false" ? Json(value.text == "true") : Json(value.text);
    Json numbers = Json::array();
    for (int i = 0; i < value.size; ++i) {
        const float number = value.numbers[i];
        numbers.push_back(number == std::round(number) ? Json(int(number)) : Json(number));
    }
    return value.size == 1 ? numbers[0] : numbers;
}

} // namespace

void Builder::teachExtras() {
    // Looked up at each call, since the current node changes and the vector of nodes may have
    // moved.
    const auto extras = [this]() -> Json& { return _model.nodes[_context.node].extras; };
    _interpreter.teach("extras", [=, this](Call& call) { fill(extras(), call); });
    _interpreter.teach("particles", [=, this](Call& call) { fill(extras()["particles"], call); });
    _interpreter.teach("collider", [=, this](Call& call) {
        // Assigning replaces an earlier collider, whereas components are appended.
        fill(extras()["collider"] = {{"shape", call[0].name()}}, call);
    });
    _interpreter.teach("component", [=, this](Call& call) {
        fill(extras()["components"].emplace_back(Json{{"type", call[0].name()}}), call);
    });
    _interpreter.teach("items", [this](Call& call) {
        if (!_extras)
            throw std::runtime_error("'items' belongs under a component or particles");
        // Plain values are appended one by one; named arguments together make one more object at
        // the end.
        Json& list = (*_extras)[call[0].name()];
        for (std::size_t i = 1; i < call.values.size(); ++i)
            list.push_back(toJson(call[i]));
        if (!call.named.empty())
            fill(list.emplace_back(), call);
    });
}

void Builder::fill(Json& object, Call& call) {
    for (const auto& [key, value] : std::exchange(call.named, {}))
        object[key] = toJson(value);
    // Aims `items` at this object for the body, then back at the outer one, so blocks can nest.
    Json* outer = std::exchange(_extras, &object);
    call.body();
    _extras = outer;
}

} // namespace Content
