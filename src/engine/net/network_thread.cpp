#include "engine/net/network_thread.h"

#include "engine/net/transfer.h"

#include <limits>
#include <list>
#include <openssl/crypto.h>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kBusyWaitMs = 1000;
/// With nothing to do, the thread sleeps until it is woken.
constexpr int kIdleWaitMs = std::numeric_limits<int>::max();
/// Further requests queue, so that a bulk download does not flood its host.
constexpr long kConnectionsPerHost = 8;

} // namespace

NetworkThread& NetworkThread::instance() {
    static NetworkThread thread;
    return thread;
}

NetworkThread::NetworkThread() {
    // Starting TLS first makes it shut down last, after this thread has ended.
    OPENSSL_init_crypto(0, nullptr);
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        _multi = curl_multi_init();
    if (!_multi)
        throw std::runtime_error("Cannot start the HTTP client");
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    _thread = std::thread(&NetworkThread::run, this);
}

NetworkThread::~NetworkThread() {
    _stopping = true;
    wake();
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void NetworkThread::start(std::shared_ptr<Exchange> exchange) {
    {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(exchange));
    }
    wake();
}

void NetworkThread::wake() {
    curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<Exchange>> NetworkThread::takeWaiting() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_waiting, {});
}

void NetworkThread::run() {
    std::list<Transfer> transfers;
    while (!_stopping) {
        for (auto& exchange : takeWaiting())
            transfers.emplace_back(_multi, std::move(exchange));

        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
            Transfer::of(message->easy_handle).complete(message->data.result);
        transfers.remove_if([](const Transfer& transfer) { return transfer.isOver(); });

        curl_multi_poll(_multi, nullptr, 0, transfers.empty() ? kIdleWaitMs : kBusyWaitMs, nullptr);
    }
    // Owners that outlive this thread must find their requests done.
    for (auto& exchange : takeWaiting())
        exchange->fail(WebFailure::Aborted, "The program is ending");
}

} // namespace Engine
