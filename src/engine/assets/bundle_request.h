#pragma once

#include "engine/assets/bundle.h"
#include "engine/net/web_request.h"

namespace Engine {

/// Fetches one bundle from an http(s) or file:// address. Destroying it gives up. Even a bundle from the
/// cache is in flight for the whole of the next frame, so that whoever watches the downloads sees it.
class BundleRequest {
public:
    /// Always from the address, and not kept.
    explicit BundleRequest(std::string url);
    /// Through the cache; what arrives must have that hash. Without a hash the request fails.
    BundleRequest(std::string url, std::string bundle, std::optional<Hash128> hash);

    /// Moves the request on, and says whether it is done. Call it once a frame.
    bool poll();

    const std::string& url() const { return _url; }
    float progress() const { return _progress; }
    /// Why the bytes did not arrive; empty when they did.
    const std::string& error() const { return _outcome.error; }
    /// Null after an error, and when the bytes are not the bundle that was asked for.
    const BundlePtr& bundle() const { return _outcome.bundle; }

private:
    struct Version {
        std::string bundle;
        Hash128 hash;
    };
    struct Outcome {
        BundlePtr bundle;
        std::string error;
    };
    enum class Stage { ReadingCache, Downloading, Opening, Done };

    static Outcome accept(std::string_view file, const std::optional<Version>& version);
    void fetch();
    void finish(Outcome outcome);

    std::string _url;
    std::optional<Version> _version;
    long _firstFrame;
    Stage _stage = Stage::Done;
    float _progress = 0;
    Outcome _outcome;
    std::optional<WebRequest> _download;
    std::optional<BackgroundJob<Outcome>> _job;
};

} // namespace Engine
