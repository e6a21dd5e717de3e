#pragma once

#include "engine/core/application.h"

#include <functional>
#include <future>
#include <memory>

namespace Engine {

/// Hands work to the few threads kept for loading, `kBackgroundThreads` of them, in the order given. The work
/// is counted as an errand until it has run, or been skipped.
void runInBackground(std::function<void()> work);
inline constexpr int kBackgroundThreads = 3;
/// The same for work that owns everything that it uses, on threads of its own, which are not waited for.
void runApart(std::function<void()> work);
/// Skips the work that waits and waits for the work under way, which may use what the end of the program
/// destroys; work apart under way is left to end with the program. Whoever ends the engine calls it; work
/// handed in later runs as before.
void finishBackgroundWork();

/// A short piece of work on one of the loading threads. Destroying it gives up: work that has not started
/// never does, and the main thread does not wait for work under way, so the work must own what it uses.
template <class Result>
class BackgroundJob {
public:
    /// Work that owns everything that it uses may run `apart`, and the end of the program does not wait for
    /// it then.
    template <std::invocable Work>
    explicit BackgroundJob(Work work, bool apart = false) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        _result = task->get_future();
        (apart ? runApart : runInBackground)([task, wanted = std::weak_ptr<const bool>(_wanted)] {
            if (!wanted.expired())
                (*task)();
        });
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    bool isDone() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits if need be, and throws what the work threw.
    const Result& result() const { return _result.get(); }

private:
    std::shared_future<Result> _result;
    /// Expires with the job, and tells the work that nobody waits for it any more.
    std::shared_ptr<const bool> _wanted = std::make_shared<const bool>(true);
};

} // namespace Engine
