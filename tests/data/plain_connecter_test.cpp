#include "data/net/api_connecter.h"
#include "data/net/host_header.h"
#include "engine/core/text.h"
#include "tests/support/engine_test.h"

#include <httplib.h>

using namespace Engine;
using namespace Kavo::Common;

namespace {

/// Gives the next of its answers to each request; an empty one is an HTTP error.
struct PlainConnecterThreads : Testing::EngineTest {
    PlainConnecterThreads() {
        server.Post("/call", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            response.body = answers.at(requests.size());
            response.status = response.body.empty() ? 500 : 200;
            requests.push_back(request);
        });
        url = fmt::format("http://127.0.0.1:{}/call", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~PlainConnecterThreads() override { server.stop(); }

    void answerWith(std::vector<std::string> next) {
        const std::lock_guard lock(mutex);
        answers = std::move(next);
        requests.clear();
    }
    std::vector<httplib::Request> received() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::mutex mutex;
    std::vector<std::string> answers;
    std::vector<httplib::Request> requests;
    std::string url;
    httplib::Server server;
    std::jthread thread;
};

TEST_F(PlainConnecterThreads, TriesTwiceWithTheSameBodyAndNeverSendsTheKey) {
    const struct {
        std::vector<std::string> answers;
        bool success;
        const char* answer;
    } cases[] = {{{R"({"n":1})"}, true, R"({"n":1})"},
                 {{"", R"({"n":2})"}, true, R"({"n":2})"},
                 {{"[]", ""}, false, "{}"},
                 {{"", "[]"}, false, nullptr}};
    Net::ApiConnecter::OrvikApiKey = "secret";
    for (const auto& test : cases) {
        answerWith(test.answers);
        const Handle connecter = Net::ApiConnecter::Create(url);
        connecter->AddField("name", "ぽ");
        const Reply<bool, Utils::Record> reply;
        finish(connecter->Connect(reply));

        const auto& [success, answer] = reply.values();
        EXPECT_EQ(success, test.success);
        EXPECT_EQ(answer ? answer->dump() : "none", test.answer ? test.answer : "none");
        if (!test.answer)
            EXPECT_EQ(connecter->GetError(), "Response is not json format. [[]]");
        EXPECT_EQ(received().size(), test.answers.size());
        for (const httplib::Request& request : received()) {
            EXPECT_EQ(request.body, R"({"name":"\u307d","app_ver":"0.00","mst_ver":"0.00"})");
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
        }
        step(2);
        EXPECT_FALSE(connecter);
    }
}

TEST_F(PlainConnecterThreads, AChosenHostHeaderReplacesTheAddressesOwn) {
    answerWith({"{}"});
    WebOptions options{.body = "{}", .headers = {{"host", "old.example"}}};
    EXPECT_THROW(Net::HttpWebRequestExtensions::SetHostHeader(options, ""), std::invalid_argument);
    Net::HttpWebRequestExtensions::SetHostHeader(options, "cluster.example");
    const WebRequest request(url, options);
    ASSERT_TRUE(stepUntil([&] { return request.isDone(); }));
    EXPECT_EQ(received().at(0).get_header_value_count("Host"), 1u);
    EXPECT_EQ(received().at(0).get_header_value("Host"), "cluster.example");
}

} // namespace
