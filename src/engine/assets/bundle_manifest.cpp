/*
 * Checks a manifest's JSON once, on construction, and answers later lookups from what it stored,
 * so an existing object holds only well-formed names and hashes.
 */
#include "engine/assets/bundle_manifest.h"

#include "engine/assets/bundle_archive.h"

namespace Engine {

BundleManifest::BundleManifest(const Json& document) {
    for (const auto& [name, listing] : document.at("bundles").items()) {
        const auto hash = Hash128::parse(listing.at("hash").get<std::string>());
        auto dependencies = listing.value("dependencies", std::vector<std::string>());
        if (!hash || !isBundleName(name) || !std::ranges::all_of(dependencies, isBundleName))
            throw std::runtime_error("a bundle is listed with a bad name or hash");
        _bundles[name] = {*hash, std::move(dependencies)};
        if (name.find('.') != std::string::npos)
            _withVariant.push_back(name);
    }
}

std::optional<Hash128> BundleManifest::hashOf(const std::string& bundle) const {
    const auto found = _bundles.find(bundle);
    return found != _bundles.end() ? std::optional(found->second.hash) : std::nullopt;
}

std::vector<std::string> BundleManifest::allDependencies(const std::string& bundle) const {
    std::vector<std::string> reached{bundle};
    // `reached` is both the result and the queue, walked by index because `push_back` may move its
    // elements. If a needs b and c, b needs d, and d needs a, it grows to a, b, c, d and the cycle
    // ends there.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto found = _bundles.find(reached[next]);
        // An unlisted dependency stays in the result, though `hashOf` has no hash for it.
        if (found == _bundles.end())
            continue;
        for (const std::string& dependency : found->second.dependencies) {
            if (std::ranges::find(reached, dependency) == reached.end())
                reached.push_back(dependency);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

} // namespace Engine
