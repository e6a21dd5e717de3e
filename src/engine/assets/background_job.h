#pragma once

#include "engine/core/application.h"

#include <future>

namespace Engine {

/// A short piece of work on a thread of its own, counted as an errand. Destroying it waits for the work.
template <class Result>
class BackgroundJob {
public:
    template <std::invocable Work>
    explicit BackgroundJob(Work work) {
        std::packaged_task<Result()> task(std::move(work));
        _result = task.get_future();
        auto errand = std::make_unique<Application::Errand>();
        // The errand ends only after the result is ready, so whoever waited for it finds the job done.
        _thread =
            std::async(std::launch::async, [task = std::move(task), errand = std::move(errand)]() mutable {
                task();
                errand.reset();
            });
    }

    bool isDone() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits if need be, and throws what the work threw.
    const Result& result() const { return _result.get(); }

private:
    std::shared_future<Result> _result;
    std::future<void> _thread;
};

} // namespace Engine
