#pragma once

// Whoever includes this links `data` and `server`.

#include "common/store/data.h"
#include "data/account_state.h"
#include "data/const.h"
#include "data/net/api_sec_connecter.h"
#include "data/pomu_data.h"
#include "data/request_template.h"
#include "data/settings.h"
#include "engine/core/application.h"
#include "standins/server/local_server.h"
#include "tests/support/engine_test.h"

#include <mutex>

namespace Testing {

/// The sample world's master tables, in the form that `DataMst::fromJson` reads.
inline Engine::Json sampleMasterTables() {
    Engine::Json tables;
    for (const auto& file :
         std::filesystem::directory_iterator(Engine::Application::builtFolder() / "server/master"))
        tables[file.path().stem()] = Engine::Json::parse(Engine::Files::readText(file.path()));
    return tables;
}

/// A shell without a screen: it notes what it is asked to do, and answers each popup a frame later.
class RecordingShell : public Kavo::Pomu::App::RequestTemplate {
public:
    /// "error: TITLE: MESSAGE", "alert CODE: MESSAGE", "reset bar" and "to title".
    std::vector<std::string> events;
    /// How many error popups are still answered with a retry; later ones are cancelled.
    int retries = 0;

    Engine::Routine showErrorPopup(std::optional<std::string> title, std::string message,
                                   Engine::Action retry, Engine::Action cancel) override {
        events.push_back("error: " + title.value_or("-") + ": " + message);
        co_await Engine::NextFrame{};
        (retries-- > 0 ? retry : cancel)();
    }

    Engine::Routine showAlert(Kavo::Pomu::App::MessageCode code,
                              std::optional<std::string> message) override {
        events.push_back(fmt::format("alert {}: {}", static_cast<int>(code), message.value_or("-")));
        co_await Engine::NextFrame{};
    }

    void resetLoadingBar() override { events.emplace_back("reset bar"); }
    void changeToTitle() override { events.emplace_back("to title"); }
};

/// An engine that talks to a local server of its own over TLS, with the master tables loaded.
class OnlineTest : public EngineTest {
protected:
    using PomuData = Kavo::Pomu::App::PomuData;

    OnlineTest() {
        // What an earlier test's calls left behind.
        Kavo::Common::Data::Clear();
        Kavo::Common::Net::ApiSecConnecter::UserID = 0;
        Kavo::Common::Net::ApiSecConnecter::SetAppVer("0.00", "0.00");
        Kavo::Pomu::App::Const::Configure(settings);
        PomuData::Init(DataMst::fromJson(sampleMasterTables()));
        server.setFaultHook([this](const Standins::Request& request) {
            const std::lock_guard lock(_mutex);
            _requests.push_back(request);
            return request.path == _faultyPath && _faultsLeft-- > 0 ? _fault : Standins::Fault{};
        });
    }
    ~OnlineTest() override { server.stop(); }

    /// Runs a server call to its end, and says whether it succeeded.
    bool call(Engine::Routine routine) {
        finish(std::move(routine));
        return !PomuData::isApiError;
    }

    /// Signs a guest up and boots.
    void signIn() {
        const Engine::Reply<std::string, std::string> signup;
        ASSERT_TRUE(call(PomuData::CallAccountGuestSignup("gTEST", "1", signup)));
        Kavo::Pomu::App::Common::AccountState::setAccessToken(std::get<1>(signup.values()));
        ASSERT_TRUE(call(PomuData::CallBootApi()));
    }

    /// Spoils the next requests to `path`, such as "/api/boot/".
    void spoil(std::string path, Standins::Fault fault, int times = 1) {
        const std::lock_guard lock(_mutex);
        _faultyPath = std::move(path);
        _fault = std::move(fault);
        _faultsLeft = times;
    }

    /// Edits the next answer from `path`.
    void rewrite(std::string path, const std::function<void(Engine::Json&)>& edit) {
        Standins::Fault fault;
        fault.rewrite = [edit](const std::string& body) {
            Engine::Json answer = Engine::Json::parse(body);
            edit(answer);
            return answer.dump();
        };
        spoil(std::move(path), fault);
    }

    /// What the server has received since the last time of asking.
    std::vector<Standins::Request> takeRequests() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_requests, {});
    }

    /// What the shell was asked to do since the last time of asking.
    std::vector<std::string> takeEvents() { return std::exchange(shell->events, {}); }

    Standins::LocalServer server{[this] {
        Standins::ServerOptions options;
        options.dataFolder = dataFolder / "server";
        options.seed = 1;
        return options;
    }()};
    Kavo::Pomu::App::Settings settings = Kavo::Pomu::App::Settings::load(server.clientSettingsFile());
    Engine::Handle<RecordingShell> shell =
        Engine::World::lasting().createChild("Shell").add<RecordingShell>();

private:
    std::mutex _mutex;
    std::vector<Standins::Request> _requests;
    std::string _faultyPath;
    Standins::Fault _fault;
    int _faultsLeft = 0;
};

} // namespace Testing
