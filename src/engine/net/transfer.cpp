/*
 * Carries one exchange through a libcurl easy handle. The constructor turns the address, options
 * and trust into handle settings and joins the multi handle; from then on libcurl calls
 * onConnected before a request is sent and onBody for each piece of the answer. At the end,
 * complete combines the result code, the status and the reason a callback left behind into a
 * response or a failure. Libcurl keeps pointers to this object and to data in the exchange, so
 * both must stay in place until the destructor has removed the handle.
 */
#include "engine/net/transfer.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <span>

namespace Engine {
namespace {

constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

bool breaksLine(std::string_view text) {
    // The length of 3 is given because the text would otherwise end at its NUL. A line break could
    // start another header line, and a NUL would cut short the C string that libcurl receives.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

Certificate certificateOf(const SSL* connection) {
    // Both calls lend pointers owned by the connection, so nothing is freed here. The bit string
    // is the key alone, without its algorithm identifier.
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(SSL_get0_peer_certificate(connection));
    if (!key)
        return {};
    const std::span bytes(ASN1_STRING_get0_data(key), static_cast<std::size_t>(ASN1_STRING_length(key)));
    // Two digits per byte keep leading zeros: the bytes 10 and 255 give "0AFF".
    return {fmt::format("{:02X}", fmt::join(bytes, ""))};
}

} // namespace

Transfer::Transfer(CURLM* multi, std::shared_ptr<Exchange> exchange)
    : _multi(multi), _easy(curl_easy_init()), _exchange(std::move(exchange)) {
    // The order matters: setHeaders uses the handle, so a null one must be caught first. A refused
    // transfer never joins the multi handle, and no completion message will come for it.
    if (!_easy || breaksLine(_exchange->url) || !setHeaders()) {
        _exchange->fail(WebFailure::Refused, "The request cannot be made");
        return;
    }
    setAddress();
    setTrust();
    if (const auto& body = _exchange->options.body) {
        // Libcurl does not copy the body; it stays valid because this object shares ownership of
        // the exchange. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body->data());
    }
    // This is how `of` gets from a handle back to its transfer. It needs a fixed address, hence a
    // list as the container and no copying.
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // Libcurl must not use signals for its timeouts when it runs outside the main thread.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more ends the transfer as an error without delivering its body; failureOf
    // then recognises it by the status.
    curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Fewer than 1 byte per second for kStallSeconds on end counts as a stall. There is no limit
    // on the total time, so a slow but steady download may go on.
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi, _easy);
}

Transfer::~Transfer() {
    // Reached by finished transfers too, so this relies on `fail` leaving an exchange that is
    // already done as it is. For one still running, it is what tells the owner.
    _exchange->fail(WebFailure::Aborted, "The program is ending");
    // The handle must leave the multi handle before it is freed, and the header list must outlive
    // the handle, which only points to it.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

Transfer& Transfer::of(CURL* easy) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *transfer;
}

bool Transfer::setHeaders() {
    // A name with nothing after the colon tells libcurl to leave that header out. Otherwise it may
    // hold back a larger body while waiting for the server to answer "100 Continue".
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _exchange->options.headers) {
        const std::string line = name + ": " + value;
        if (breaksLine(line))
            return false;
        // The list copies the line, so the local string may go. After an early return the
        // destructor frees what was collected.
        _headers = curl_slist_append(_headers, line.c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    return true;
}

void Transfer::setAddress() {
    const WebOptions& options = _exchange->options;
    curl_easy_setopt(_easy, CURLOPT_URL, _exchange->url.c_str());
    curl_easy_setopt(_easy, CURLOPT_DEFAULT_PROTOCOL,
                     "none"); // An address without a scheme is not guessed at.
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, options.allowFiles ? "http,https,file" : "http,https");
    // Redirects get their own list: a request begun with https cannot be led to plain http, and
    // none can be led to a file, even with allowFiles. The comparison is case-sensitive, so
    // "HTTP:" gets the stricter list.
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     _exchange->url.starts_with("http:") ? "http,https" : "https");
    // An unfollowed redirect is below 400, so a POST answered with 302 completes as a success with
    // status 302.
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, options.body ? 0L : 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    // Closing the connection after use means a later request makes its own handshake under its own
    // trust.
    curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
}

