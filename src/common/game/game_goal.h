#pragma once

#include "common/utils/debug.h"
#include "engine/routine/runner.h"

#include <deque>

namespace Kavo::Common::Game {

enum class GoalStatus { NONE, CONTINUE, COMPLETED, FAILED };

/// A tree of goals. A goal's own work waits while a child runs, gets a step after each child, and ends the
/// goal by setting its `status`.
template <class T>
class GameGoal : public Engine::Lifetime {
public:
    /// Makes the goal's own work. The goal outlives that routine.
    using FuncGoal = Engine::Routine (*)(GameGoal* goal, T inf);

    GameGoal(FuncGoal func_goal, T inf) : funcGoal(func_goal), _info(std::move(inf)) {}
    virtual ~GameGoal() = default;

    void AddChild(FuncGoal func_goal, T inf) {
        goalQueue.push_back(std::make_unique<GameGoal>(func_goal, std::move(inf)));
    }
    /// Null when none is queued.
    std::unique_ptr<GameGoal> ShiftChild() {
        if (goalQueue.empty())
            return nullptr;
        auto child = std::move(goalQueue.front());
        goalQueue.pop_front();
        return child;
    }

    /// Of the child that is running, or that ran last.
    GoalStatus childStatus() const { return _childStatus; }
    FuncGoal childFunc() const { return _childGoal ? _childGoal->funcGoal : nullptr; }

    /// Ends the goal at its next step, and drops the children that have not begun.
    void Clear() {
        enabled = false;
        goalQueue.clear();
    }

    /// Ends with the goal.
    virtual Engine::Routine UpdateGoal() {
        Engine::Routine own = funcGoal(this, _info);
        Engine::Routine child;
        for (; enabled; co_await Engine::NextFrame{}) {
            // A wait of its own work runs to its end before a new child begins.
            const bool& stopped = Engine::Runner::currentTaskStopped();
            if (own.held() && own.waiting(stopped))
                continue;

            _childStatus = GoalStatus::NONE;
            if (!child && !goalQueue.empty()) {
                _childGoal = ShiftChild();
                child = _childGoal->UpdateGoal();
            }
            const bool childGoesOn =
                child && _childGoal->status == GoalStatus::CONTINUE && child.advance(stopped);
            if (_childGoal)
                _childStatus = _childGoal->status;
            if (childGoesOn)
                continue;
            child = {};

            own.advance(stopped);
            if (status != GoalStatus::CONTINUE) {
                if (debug)
                    Debug::Log(fmt::format("* {} - {}", Engine::typeName(typeid(*this)), statusName()));
                Clear();
                co_return;
            }
        }
    }

    bool enabled = true;
    bool debug = true;
    GoalStatus status = GoalStatus::CONTINUE;
    FuncGoal funcGoal;

private:
    const char* statusName() const {
        constexpr const char* kNames[] = {"NONE", "CONTINUE", "COMPLETED", "FAILED"};
        return kNames[static_cast<int>(status)];
    }

    std::deque<std::unique_ptr<GameGoal>> goalQueue;
    std::unique_ptr<GameGoal> _childGoal;
    GoalStatus _childStatus = GoalStatus::NONE;
    T _info;
};

} // namespace Kavo::Common::Game
