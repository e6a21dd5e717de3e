#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Content {

/// One to four numbers (a scalar, a point, a colour), or a text.
struct Value {
    glm::vec4 numbers{0};
    /// How many of `numbers` count; 0 for a text.
    int size = 0;
    std::string text;

    Value() = default;
    Value(float number) : numbers(number), size(1) {}
    Value(glm::vec4 values, int count) : numbers(values), size(count) {}
    explicit Value(std::string words) : text(std::move(words)) {}

    // Each of these throws when the value is of another kind.
    float number() const;
    glm::vec2 pair() const;
    /// A scalar stands for three of itself, and a pair is given `z`.
    glm::vec3 point(float z = 0) const;
    /// sRGB and opacity.
    glm::vec4 colour() const;
    /// The text, or the scalar as a text.
    std::string name() const;
};

/// Gives the value of a variable, or null when there is none of that name.
using Variables = std::function<const Value*(const std::string&)>;

/// An argument in a recipe, parsed once and worked out many times (docs/recipes.md).
/// A word that is no variable stands for itself, as a text.
using Expression = std::function<Value(const Variables&)>;

/// Throws when `source` is not one whole expression.
Expression parseExpression(std::string_view source);

using Function = Value (*)(std::span<const Value>);

/// Throws when there is no such function, or when it does not take that many arguments.
Function findFunction(std::string_view name, std::size_t arguments);

/// Applies `+ - * / < >` number by number; a scalar stands for as many as the other side has.
Value calculate(char operation, const Value& a, const Value& b);

} // namespace Content
