#include "engine/assets/bundle.h"
#include "data/master/master_data.h"
#include "tests/fuzz/target.h"
#include "tests/support/sample_model.h"

namespace Fuzz {
namespace {

using namespace Engine;

/// Larger seeds only slow the search down; the model target takes the large models.
constexpr std::size_t kLargestSeed = 10'000;

void takeMasterTables(const Json& document) {
    std::optional<DataMst> tables;
    try {
        tables = DataMst::fromJson(document);
    } catch (const std::runtime_error&) {
        return; // The promised way to refuse them.
    }
    Kavo::Pomu::App::MasterData::Init(*tables);
}

/// The input is a bundle file, of which every entry is loaded as every kind of asset.
class BundleFile : public Target {
    std::vector<std::string> seeds() override {
        const Bytes sheet = Bitmap::fromRgba(4, 2, Bytes(32, 200)).encodePng();
        std::vector<std::string> files{
            packBundle({{"icons.png", std::string(asText(sheet))},
                        {"icons.sprites.json", R"({"A": [0, 0, 2, 2], "B": [2, 0, 2, 2]})"}}),
            packBundle({{"Room.scene.glb", std::string(asText(Testing::SampleModel().glb()))}})};
        for (const auto& [name, file] : builtBundles())
            if (file.size() <= kLargestSeed || name == "datamst")
                files.push_back(file);
        return files;
    }

    bool accepts(std::string_view input) override {
        const std::optional<BundleEntries> entries = unpackBundle(input);
        if (!entries)
            return false;
        const Bundle bundle(*entries);
        bool loaded = false;
        for (const auto& [entry, bytes] : *entries) {
            using enum AssetType;
            for (const AssetType type : {Model, Sprite, Document, Manifest, Scene}) {
                for (const Asset& asset : bundle.load(entry.substr(0, entry.find('.')), type)) {
                    loaded = true;
                    if (const auto document = asset.as<Json>())
                        takeMasterTables(*document);
                }
            }
        }
        return loaded;
    }

    /// Mostly repacks, because an entry's checksum stops any change to the bare file.
    std::string mutate(std::string input, Mutator& mutator) override {
        std::optional<BundleEntries> entries = unpackBundle(input);
        if (!entries || entries->empty() || mutator.oneIn(3))
            return mutator.bytes(input);
        auto& [name, bytes] = *std::next(entries->begin(), static_cast<int>(mutator.below(entries->size())));
        bytes = name.ends_with(".glb") ? mutator.glb(bytes) : mutator.json(bytes);
        try {
            return packBundle(*entries);
        } catch (const std::runtime_error&) {
            return mutator.bytes(input); // Not every name that can be read can be written.
        }
    }
};

} // namespace

TargetPtr bundleTarget() {
    return std::make_unique<BundleFile>();
}

} // namespace Fuzz
