/*
 * Runs web requests against a small HTTP server that the fixture starts on a free loopback port
 * and serves from a thread of its own. Tests mostly go through fetch(), which steps the engine
 * until the request is done and returns its response. One path sends half of its answer and then
 * waits for the fixture's end, which gives a test a request that stays unfinished.
 */
#include "engine/net/web_request.h"
#include "tests/support/engine_test.h"

#include <future>
#include <httplib.h>

namespace {

using namespace Engine;

class WebRequestThreads : public Testing::EngineTest {
protected:
    WebRequestThreads() {
        _server.Get("/hello", [](const auto&, httplib::Response& answer) {
            answer.set_header("X-Name", "value");
            answer.set_content("hello", "text/plain");
        });
        _server.Get("/go", [](const auto& request, auto& answer) {
            answer.set_redirect(request.get_param_value("to"));
        });
        _server.Get("/half", [this](const auto&, httplib::Response& answer) {
            answer.set_content_provider(8, "text/plain", [this](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                _ending.wait();
                return false;
            });
        });
        // One request per connection, so that no server thread sits waiting for a second one when
        // the server is to stop.
        _server.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The destructor counts on a running server: stop() does nothing to one that has not
        // started, and the join would then wait forever.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~WebRequestThreads() override {
        // Releases a handler still waiting in /half. This has to come before the join, because the
        // listening thread does not return until its handlers have.
        _end.set_value();
        _server.stop();
        _thread.join();
    }

    WebResponse fetch(const std::string& url, WebOptions options = {}) {
        const WebRequest request(url, std::move(options));
        EXPECT_TRUE(stepUntil([&] { return request.isDone(); }));
        return request.response();
    }

    std::string base;

private:
    httplib::Server _server;
    std::promise<void> _end;
    std::shared_future<void> _ending = _end.get_future();
    std::thread _thread;
};

TEST_F(WebRequestThreads, FollowsRedirectsAndReportsTheAnswer) {
    const WebResponse response = fetch(base + "/go?to=/hello");
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.url, base + "/hello");
    EXPECT_EQ(findHeader(response.headers, "x-name"), "value");

    const WebResponse missing = fetch(base + "/missing");
    EXPECT_EQ(missing.failure, WebFailure::Status);
    EXPECT_EQ(missing.status, 404);
    // The answer is five bytes long, one more than is allowed.
    EXPECT_EQ(fetch(base + "/hello", {.maxSize = 4}).failure, WebFailure::Receive);
}

TEST_F(WebRequestThreads, ReadsFilesOnlyWhenAskedAndNeverThroughARedirect) {
    Files::replace(dataFolder / "file", "content");
    const std::string file = "file://" + (dataFolder / "file").string();
    EXPECT_EQ(fetch(file, {.allowFiles = true}).body, "content");
    EXPECT_NE(fetch(file + "x", {.allowFiles = true}).error, "");
    EXPECT_EQ(fetch(file).failure, WebFailure::Refused);
    // Permission to read files covers the address that the caller gives, not one that a server
    // redirects to. An address without a scheme is refused as well.
    EXPECT_EQ(fetch(base + "/go?to=" + file, {.allowFiles = true}).failure, WebFailure::Refused);
    EXPECT_EQ(fetch("127.0.0.1/hello").failure, WebFailure::Refused);
}

TEST_F(WebRequestThreads, ShowsProgressAndAbortsAtOnceWhileOthersGoOn) {
    WebRequest stuck(base + "/half");
    // Four of the eight announced bytes have arrived, and 0.5 is exact as a float, so comparing
    // with == works.
    ASSERT_TRUE(stepUntil([&] { return stuck.progress() == 0.5F; }));
    EXPECT_EQ(fetch(base + "/hello").body, "hello");
    EXPECT_TRUE(stuck.keepWaiting());
    stuck.abort();
    // No step comes between the abort and this check, so the failure has to be set by abort()
    // itself.
    EXPECT_EQ(stuck.response().failure, WebFailure::Aborted);
}

} // namespace
