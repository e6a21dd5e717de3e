#pragma once

#include "tools/content/recipe/cookbook.h"

#include <optional>
#include <unordered_map>

namespace Content {

/// A statement with its arguments worked out, as a command gets it.
struct Call {
    /// The argument at that place among the unnamed ones. Throws when there is none.
    const Value& operator[](std::size_t index) const;
    /// Takes a named argument out. One that no command takes is reported as a mistake.
    std::optional<Value> take(std::string_view key);
    Value take(std::string_view key, const Value& otherwise) { return take(key).value_or(otherwise); }

    std::vector<Value> values;
    std::vector<std::pair<std::string, Value>> named;
    /// Runs the indented lines.
    std::function<void()> body;
};

/// Runs recipes: variables, loops and definitions. What the other commands do is up to its owner.
class Interpreter {
public:
    using Command = std::function<void(Call&)>;

    explicit Interpreter(const Cookbook& cookbook);

    /// A command named "group" also gets the named arguments that a definition does not know.
    void teach(const std::string& name, Command command) { _commands[name] = std::move(command); }
    /// Throws SourceError.
    void run(const std::vector<Statement>& block);
    /// Runs `action` with more variables in sight.
    void with(std::vector<std::pair<std::string, Value>> variables, const std::function<void()>& action);

private:
    void execute(const Statement& statement);
    void bind(const Statement& let);
    void loop(const Statement& statement);
    void expand(const Statement& definition, Call& call);
    void runCallersBlock();
    Call evaluate(const Statement& statement);

    const Cookbook& _cookbook;
    std::unordered_map<std::string, Command> _commands;
    /// Innermost last. A block sees the variables of whatever runs it.
    std::vector<std::pair<std::string, Value>> _scope;
    Variables _variables;
    /// For each definition being run, the lines that were indented under its use.
    std::vector<std::function<void()>> _callersBlocks;
};

} // namespace Content
