/*
 * Compiles the text of a value into a function that is run later with variables. Parser works by
 * recursive descent: whole() takes a comma list, operations() handles operators by precedence, and
 * operand() handles numbers, colours, texts, names and calls. The steps return closures over those
 * of their parts, so a text is read once and can be evaluated many times. Reading only moves
 * forward through _rest, and text that does not fit throws with the whole source in the message.
 */
#include "tools/content/recipe/expression.h"

#include <charconv>

#include <fmt/format.h>

namespace Content {
namespace {

Expression constant(Value value) {
    return [value = std::move(value)](const Variables&) { return value; };
}

Expression combine(char operation, Expression a, Expression b) {
    return [operation, a = std::move(a), b = std::move(b)](const Variables& variables) {
        return calculate(operation, a(variables), b(variables));
    };
}

/// Joins numbers into one value: `1,2,3` is a point and `coral,.5` a see-through colour.
Expression join(std::vector<Expression> parts) {
    if (parts.size() == 1)
        return std::move(parts[0]);
    return [parts = std::move(parts)](const Variables& variables) {
        Value whole;
        for (const Expression& part : parts) {
            const Value value = calculate('+', part(variables), 0.f);
            // Checked before copying, so the total never passes four: two points of three numbers
            // each fail at 3 + 3 = 6.
            if (whole.size + value.size > 4)
                throw std::runtime_error("a value has at most four numbers");
            for (int i = 0; i < value.size; ++i)
                whole.numbers[whole.size++] = value.numbers[i];
        }
        return whole;
    };
}

class Parser {
public:
    explicit Parser(std::string_view source) : _source(source), _rest(source) {}

    Expression whole() {
        Expression expression = join(list());
        // take() has already skipped spaces at the end, so whatever is left is text that fits
        // nowhere.
        if (!_rest.empty())
            fail();
        return expression;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot read '{}'", _source)); }

    /// Takes the next character if it is one of these, else answers 0.
    char take(std::string_view characters) {
        // Spaces are dropped even when nothing is taken, so callers need not deal with them. With
        // nothing but spaces left, the minimum clears the rest.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        if (_rest.empty() || characters.find(_rest[0]) == std::string_view::npos)
            return 0;
        const char taken = _rest[0];
        _rest.remove_prefix(1);
        return taken;
    }

    std::string_view takeUntil(std::size_t end) {
        const std::string_view taken = _rest.substr(0, end);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view word() {
        const auto end =
            std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        return takeUntil(end - _rest.begin());
    }

    std::vector<Expression> list() {
        std::vector<Expression> parts;
        do
            parts.push_back(operations(0));
        while (take(","));
        return parts;
    }

    std::vector<Expression> bracketedList() {
        std::vector<Expression> parts = list();
        if (!take(")"))
            fail();
        return parts;
    }

    Expression operations(std::size_t level) {
        static constexpr std::string_view kLoosestFirst[] = {"<>", "+-", "*/"};
        if (level == std::size(kLoosestFirst))
            return operand();
        Expression left = operations(level + 1);
        // The right side is read one level tighter, so `1+2*3` groups as 1+(2*3), and the loop
        // groups from the left: `8-2-1` is (8-2)-1.
        while (const char operation = take(kLoosestFirst[level]))
            left = combine(operation, std::move(left), operations(level + 1));
        return left;
    }

    Expression operand() {
        switch (take("-(#\"")) {
        // A minus takes just the next operand, so `-2*3` groups as (-1*2)*3.
        case '-': return combine('*', constant(-1.f), operand());
        // Joined into one value, so `f((1,2),3)` passes two arguments, not three.
        case '(': return join(bracketedList());
        case '#': return colour();
        case '"': return text();
        default: break;
        }
        if (!_rest.empty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '.'))
            return number();
        std::string name(word());
        if (name.empty())
            fail();
        if (take("("))
            return call(name);
        // The name is looked up at each evaluation, not while parsing. One that no variable has
        // stands for itself.
        return [name = std::move(name)](const Variables& variables) {
            const Value* value = variables(name);
            return value ? *value : Value(name);
        };
    }

    Expression number() {
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc{})
            fail();
        takeUntil(end - _rest.data());
        return constant(value);
    }

    Expression colour() {
        const std::string_view digits = word();
        unsigned rgb = 0;
        // word() also lets through letters past f, so the conversion must have reached the sixth
        // digit: `12zz00` stops after two and fails.
        if (digits.size() != 6 ||
            std::from_chars(digits.data(), digits.data() + 6, rgb, 16).ptr != digits.data() + 6)
            fail();
        return constant({glm::vec4(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255) / 255.f, 3});
    }

    /// A quoted text, in which `{expression}` stands for its value.
    Expression text() {
        std::vector<Expression> parts;
        for (;;) {
            // Without a closing quote this takes all that is left, and both tests below then find
            // nothing and the text is refused.
            parts.push_back(constant(Value(std::string(takeUntil(_rest.find_first_of("\"{"))))));
            if (take("\""))
                break;
            if (!take("{"))
                fail();
            // One expression, not a list: `{1,2}` fails at the comma.
            parts.push_back(operations(0));
            if (!take("}"))
                fail();
        }
        return [parts = std::move(parts)](const Variables& variables) {
            std::string joined;
            for (const Expression& part : parts)
                joined += part(variables).name();
            return Value(joined);
        };
    }

    Expression call(const std::string& name) {
        std::vector<Expression> parts = bracketedList();
        // Looked up while parsing, by name and number of arguments; only the arguments wait for
        // the variables.
        const Function function = findFunction(name, parts.size());
        return [function, parts = std::move(parts)](const Variables& variables) {
            std::vector<Value> arguments;
            arguments.reserve(parts.size());
            for (const Expression& part : parts)
                arguments.push_back(part(variables));
            return function(arguments);
        };
    }

    std::string_view _source;
    std::string_view _rest;
};

} // namespace

Expression parseExpression(std::string_view source) {
    return Parser(source).whole();
}

} // namespace Content
