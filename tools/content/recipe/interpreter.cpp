/*
 * Runs parsed recipe statements by working out their arguments and handing them to a taught
 * command or, failing that, to a definition from the cookbook. Variables live on one stack: `with`
 * and `run` cut it back to its earlier height when they finish, so a `let` lasts until the end of
 * its block. A definition's body runs with its parameters on that stack, while the block indented
 * under its use waits on a second stack for `inside`. Errors get the position of the innermost
 * statement that failed.
 */
#include "tools/content/recipe/interpreter.h"

#include <fmt/format.h>

namespace Content {
namespace {

// Compared before the push in `expand`, so up to 41 blocks can be stacked and the next use throws.
constexpr std::size_t kDeepestDefinition = 40;

} // namespace

const Value& Call::operator[](std::size_t index) const {
    if (index >= values.size())
        throw std::runtime_error(fmt::format("argument {} is missing", index + 1));
    return values[index];
}

std::optional<Value> Call::take(std::string_view key) {
    const auto found = std::ranges::find_if(named, [&](const auto& pair) { return pair.first == key; });
    if (found == named.end())
        return std::nullopt;
    // Moved out before the erase destroys the entry. Only the first of two arguments with the same
    // key goes, so a duplicate stays behind for `execute` to report.
    Value value = std::move(found->second);
    named.erase(found);
    return value;
}

Interpreter::Interpreter(const Cookbook& cookbook) : _cookbook(cookbook) {
    // Searches from the innermost variable outwards, so an inner one hides an outer one of the
    // same name. The pointer leads into `_scope` and holds only until that changes. The lambda
    // keeps `this`, so the interpreter must stay where it was built.
    _variables = [this](const std::string& name) -> const Value* {
        for (auto variable = _scope.rbegin(); variable != _scope.rend(); ++variable)
            if (variable->first == name)
                return &variable->second;
        return nullptr;
    };
    teach("inside", [this](Call&) { runCallersBlock(); });
    teach("if", [](Call& call) {
        if (call[0].number() != 0)
            call.body();
    });
    teach("repeat", [this](Call& call) {
        const int count = int(call[0].number());
        // A count of 0 or less skips the loop, so the division is never by zero. For 4, `a` runs
        // through 0, 90, 180 and 270.
        for (int i = 0; i < count; ++i)
            with({{"i", float(i)}, {"a", 360.f * float(i) / float(count)}}, call.body);
    });
    // Runs outside any `with`, so constants bound by `let` stay at the bottom of the stack. Only
    // the commands taught above are known by now.
    for (const Statement& constant : cookbook.constants)
        execute(constant);
}

void Interpreter::run(const std::vector<Statement>& block) {
    with({}, [&] {
        for (const Statement& statement : block)
            execute(statement);
    });
}

void Interpreter::with(std::vector<std::pair<std::string, Value>> variables,
                       const std::function<void()>& action) {
    const std::size_t outer = _scope.size();
    std::ranges::move(variables, std::back_inserter(_scope));
    action();
    _scope.resize(outer);
}

void Interpreter::execute(const Statement& statement) try {
    // `let` and `for` come before the lookup, so a command taught under either name would not be
    // reached.
    if (statement.command == "let")
        return bind(statement);
    if (statement.command == "for")
        return loop(statement);
    Call call = evaluate(statement);
    if (const auto command = _commands.find(statement.command); command != _commands.end())
        command->second(call);
    else if (const auto found = _cookbook.definitions.find(statement.command);
             found != _cookbook.definitions.end())
        expand(found->second, call);
    else
        throw std::runtime_error(fmt::format("unknown command '{}'", statement.command));
    // Commands remove the named arguments they know with `take`, so this check can only come after
    // the command has run.
    if (!call.named.empty())
        throw std::runtime_error(fmt::format("'{}' takes no '{}'", statement.command, call.named[0].first));
} catch (const SourceError&) {
    throw;
} catch (const std::runtime_error& error) {
    throw SourceError(statement.where, error.what());
}

void Interpreter::bind(const Statement& let) {
    for (const Statement::Argument& argument : let.arguments) {
        if (argument.key.empty())
            throw std::runtime_error("write 'let name=value'");
        // Bound one by one, so a later value can use an earlier name: `let a=1 b=a` works.
        _scope.emplace_back(argument.key, argument.value(_variables));
    }
}

void Interpreter::loop(const Statement& statement) {
    if (statement.arguments.size() < 3 || statement.arguments[1].source != "in")
        throw std::runtime_error("write 'for name in value value ...'");
    // This works out the name and the `in` as well, which is why the values start at index 2. `for
    // x in 3 5` runs with x=3, i=0 and then x=5, i=1.
    const Call call = evaluate(statement);
    for (std::size_t i = 2; i < call.values.size(); ++i)
        with({{statement.arguments[0].source, call[i]}, {"i", float(i - 2)}}, call.body);
}

void Interpreter::expand(const Statement& definition, Call& call) {
    if (_callersBlocks.size() > kDeepestDefinition)
        throw std::runtime_error("a definition uses itself");
    // The first argument is not a parameter. A definition must have at least that one, as
    // `subspan(1)` needs it.
    const auto parameters = std::span(definition.arguments).subspan(1);
    if (call.values.size() > parameters.size())
        throw std::runtime_error("too many arguments");

    std::vector<std::pair<std::string, Value>> variables;
    for (const Statement::Argument& parameter : parameters) {
        const bool hasDefault = !parameter.key.empty();
        const std::string& name = hasDefault ? parameter.key : parameter.source;
        const std::size_t place = variables.size();
        std::optional<Value> given = call.take(name);
        // A named argument wins, then the one at the parameter's place, then the default;
        // `call[place]` throws if there is none of these. A default sees the caller's variables
        // but not the other parameters, which are not in `_scope` yet.
        if (!given)
            given = hasDefault && place >= call.values.size() ? parameter.value(_variables) : call[place];
        variables.emplace_back(name, *given);
    }

    _callersBlocks.push_back(std::move(call.body));
    // Holds references to locals of this method, so whoever gets the call must run the body before
    // returning and not keep it.
    call.body = [&] { with(variables, [&] { run(definition.body); }); };
    // Left-over named arguments go to `group`, which runs the body itself. The owner must have
    // taught that command, or `at` throws.
    if (call.named.empty())
        call.body();
    else
        _commands.at("group")(call);
    _callersBlocks.pop_back();
}

void Interpreter::runCallersBlock() {
    if (_callersBlocks.empty())
        throw std::runtime_error("'inside' belongs in a definition");
    // An `inside` within that block means the block of the definition further out.
    std::function<void()> block = std::move(_callersBlocks.back());
    _callersBlocks.pop_back();
    block();
    // Put back so that the definition can use `inside` again and the pop in `expand` meets its own
    // push.
    _callersBlocks.push_back(std::move(block));
}

Call Interpreter::evaluate(const Statement& statement) {
    Call call;
    for (const Statement::Argument& argument : statement.arguments) {
        if (argument.key.empty())
            call.values.push_back(argument.value(_variables));
        else
            call.named.emplace_back(argument.key, argument.value(_variables));
    }
    // Keeps the statement's address, so the statement must outlive the call.
    call.body = [this, &statement] { run(statement.body); };
    return call;
}

} // namespace Content
