#pragma once

#include "standins/crypto/cipher.h"
#include "standins/server/call.h"

#include <deque>
#include <mutex>

namespace Standins {

/// The part of the server that has state. Safe from many threads: it answers one request at a time, and
/// has committed what a request changed before it returns the answer.
class Backend {
public:
    Backend(const ServerOptions& options, const Master& master);

    const Cipher::Keys& keys() const { return _keys; }

    /// Answers a POST. A game call comes with the call `token` under which its `plain` text was deciphered,
    /// and its answer is left for the caller to encipher.
    Response answer(const Request& request, const std::string& token, const std::string& address);

    void advanceClock(std::chrono::seconds by);

    template <typename Work>
    auto withStore(Work work) {
        const std::scoped_lock lock(_mutex);
        return work(_store);
    }

private:
    Response answerGameCall(const Call& call, std::string_view path, const std::string& token);
    std::string issueCallToken();

    const Master& _master;
    const std::function<std::chrono::system_clock::time_point()> _calendar;
    std::mutex _mutex;
    Store _store;
    Dice _dice;
    Cipher::Keys _keys;
    std::string _signingKey;
    std::chrono::seconds _clockOffset;
    /// Issued and not yet used, oldest first.
    std::deque<std::string> _callTokens;
};

} // namespace Standins
