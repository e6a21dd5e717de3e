/*
 * Turns the catalogue into bundles, model files, icon sheets and movies under the output folder.
 * Models are built in parallel and waited for where their result is needed, while pictures are
 * drawn one after another in a single studio. Icons go into sheets, sheets and models into
 * bundles, and only then are the bundles packed and listed in a manifest. Pictures and movies keep
 * a hash of what they were made from, so an unchanged one is not drawn again.
 */
#include "tools/content/build.h"

#include "engine/assets/bundle_archive.h"
#include "engine/assets/hash128.h"
#include "engine/core/files.h"
#include "tools/content/files.h"
#include "tools/content/studio.h"
#include "tools/movie/encoder.h"

#include <future>

#include <fmt/format.h>

namespace Content {
namespace {

namespace fs = std::filesystem;
using Engine::Bitmap;

constexpr int kIconSide = 256;
constexpr int kIconsPerRow = 6;
constexpr float kIconDetail = 5;
constexpr float kBuiltInDetail = 1.3f;
constexpr glm::ivec2 kMovieSize(450, 800);
constexpr int kMovieRate = 24;
constexpr float kMovieSpan = 16;

std::string hashOf(std::string_view bytes) {
    return Engine::Hash128::of(bytes).text();
}

std::string png(const Bitmap& picture) {
    return std::string(Engine::asText(picture.encodePng()));
}

class Build {
public:
    Build(const Sources& sources, fs::path out)
        : _sources(sources), _catalogue(sources.catalogue), _out(std::move(out)) {}

    // All models are started before the first is waited for, so that they build side by side. The
    // sheets have to be added before `writeBundles`, since they are entries of the bundles.
    void run() {
        for (const auto& [name, asset] : _catalogue.assets)
            startModel(name, asset, 1);
        for (const std::string& name : _catalogue.builtIn)
            startModel(name, {.where = "outputs.json"}, kBuiltInDetail);
        for (const Json& movie : _catalogue.movies)
            startModel(movie.at("model"), {.where = "outputs.json"}, kBuiltInDetail);

        std::map<std::string, Engine::BundleEntries> bundles;
        bundles["datamst"]["DataMst.json"] = _catalogue.tables.dump();
        for (const auto& [name, asset] : _catalogue.assets)
            bundles[asset.bundle][name + ".glb"] = made(name).glb;
        for (const std::string& name : _catalogue.builtIn)
            updateFile(_out / "resources/models" / (name + ".glb"), made(name).glb);

        std::map<std::string, std::vector<Icon>> sheets;
        for (const Icon& icon : _catalogue.icons)
            sheets[icon.bundle].push_back(icon);
        // A bundle that holds nothing but icons comes into being here, through `bundles[bundle]`.
        for (const auto& [bundle, icons] : sheets)
            addSheet(bundle, icons, bundles[bundle]);
        writeBundles(bundles);

        for (const auto& [name, movie] : _catalogue.movies.items())
            film(_out / "resources/movies" / (name + ".mp4"), movie);
    }

private:
    struct Made {
        Model model;
        std::string glb;
    };

    void startModel(const std::string& name, const Asset& asset, float detail) {
        // The task copies `name` and `asset`, because callers pass temporaries that are gone
        // before it ends. Starting a name again replaces the earlier result, after waiting for it,
        // so the detail given last is the one that counts.
        _made[name] = std::async(std::launch::async, [this, name, asset, detail] {
            Model model = _sources.checkedModel(name, asset, detail);
            std::string glb = writeGlb(model);
            return Made{std::move(model), std::move(glb)};
        });
    }

    // Waits for the model, and throws here what its task threw. The reference holds as long as
    // `_made` keeps the entry.
    const Made& made(const std::string& name) const { return _made.at(name).get(); }

    /// Calls `make` unless `file` was last made from the same `ingredients`.
    void remake(const fs::path& file, std::string_view ingredients, const std::function<void()>& make) const {
        // Records are kept by file name without its folder, so that name has to be unique among
        // icons, sheets and movies.
        const fs::path record = _out / "content/made" / (file.filename().string() + ".hash");
        const std::string hash = hashOf(ingredients);
        if (fs::exists(file) && fs::exists(record) && Engine::Files::readText(record) == hash)
            return;
        // The old record goes first and the new one comes last: if `make` throws, no record is
        // left and the next build tries again.
        fs::remove(record);
        fs::create_directories(file.parent_path());
        make();
        updateFile(record, hash);
    }

    // The studio is set up at the first picture that is needed, so a build without changes never
    // makes one.
    Studio& studio() { return _studio ? *_studio : _studio.emplace(); }

    /// Returns the icon's PNG file.
    std::string drawIcon(const Icon& icon) {
        const auto& [model, glb] = made(icon.model);
        const std::optional<IconView> view = model.icon;
        if (!view)
            throw SourceError(icon.where, fmt::format("the model '{}' has no icon", icon.model));
        const fs::path file = _out / "resources/icons" / fmt::format("{}.png", icon.id);
        // The model is shown turned about the y axis, so the point to look at must turn with it:
        // at 90 degrees, (1, 0, 0) becomes (0, 0, -1).
        const glm::vec3 centre = glm::angleAxis(glm::radians(view->turn), glm::vec3(0, 1, 0)) * view->centre;
        // The GLB already built stands for the model's shape, and the finer model is built only if
        // the icon must be drawn. It is shot at twice the size and scaled down, which smooths its
        // edges.
        remake(file, glb + Json{centre.x, centre.y, centre.z, view->span, view->turn}.dump(), [&] {
            studio().show(buildModel(_sources.cookbook, {}, icon.model, kIconDetail), view->turn, true);
            const Bitmap large = studio().shoot(centre, view->span, glm::ivec2(2 * kIconSide));
            updateFile(file, png(large.scaled(kIconSide, kIconSide)));
        });
        return Engine::Files::readText(file);
    }