void Transfer::setTrust() {
    const std::string& pem = _exchange->trust.pem;
    if (!pem.empty()) {
        // NOCOPY leaves the PEM text where it is, in the exchange, which outlives the handle. Only
        // the small blob struct is copied, so it may be local.
        curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(_easy, CURLOPT_CAINFO_BLOB, &blob);
        // Clearing the default file and directory makes the given certificates replace the
        // system's rather than add to them.
        curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
    }
    // A resumed session would skip the checks, whatever is trusted by then.
    curl_easy_setopt(_easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
    curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
}

int Transfer::onConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(self);
    // An exception from the check counts as a refusal and is kept for errorOf.
    return transfer.guarded(CURL_PREREQFUNC_ABORT, [&] {
        const CertificateCheck& check = transfer._exchange->trust.check;
        const auto* tls = transfer.info<const curl_tlssessioninfo*>(CURLINFO_TLS_SSL_PTR);
        // Plain http has no TLS object, so the check is not asked there.
        if (check && tls && tls->internals) {
            const bool readable = tls->backend == CURLSSLBACKEND_OPENSSL;
            // With a TLS library other than OpenSSL the key cannot be read; the check then gets an
            // empty one and decides on that.
            if (!check(readable ? certificateOf(static_cast<const SSL*>(tls->internals)) : Certificate{})) {
                transfer._refusal = "The server's certificate was refused";
                return CURL_PREREQFUNC_ABORT;
            }
        }
        transfer._connected = true;
        return CURL_PREREQFUNC_OK;
    });
}

std::size_t Transfer::onBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    return transfer.guarded(std::size_t{0}, [&] {
        // The body never exceeds maxSize, so the subtraction cannot wrap, whereas adding `size` to
        // the length could. With a limit of 100 and 90 bytes held, a piece of 10 fits and one of
        // 11 is refused. Returning a count other than `size` makes libcurl stop.
        if (size > transfer._exchange->options.maxSize - transfer._body.size()) {
            transfer._refusal = "The answer is too large";
            return std::size_t{0};
        }
        transfer._body.append(data, size);
        // The total is -1 when the server gave no length, and progress then stays as it was.
        if (const auto total = transfer.info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0)
            transfer._exchange->progress =
                static_cast<float>(transfer._body.size()) / static_cast<float>(total);
        return size;
    });
}

WebFailure Transfer::failureOf(CURLcode result) const {
    // The tests run from the most specific to the most general. An unusable address comes first,
    // then any error status, and only then does the stage reached decide.
    if (result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT)
        return WebFailure::Refused;
    if (info<long>(CURLINFO_RESPONSE_CODE) >= kFirstErrorStatus)
        return WebFailure::Status;
    return !_connected || result == CURLE_SEND_ERROR ? WebFailure::Send : WebFailure::Receive;
}

std::string Transfer::errorOf(CURLcode result) const {
    try {
        // What a callback threw or noted comes before libcurl's own text, which would only say
        // that a callback stopped the transfer. Rethrowing is the way to reach the message of a
        // stored exception.
        if (_thrown)
            std::rethrow_exception(_thrown);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "The answer could not be taken";
    }
    return _refusal ? _refusal : curl_easy_strerror(result);
}

HttpHeaders Transfer::answerHeaders() const {
    HttpHeaders headers;
    // Request -1 is the last one, so after redirects only the final answer's headers are listed.
    // Libcurl owns each entry and uses it to find the next, hence the copied strings.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
        headers.emplace_back(header->name, header->value);
    return headers;
}

void Transfer::complete(CURLcode result) {
    const int status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
    if (result != CURLE_OK || status >= kFirstErrorStatus) {
        const WebFailure failure = failureOf(result);
        if (failure == WebFailure::Status)
            _exchange->fail(failure, fmt::format("HTTP {}: {}", status, httpStatusName(status)), status);
        else
            _exchange->fail(failure, errorOf(result));
        return;
    }
    WebResponse response;
    // Reading a file leaves the status at 0, which becomes 200 so that callers can treat it like
    // an answer from a server.
    response.status = status == 0 ? 200 : status;
    response.url = info<const char*>(CURLINFO_EFFECTIVE_URL);
    response.headers = answerHeaders();
    response.body = std::move(_body);
    try {
        // This runs before `finish`, so the owner cannot see the response while it is still being
        // changed, and an exception can still turn it into a failure.
        if (_exchange->options.postProcess)
            _exchange->options.postProcess(response);
        _exchange->finish(std::move(response));
    } catch (const std::exception& error) {
        _exchange->fail(WebFailure::Receive, error.what());
    }
}

} // namespace Engine
