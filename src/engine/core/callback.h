#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace Engine {

template <class Signature>
class Callback;

/// A function that may be stored by something that outlives whoever made it. One that captures anything
/// must name its owner, and is silently skipped once that has gone:
///
///     {this, [this](int answer) { ... }}       a component's lambda
///     {this, &Shop::OnAnswer}                  a component's method
///     Lifetime scope;                          a routine's lambda over its locals
///     {scope, [&](int answer) { ... }}
///
/// Calling an empty callback does nothing. A skipped call returns a default value.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A plain function, or a lambda that captures nothing.
    template <class F>
        requires(std::is_invocable_r_v<Result, F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>))
    Callback(F function) : _function(std::move(function)) {}

    template <std::invocable<Args...> F>
    Callback(const Lifetime& owner, F function) : _function(std::move(function)), _owner(owner.watch()) {}

    template <class Owner, std::invocable<Args...> F>
    Callback(const Owner* owner, F function) : Callback(*owner, std::move(function)) {}

    template <class Owner, std::invocable<Owner*, Args...> Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : Callback(*owner, std::bind_front(method, owner)) {}

    /// For a lambda that captures only values, handles and shared state, and so needs no owner.
    static Callback unowned(std::function<Result(Args...)> function) {
        Callback callback;
        callback._function = std::move(function);
        return callback;
    }

    /// Whether a function was given, even if its owner has gone since.
    explicit operator bool() const { return static_cast<bool>(_function); }
    bool orphaned() const { return _owner && _owner->expired(); }

    Result operator()(Args... args) const {
        if (!_function || orphaned())
            return Result();
        // Calls a copy, because the function may replace or free this callback.
        return std::function(_function)(std::forward<Args>(args)...);
    }

private:
    std::function<Result(Args...)> _function;
    std::optional<Lifetime::Watch> _owner;
};

using Action = Callback<void()>;

/// Catches what a callback is called with, for a routine to read after waiting:
///
///     Reply<int> answer;
///     co_await popup->Ask(answer);
///     if (answer.is(0)) ...
template <class... Values>
class Reply {
public:
    /// Whether the call has come.
    explicit operator bool() const { return _values->has_value(); }
    /// Both throw when it has not.
    const std::tuple<Values...>& values() const { return _values->value(); }
    const auto& operator*() const { return std::get<0>(values()); }

    bool is(const Values&... expected) const { return *this && values() == std::tie(expected...); }

    template <class... Args>
    operator Callback<void(Args...)>() const {
        return Callback<void(Args...)>::unowned(
            [values = _values](Args... args) { values->emplace(std::forward<Args>(args)...); });
    }

private:
    using Slot = std::optional<std::tuple<Values...>>;
    std::shared_ptr<Slot> _values = std::make_shared<Slot>();
};

/// An event with any number of listeners, called in the order they were connected.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void connect(Listener listener) {
        std::erase_if(_listeners, [](const Listener& old) { return old.orphaned(); });
        _listeners.push_back(std::move(listener));
    }
    template <class Owner, class F>
    void connect(Owner&& owner, F function) {
        connect(Listener(owner, std::move(function)));
    }
    void clear() { _listeners.clear(); }

    void operator()(Args... args) const {
        // A listener may connect, clear or destroy.
        for (const Listener& listener : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace Engine