    void addSheet(const std::string& bundle, const std::vector<Icon>& icons, Engine::BundleEntries& entries) {
        const int count = int(icons.size());
        // Places run left to right, then down: icon 7 is in column 1 of row 1, at (256, 256).
        const auto corner = [](int i) { return glm::ivec2(i % kIconsPerRow, i / kIconsPerRow) * kIconSide; };
        std::vector<std::string> pictures;
        Json sprites;
        for (int i = 0; i < count; ++i) {
            pictures.push_back(drawIcon(icons[i]));
            // `sprites` is null until the first icon is stored, and `contains` is false for null.
            if (sprites.contains(icons[i].name))
                throw SourceError(icons[i].where,
                                  fmt::format("the sheet already has an icon '{}'", icons[i].name));
            sprites[icons[i].name] = {corner(i).x, corner(i).y, kIconSide, kIconSide};
        }
        const fs::path file = _out / "content/sheets" / (bundle + ".png");
        // The pictures are joined in sheet order, so a changed icon and a changed order both lead
        // to a new sheet.
        remake(file, fmt::to_string(fmt::join(pictures, "")), [&] {
            // Eight icons need six columns and two rows, 1536 by 512 pixels. There is at least one
            // icon, since a group exists only through its icons.
            Bitmap sheet(std::min(count, kIconsPerRow) * kIconSide, corner(count - 1).y + kIconSide);
            for (int i = 0; i < count; ++i)
                sheet.paste(Bitmap::decode(Engine::asBytes(pictures[i])).value(), corner(i).x, corner(i).y);
            updateFile(file, png(sheet));
        });
        entries[bundle + ".png"] = Engine::Files::readText(file);
        entries[bundle + ".sprites.json"] = sprites.dump();
    }

    void writeBundles(const std::map<std::string, Engine::BundleEntries>& bundles) const {
        const fs::path host = _out / "assets/Android";
        fs::create_directories(host);
        std::map<std::string, std::future<std::string>> packed;
        // The tasks only refer to the entries, which belong to the caller and outlive `packed`.
        for (const auto& [name, entries] : bundles)
            packed[name] = std::async(std::launch::async, Engine::packBundle, std::cref(entries));
        // Results are taken in order of name, whichever is ready first, so the same bundles always
        // give the same manifest.
        Json listed;
        for (auto& [name, packing] : packed) {
            const std::string bytes = packing.get();
            updateFile(host / name, bytes);
            listed[name] = {{"hash", hashOf(bytes)}, {"dependencies", Json::array()}};
        }
        const std::string manifest =
            Engine::packBundle({{"AssetBundleManifest.json", Json{{"bundles", listed}}.dump()}});
        // The manifest is written both beside the bundles and among the resources, with the same
        // bytes.
        updateFile(host / "Android", manifest);
        updateFile(_out / "resources/AssetBundles/Android/Android", manifest);
        // Bundles that the catalogue no longer names are deleted. The list is complete before the
        // first removal, so deleting does not disturb the walk through the folder.
        for (const fs::path& file : filesBelow(host))
            if (file.filename() != "Android" && !bundles.contains(file.filename()))
                fs::remove(file);
    }

    /// A movie is its model's state "Play", seen by a camera that stands still.
    void film(const fs::path& file, const Json& movie) {
        const Made& set = made(movie.at("model"));
        const State* play = set.model.state("Play");
        if (!play)
            throw SourceError("outputs.json",
                              fmt::format("the model {} has no state 'Play'", movie["model"].dump()));
        const fs::path music = _out / "resources" / (movie.at("music").get<std::string>() + ".wav");
        // A change in the model or in the music makes the movie anew.
        remake(file, set.glb + Engine::Files::readText(music), [&] {
            Movie::Encoder encoder(file, kMovieSize.x, kMovieSize.y, kMovieRate, Sound::readWav(music));
            studio().show(set.model);
            // Part of a frame at the end is dropped: 2.53 seconds at 24 frames a second give 60.
            // Each picture is taken before the clock moves on, so the first shows the start.
            for (int frame = 0; frame < int(play->seconds * kMovieRate); ++frame) {
                const Bitmap picture = studio().shoot({0, 0, 0}, kMovieSpan, kMovieSize, Studio::kCream);
                encoder.addFrame({&picture.pixels()[0].r, picture.pixels().size_bytes()});
                studio().advance(1.f / kMovieRate);
            }
            // The encoder finishes inside `make`, so the record is written only for a complete
            // movie.
            encoder.finish();
        });
    }

    const Sources& _sources;
    const Catalogue& _catalogue;
    fs::path _out;
    std::optional<Studio> _studio;
    // Declared last, so it is destroyed first: its futures wait for tasks still running, which use
    // the members above.
    std::map<std::string, std::shared_future<Made>> _made;
};

} // namespace

void buildWorld(const Sources& sources, const fs::path& out) {
    Build(sources, out).run();
}

} // namespace Content
