/*
 * Drives one bundle through reading the cache, downloading and opening, as a state machine that
 * moves only in `poll`. The constructor starts the first step, and each slow step runs in a job
 * that works on captured values instead of the request's members. Every path ends in `finish`,
 * which sets the outcome that the accessors report.
 */
#include "engine/assets/bundle_request.h"

#include "engine/assets/bundle_cache.h"
#include "engine/core/time.h"

namespace Engine {

BundleRequest::BundleRequest(std::string url) : _url(std::move(url)), _firstFrame(Time::frame()) {
    fetch();
}

BundleRequest::BundleRequest(std::string url, std::string bundle, std::optional<Hash128> hash)
    : _url(std::move(url)), _firstFrame(Time::frame()) {
    if (!hash || !isBundleName(bundle)) {
        finish({nullptr, "the manifest does not list it"});
        return;
    }
    _version = {std::move(bundle), *hash};
    _stage = Stage::ReadingCache;
    _job.emplace([version = *_version] {
        const auto file = BundleCache::read(version.bundle, version.hash);
        return Outcome{file ? Bundle::open(*file) : nullptr, {}};
    });
}

bool BundleRequest::poll() {
    switch (_stage) {
    case Stage::ReadingCache:
        if (!_job->isDone())
            break;
        // A cache miss and a kept file that does not open look the same here, and both fall back
        // to the address.
        if (_job->result().bundle)
            finish(_job->result());
        else
            fetch();
        break;
    case Stage::Downloading:
        _progress = _download->progress();
        if (_download->ok()) {
            _stage = Stage::Opening;
            _job.emplace([file = _download->body(), version = _version] { return accept(file, version); });
        } else if (_download->isDone()) {
            finish({nullptr, _download->error()});
        }
        break;
    case Stage::Opening:
        if (_job->isDone())
            finish(_job->result());
        break;
    case Stage::Done: break;
    }
    // A request made in frame 10 reports done in frame 12 at the earliest, even if it failed in
    // its constructor.
    return _stage == Stage::Done && Time::frame() > _firstFrame + 1;
}

void BundleRequest::fetch() {
    constexpr std::string_view kFileScheme = "file://";
    if (!_url.starts_with(kFileScheme)) {
        _stage = Stage::Downloading;
        _download.emplace(_url);
        return;
    }
    _stage = Stage::Opening;
    _job.emplace([file = Path(_url.substr(kFileScheme.size())), version = _version]() -> Outcome {
        try {
            return accept(Files::readText(file), version);
        } catch (const std::filesystem::filesystem_error& failure) {
            return {nullptr, failure.code().message()};
        }
    });
}

// Static because it runs inside the job. A wrong hash gives a null bundle with no error text, and
// the cache is written only after the bytes have matched and opened.
BundleRequest::Outcome BundleRequest::accept(std::string_view file, const std::optional<Version>& version) {
    if (version && Hash128::of(file) != version->hash)
        return {};
    BundlePtr bundle = Bundle::open(file);
    if (bundle && version)
        BundleCache::write(version->bundle, version->hash, file);
    return {std::move(bundle), {}};
}

void BundleRequest::finish(Outcome outcome) {
    _outcome = std::move(outcome);
    // Failure counts as full progress too.
    _progress = 1;
    _stage = Stage::Done;
}

} // namespace Engine
