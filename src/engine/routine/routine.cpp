/*
 * Runs a coroutine piece by piece, resuming it only once what it awaits is over. Each
 * `await_transform` leaves in the promise either an inner routine or a condition `_unfinished`.
 * `advance` has `waiting` check these and clear them when they end, then `step` resumes the body.
 * An inner routine is advanced through the outer one, so a single call on the outermost drives the
 * whole chain.
 */
#include "engine/routine/routine.h"

#include "engine/core/time.h"

namespace Engine {

namespace {

// Sixty steps of a sixtieth add up to a hair under a second.
constexpr double kSlack = 1e-6;

} // namespace

Routine::~Routine() {
    if (!_frame)
        return;
    // The awaited routine may refer to this one's locals, so it goes first.
    _frame.promise()._inner = {};
    _frame.destroy();
}

const char* Routine::name() const {
    return _frame ? _frame.promise()._name : "";
}

bool Routine::over() const {
    // Once `_self` is set and has expired, the routine counts as over even if its body has not
    // finished.
    return !_frame || _frame.done() || (_frame.promise()._self && _frame.promise()._self->expired());
}

bool Routine::held() const {
    return !over() && _frame.promise()._held;
}

// Returns false once the routine is over. `stopped` is a reference because the body may change it
// while it runs, and it is read again on each round.
bool Routine::advance(const bool& stopped) {
    while (!waiting(stopped) && !stopped) {
        if (!step())
            return false;
        // A routine just awaited gets its first step in this same call; any other wait is first
        // checked at the next.
        if (!_frame.promise()._inner)
            break;
    }
    return true;
}

bool Routine::waiting(const bool& stopped) {
    if (over() || stopped)
        return false;
    promise_type& promise = _frame.promise();
    if (!promise._inner && !promise._unfinished)
        return false;
    try {
        if (promise._inner ? promise._inner.advance(stopped) : promise._unfinished())
            return true;
    } catch (...) {
        // A failure ends the wait as well. It is kept in the promise while the coroutine that
        // awaited is resumed.
        promise._failure = std::current_exception();
    }
    promise._inner = {};
    promise._unfinished = nullptr;
    promise._held = false;
    return false;
}

bool Routine::step() {
    if (over())
        return false;
    _frame.resume();
    // Emptied as it is thrown, so that it is not thrown twice.
    if (auto& failure = _frame.promise()._failure)
        std::rethrow_exception(std::exchange(failure, {}));
    return !_frame.done();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds delay) {
    // The end is fixed when the wait begins: one second awaited at 5 ends at 5.999999.
    return hold([end = Time::now() + delay.count - kSlack] { return Time::now() < end; });
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RealSeconds delay) {
    return hold([end = Time::real() + delay.count - kSlack] { return Time::real() < end; });
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Until until) {
    if (until.condition())
        return {*this, true};
    // `_unfinished` asks the opposite of the condition. Unlike a delay or an inner routine, this
    // wait does not set `_held`.
    _unfinished = std::not_fn(std::move(until.condition));
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine routine) {
    if (!routine)
        return {*this, true};
    // The promise now owns the routine, which `advance` starts, not this call.
    _inner = std::move(routine);
    _held = true;
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::hold(std::function<bool()> unfinished) {
    _unfinished = std::move(unfinished);
    _held = true;
    return {*this};
}

} // namespace Engine
