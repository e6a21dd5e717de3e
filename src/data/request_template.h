#pragma once

#include "data/net/api_sec_connecter.h"
#include "data/shell_services.h"

namespace Kavo::Pomu::App {

using Kavo::Common::Utils::Record;

/// The part of the shell that sends server calls and classifies their answers. `Main` derives from it and
/// provides the ShellServices. While there is no shell, nothing is sent.
class RequestTemplate : public virtual Engine::Component, public ShellServices {
public:
    /// Gives the connector its address and fields; false calls the request off.
    using Setup = Engine::Callback<bool(Kavo::Common::Net::ApiSecConnecter&)>;
    /// Whether the attempt succeeded; if not, a title and a message for the player; and the answer, if any.
    using Loaded =
        Engine::Callback<void(bool ok, const std::string& title, const std::string& message, const Record&)>;
    /// Sees an answer with "status_code" 0 first. By throwing, it makes the answer count as never received.
    using Inspect = Engine::Callback<void(const Record&)>;

    /// The newest one is the shell.
    RequestTemplate() { _shell = this; }
    static Engine::Handle<RequestTemplate> shell() { return _shell; }

    /// Starts one attempt. It goes on, and is reported, even if whoever started it has gone.
    static void LoadApi(const Setup& setup_cb, Loaded loaded_cb, Inspect inspect_cb = {});
    /// Waits until no attempt is in flight, whoever started it.
    static Engine::Routine WaitLoadingApi();

    /// The last attempt failed in transport or with a code that offers a retry.
    static bool isApiError() { return _shell && _shell->_loadApiIsError; }
    /// The "status_code" of the last answer; 0 when it had none.
    static int StatusCode() { return _statusCode; }

private:
    void classify(int status, const Record& answer, const Loaded& loaded_cb, const Inspect& inspect_cb);

    static inline Engine::Handle<RequestTemplate> _shell;
    static inline int _statusCode = 0;

    int _loadApiCnt = 0;
    bool _loadApiIsError = false;
};

} // namespace Kavo::Pomu::App
