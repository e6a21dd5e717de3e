/*
 * Checks how background jobs share a limited number of threads, and what happens to them when
 * their owner drops them or when finishBackgroundWork() ends the work. Atomic counters shared with
 * the jobs show how many ran, and clock readings show that nobody waited for them.
 */
#include "engine/assets/background_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <thread>

using namespace Engine;

namespace {

using namespace std::chrono_literals;

TEST(BackgroundJobThreads, LoadOnAFewThreadsAndGiveUpWithoutWaiting) {
    // Set by the watchdog at the latest: a job that waited for its work fails the test, and hangs nothing.
    std::atomic<bool> release = false;
    // Releases the jobs after 200 ticks of 10 ms, about two seconds, even if the test is stuck.
    const std::jthread watchdog([&](const std::stop_token& stop) {
        for (int tick = 0; tick < 200 && !stop.stop_requested(); ++tick)
            std::this_thread::sleep_for(10ms);
        release = true;
    });
    std::atomic<int> running = 0, mostAtOnce = 0, finished = 0;
    std::list<BackgroundJob<int>> jobs;
    for (int n = 0; n < 3 * kBackgroundThreads; ++n) {
        jobs.emplace_back([&, n] {
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            while (!release)
                std::this_thread::sleep_for(1ms);
            --running;
            ++finished;
            return n;
        });
    }
    // Every thread must be busy before jobs are dropped, or more of them would count as still
    // waiting.
    while (running < kBackgroundThreads)
        std::this_thread::sleep_for(1ms);

    // Those under way are left to finish alone, and those still waiting never start.
    const auto start = std::chrono::steady_clock::now();
    while (jobs.size() > 1)
        jobs.pop_front();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_FALSE(jobs.back().isDone());

    release = true;
    EXPECT_EQ(jobs.back().result(), 3 * kBackgroundThreads - 1);
    // The dropped jobs still use the counters on this stack, so they must end before the test
    // returns. With 4 threads, 12 jobs would be made and 5 finish: the 4 under way and the last
    // one, which was kept.
    Application::waitForErrands(10s);
    EXPECT_EQ(mostAtOnce, kBackgroundThreads);
    EXPECT_EQ(finished, kBackgroundThreads + 1);
}

TEST(BackgroundJobThreads, TheEndSkipsWhatWaitsFinishesWhatRunsAndLaterWorkStillRuns) {
    std::atomic<int> ran = 0;
    std::list<BackgroundJob<int>> jobs;
    for (int n = 0; n < 4 * kBackgroundThreads; ++n) {
        jobs.emplace_back([&] {
            std::this_thread::sleep_for(50ms);
            return ++ran;
        });
    }
    finishBackgroundWork();
    const int ranBeforeTheEnd = ran;
    EXPECT_LE(ranBeforeTheEnd, kBackgroundThreads);
    // Long enough for a skipped job of 50 ms to start and count itself, had it not been dropped
    // for good.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(ran, ranBeforeTheEnd);
    EXPECT_EQ(BackgroundJob<int>([] { return 7; }).result(), 7);
}

// The second argument, true, marks work that the end does not wait for: it returns within 100 ms
// although the job sleeps for 500, and result() still delivers the value later.
TEST(BackgroundJobThreads, TheEndLeavesWorkApartThatIsUnderWayToFinishAlone) {
    const auto finished = std::make_shared<std::atomic<bool>>(false);
    const BackgroundJob<int> job(
        [finished] {
            std::this_thread::sleep_for(500ms);
            *finished = true;
            return 5;
        },
        true);
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    finishBackgroundWork();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_FALSE(*finished);
    EXPECT_EQ(job.result(), 5);
    EXPECT_EQ(BackgroundJob<int>([] { return 7; }, true).result(), 7);
}

TEST(BackgroundJobThreads, PassOnWhatTheWorkThrew) {
    const BackgroundJob<int> job([]() -> int { throw std::runtime_error("damaged"); });
    EXPECT_THROW(job.result(), std::runtime_error);
}

} // namespace
