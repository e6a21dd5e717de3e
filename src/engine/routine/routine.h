#pragma once

#include "engine/core/lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

/// `co_await NextFrame{}` goes on in the next frame.
struct NextFrame {};

/// `co_await Seconds{1}` waits in game time, `RealSeconds` in real time; both for at least a frame.
struct Seconds {
    double count;
};
struct RealSeconds {
    double count;
};

/// `co_await Until{[&] { return ready; }}` is short for `while (!ready) co_await NextFrame{};`.
struct Until {
    std::function<bool()> condition;
};

/// Anything that can say "not yet" is awaited as it is, or through a shared pointer; for at least a frame.
template <class T>
concept Waitable = requires(T& waitable) {
    { waitable.keepWaiting() } -> std::convertible_to<bool>;
};

/// A function that runs over several frames. Calling it runs nothing: hand the result to
/// `Component::start`, or `co_await` it, which runs its first step at once and passes its exception on.
///
/// It outlives the call that made it, so it takes its parameters by value and is never a capturing
/// lambda. Only a `Lifetime`'s method may be one, and it ends when that object is destroyed, whoever runs it.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        Routine old(std::move(other));
        std::swap(_frame, old._frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }
    /// The name of its function.
    const char* name() const;

    /// Does this frame's work, and says whether there is more. `stopped` is looked at between steps, so
    /// that a routine can be stopped by its own hand.
    bool advance(const bool& stopped);

    // The two halves of `advance`, for those who step a routine themselves.

    /// Does this frame's work of whatever is awaited, and says whether that is still unfinished.
    bool waiting(const bool& stopped);
    /// Runs up to the next `co_await`; false when the routine has ended instead.
    bool step();
    /// Whether it awaits a delay, a waitable or a routine, and not just frames.
    bool held() const;

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : _frame(frame) {}
    bool over() const;

    Frame _frame;
};

class Routine::promise_type {
    struct Awaiter {
        promise_type& promise;
        bool ready = false;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {
            if (promise._failure)
                std::rethrow_exception(std::exchange(promise._failure, {}));
        }
    };

public:
    promise_type() = default;
    template <std::derived_from<Lifetime> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : _self(self.watch()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend(const char* function = __builtin_FUNCTION()) {
        _name = function;
        return {};
    }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    Awaiter await_transform(NextFrame) { return {*this}; }
    Awaiter await_transform(Seconds delay);
    Awaiter await_transform(RealSeconds delay);
    Awaiter await_transform(Until until);
    Awaiter await_transform(Routine routine);
    /// The awaited object, even a temporary, lives in the routine's frame until the wait is over.
    template <Waitable T>
    Awaiter await_transform(T&& waitable) {
        return hold([&waitable] { return waitable.keepWaiting(); });
    }
    template <Waitable T>
    Awaiter await_transform(std::shared_ptr<T> waitable) {
        return hold([waitable = std::move(waitable)] { return waitable && waitable->keepWaiting(); });
    }

private:
    friend Routine;
    Awaiter hold(std::function<bool()> unfinished);

    const char* _name = "";
    std::optional<Lifetime::Watch> _self;
    /// On its way out of this routine, or from what it awaited into it.
    std::exception_ptr _failure;

    // What is awaited: a routine, a test, or with neither the next frame.
    Routine _inner;
    std::function<bool()> _unfinished;
    bool _held = false;
};

/// A parameter that would dangle once the call has returned.
template <class T>
inline constexpr bool kBorrowed = std::is_reference_v<T> || std::same_as<T, std::string_view>;

/// What may stand first in a routine's parameters besides a value: the object of a method, which must be a
/// lifetime, so that the routine ends with it. A lambda is an object too, and passes only when it has no
/// captures to lose.
template <class T, class Object = std::remove_reference_t<T>>
inline constexpr bool kMethodObject = std::is_lvalue_reference_v<T> && std::is_class_v<Object> &&
                                      (std::is_empty_v<Object> || std::is_base_of_v<Lifetime, Object>);

} // namespace Engine

/// The compiler asks this of every routine, so here the rule on parameters is kept.
template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert((!Engine::kBorrowed<First> ||
                   Engine::kMethodObject<First>)&&(!Engine::kBorrowed<Rest> && ...),
                  "a routine takes its parameters by value, and is never a capturing lambda");
    using promise_type = Engine::Routine::promise_type;
};
