#include "standins/server/listener.h"

#include "standins/server/certificate.h"
#include "standins/server/deadlines.h"
#include "standins/server/workers.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Standins {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Enough for a few dozen slow clients, each cut off by its deadline, to leave threads for the rest.
constexpr std::size_t kMostThreads = 256;
constexpr std::size_t kLargestBody = 32 << 20;

Request convert(const httplib::Request& received) {
    Request request{
        .method = received.method, .path = received.path, .body = received.body, .query = received.params};
    for (const auto& [name, value] : received.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[lower] = value;
    }
    return request;
}

void send(std::optional<Response> response, httplib::Response& out) {
    if (!response) {
        // The library closes a connection only when a body that it has announced fails to come.
        out.set_content_provider(1, "text/plain", [](auto, auto, auto&) { return false; });
        return;
    }
    out.status = response->status;
    out.body = std::move(response->body);
    out.set_header("Content-Type", response->contentType);
    for (const auto& [name, value] : response->headers)
        out.set_header(name, value);
}

} // namespace

Listener::Listener(int port, const std::string& identity, Handler handler)
    : _server(std::make_unique<httplib::SSLServer>(
          [&](SSL_CTX& tls) { return presentIdentity(tls, identity); })) {
    _deadlines = std::make_unique<Deadlines>(*_server->ssl_context());
    const auto respond = [this, handler = std::move(handler)](const httplib::Request& request,
                                                              httplib::Response& out) {
        _deadlines->requestCame(*request.ssl);
        try {
            send(handler(convert(request)), out);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The local server failed: {}\n", error.what());
            out.status = 500;
        }
    };
    _server->Get(".*", respond).Post(".*", respond);
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        _deadlines->headersCame(*request.ssl);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _server->new_task_queue = [] { return new Workers(kMostThreads); };
    // Without these two, each request would take 40 ms and stopping 5 s.
    _server->set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _server->set_payload_max_length(kLargestBody);

    // The library's own options would let a second server share the port.
    const auto listening = std::make_shared<int>(-1);
    _server->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    _port = port == 0                                ? _server->bind_to_any_port(kLoopback)
            : _server->bind_to_port(kLoopback, port) ? port
                                                     : -1;
    if (_port < 0)
        throw std::runtime_error(fmt::format("The local server cannot listen on port {}", port));
    // Its backlog of five is too short for a scene's burst of downloads; each one lost would wait a second.
    ::listen(*listening, SOMAXCONN);
}

void Listener::serve() {
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!_server->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    // The library closes its socket only by stopping.
    if (!_thread.joinable())
        serve();
    _server->stop();
    _thread.join();
}

} // namespace Standins
