/*
 * Checks and converts the values of expressions, and does their arithmetic. A scalar fills all
 * four slots of `numbers`, which lets the accessors and `calculate` use it as a pair or a point
 * without a special case. Each access goes through `require`, which throws when the kind does not
 * fit.
 */
#include "tools/content/recipe/expression.h"

#include <fmt/format.h>

namespace Content {
namespace {

// A word that is no variable becomes a text, so a misspelled name first shows up here, where a
// number is needed.
void require(bool fits, const Value& value, std::string_view wanted) {
    if (fits)
        return;
    throw std::runtime_error(value.size == 0
                                 ? fmt::format("unknown name '{}'", value.text)
                                 : fmt::format("expected {}, not {} numbers", wanted, value.size));
}

} // namespace

float Value::number() const {
    require(size == 1, *this, "one number");
    return numbers.x;
}

glm::vec2 Value::pair() const {
    require(size == 1 || size == 2, *this, "two numbers");
    return numbers;
}

glm::vec3 Value::point(float z) const {
    require(size >= 1 && size <= 3, *this, "a point");
    // The pair (1, 2) with z = 5 gives (1, 2, 5), while the scalar 3 gives (3, 3, 3).
    return {numbers.x, numbers.y, size == 2 ? z : numbers.z};
}

glm::vec4 Value::colour() const {
    require(size >= 3, *this, "a colour");
    return {glm::vec3(numbers), size == 4 ? numbers.w : 1};
}

std::string Value::name() const {
    return size == 0 ? text : fmt::format("{}", number());
}

Value calculate(char operation, const Value& a, const Value& b) {
    require(a.size > 0, a, "");
    require(b.size > 0, b, "");
    require(a.size == 1 || b.size == 1 || a.size == b.size, b, "as many numbers on both sides");
    const int size = std::max(a.size, b.size);
    switch (operation) {
    case '+': return {a.numbers + b.numbers, size};
    case '-': return {a.numbers - b.numbers, size};
    case '*': return {a.numbers * b.numbers, size};
    case '<': return a.number() < b.number() ? 1.f : 0.f;
    case '>': return a.number() > b.number() ? 1.f : 0.f;
    default: break;
    }
    Value quotient = {a.numbers, size};
    for (int i = 0; i < 4; ++i) {
        // Slots beyond `b.size` reuse its last number, so their unused zeros do not count as a
        // division by zero. A scalar quotient also stays the same in all four slots.
        const float divisor = b.numbers[std::min(i, b.size - 1)];
        if (divisor == 0)
            throw std::runtime_error("division by zero");
        quotient.numbers[i] /= divisor;
    }
    return quotient;
}

} // namespace Content
