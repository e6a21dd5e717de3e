/*
 * Feeds manifest documents to the bundle loader and checks the names and hashes that come out. The
 * text is wrapped in a bundle of one entry and loaded as a manifest, then parsed again as plain
 * JSON, so that what it lists can be compared with what was loaded. A broken promise throws from
 * require().
 */
#include "engine/assets/bundle.h"
#include "tests/fuzz/target.h"

namespace Fuzz {
namespace {

using namespace Engine;

/// The input is the manifest's document; the archive around it is the bundle target's.
class Manifest : public Target {
    std::vector<std::string> seeds() override {
        const std::string hash = R"("hash":"9f86d081884c7d659a2feaa0c55ad015")";
        // In the second seed a and b.x need each other and c is listed nowhere, so the search
        // starts with a cycle and a gap.
        return {unpackBundle(builtBundles().at("Android")).value().begin()->second,
                R"({"bundles":{"a":{)" + hash + R"(,"dependencies":["b.x"]},"b.x":{)" + hash +
                    R"(,"dependencies":["a","c"]}}})"};
    }

    bool accepts(std::string_view input) override {
        const AssetFamily family = Bundle({{"M.json", std::string(input)}}).load("M", AssetType::Manifest);
        if (family.empty())
            return false;
        const auto manifest = family.front().as<BundleManifest>();
        const Json listed = parseJson(input).value().at("bundles");
        for (const auto& [name, listing] : listed.items()) {
            require(manifest->hashOf(name) && isPlainName(name),
                    "a listed bundle has a hash and a safe name");
            // With the seed's cycle, the walk from a comes back to a by way of b.x, and a must not
            // be named as its own dependency.
            for (const std::string& dependency : manifest->allDependencies(name))
                require(dependency != name && isPlainName(dependency), "a dependency is another safe name");
        }
        return true;
    }

    std::string mutate(std::string input, Mutator& mutator) override { return mutator.json(input); }

    /// A bundle's name becomes one step of a path and of an address.
    static bool isPlainName(const std::string& name) {
        // The length of 7 is passed because the set ends in a zero byte, at which a plain C string
        // would stop.
        return !name.empty() && name[0] != '.' && name.find_first_of("/\\?#% \0", 0, 7) == name.npos;
    }
};

} // namespace

TargetPtr manifestTarget() {
    return std::make_unique<Manifest>();
}

} // namespace Fuzz
