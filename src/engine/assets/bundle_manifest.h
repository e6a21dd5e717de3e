#pragma once

#include "engine/assets/hash128.h"
#include "engine/core/json.h"

#include <map>
#include <vector>

namespace Engine {

/// The list of an asset host's bundles (docs/bundle-format.md).
class BundleManifest {
public:
    /// Throws for a malformed document, a malformed hash, or a name that is no bundle name.
    explicit BundleManifest(const Json& document);

    /// None for a bundle that is not listed.
    std::optional<Hash128> hashOf(const std::string& bundle) const;
    /// To all levels, nearest first; each once, and never the bundle itself.
    std::vector<std::string> allDependencies(const std::string& bundle) const;
    /// The names with a full stop in them, in the manifest's order.
    const std::vector<std::string>& bundlesWithVariant() const { return _withVariant; }

private:
    struct Listing {
        Hash128 hash;
        std::vector<std::string> dependencies;
    };

    std::map<std::string, Listing> _bundles;
    std::vector<std::string> _withVariant;
};

} // namespace Engine
