#pragma once

#include "engine/net/exchange.h"

#include <curl/curl.h>
#include <exception>
#include <memory>

namespace Engine {

/// An exchange as the network thread carries it out.
class Transfer {
public:
    /// Joins `multi`, or fails the exchange at once when its request cannot be made.
    Transfer(CURLM* multi, std::shared_ptr<Exchange> exchange);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    static Transfer& of(CURL* easy);
    void complete(CURLcode result);
    bool isOver() const { return _exchange->done; }

private:
    bool setHeaders();
    void setAddress();
    void setTrust();
    WebFailure failureOf(CURLcode result) const;
    std::string errorOf(CURLcode result) const;
    HttpHeaders answerHeaders() const;

    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* self);
    static int onConnected(void* self, char*, char*, int, int);

    /// A callback's work, which ends the transfer as a failure when it throws: no exception may pass through
    /// libcurl.
    template <class Result, class Work>
    Result guarded(Result refusal, Work work) noexcept {
        try {
            return work();
        } catch (...) {
            _thrown = std::current_exception();
            return refusal;
        }
    }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(_easy, what, &value);
        return value;
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::shared_ptr<Exchange> _exchange;
    std::string _body;
    const char* _refusal = nullptr; ///< Why one of the callbacks stopped the transfer.
    std::exception_ptr _thrown;     ///< Or what one of them threw.
    bool _connected = false;
};

} // namespace Engine
