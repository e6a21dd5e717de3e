/*
 * Runs the bundle manager and a loader against a real HTTP server on loopback, with the cache in a
 * temporary data folder. startUp makes a new loader and reads the manifest, request starts a load,
 * and settle steps frames until nothing is loading; load does the last two together. What arrives
 * is gathered in words, while storedFiles and the host's takeRequests show what was kept and what
 * was fetched. The manager's state is static, so tests that provoke an error call ClearError
 * before they look for the next one.
 */
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/base_loader.h"
#include "tests/shell/asset_host.h"
#include "tests/support/sample_model.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using AssetBundles::BaseLoader;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;
using Manager = AssetBundles::AssetBundleManager;
namespace fs = std::filesystem;

BundleEntries word(const std::string& text) {
    return {{"Word.json", Json(text).dump()}};
}

class BundleThreads : public Testing::EngineTest {
protected:
    struct Loader : BaseLoader {
        void onStart() override {}
    };

    BundleThreads() {
        // This folder starts empty, so there is no packaged manifest unless a test puts one there.
        Resources::setFolder(packaged.path());
        host.publish("a", word("apple"));
        host.publish("b", word("berry"));
    }

    /// As a new run of the game on the same device.
    void startUp() {
        // The old loader goes with the world, but the data folder stays, so cached bundles carry
        // over.
        World::clear();
        words.clear();
        loader = create().add<Loader>();
        finish(loader->Initialize(host.url()));
    }

    // Returns while the load is still under way; the text is noted when it arrives, as long as
    // scope lives.
    void request(const std::string& bundle, bool unload = true, const std::string& asset = "Word") {
        const auto note = [this](int, const Json& text) { words.push_back(text); };
        loader->start(loader->LoadAsset<Json>(bundle, asset, 0, unload, {scope, note}));
    }
    void settle() {
        ASSERT_TRUE(stepUntil([&] { return !loader->isLoading(); }));
    }
    void load(const std::string& bundle, bool unload = true) {
        request(bundle, unload);
        settle();
    }

    // Gives 0 both for a bundle that is not loaded and for one without references.
    static int references(const std::string& bundle) {
        std::optional<std::string> error;
        const auto* loaded = Manager::GetLoadedAssetBundle(bundle, error);
        return loaded ? loaded->m_ReferencedCount : 0;
    }

    std::vector<Path> storedFiles() const {
        std::vector<Path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path())) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        return files;
    }

    Testing::AssetHost host;
    Testing::TempFolder packaged;
    Handle<BaseLoader> loader;
    std::vector<std::string> words;
    Lifetime scope;
};

TEST_F(BundleThreads, ALaterStartDownloadsOnlyTheManifestAndWhatChangedOrWasDamaged) {
    const auto run = [&] {
        startUp();
        // The spaces are trimmed, so this asks for bundle a. The load of b then waits for both.
        request(" a ");
        load("b");
        return host.takeRequests();
    };
    EXPECT_THAT(run(), ElementsAre("Android", "a", "b"));
    EXPECT_THAT(run(), ElementsAre("Android"));
    EXPECT_THAT(words, ElementsAre("apple", "berry"));

    host.publish("b", word("blueberry"));
    EXPECT_THAT(run(), ElementsAre("Android", "b"));
    EXPECT_THAT(words, ElementsAre("apple", "blueberry"));
    ASSERT_EQ(storedFiles().size(), 2U) << "the old version is gone";

    // The forged files are sound bundles, so just their hash gives them away, and both are fetched
    // again.
    for (const Path& file : storedFiles())
        Files::replace(file, packBundle(word("forged")));
    EXPECT_THAT(run(), ElementsAre("Android", "a", "b"));
    EXPECT_THAT(words, ElementsAre("apple", "blueberry"));
}

TEST_F(BundleThreads, ABadBundleIsARecordedErrorAndIsNotKept) {
    const std::string sound = packBundle(word(std::string(40, 'x') + "apple"));
    std::string flipped = sound;
    // Flips one bit 3 bytes past the end of the 9-character name, so the name itself stays intact.
    flipped[sound.find("Word.json") + 12] ^= 1;
    host.publishFile("empty", "");
    host.publishFile("cut", sound.substr(0, sound.size() / 2));
    host.publishFile("flipped", flipped);
    host.publishFile("swapped", sound);
    // Replaces the file behind the manifest's back: the bundle is whole, but it is not the one
    // that the hash was listed for.
    Files::replace(host.file("swapped"), packBundle(word("other")));
    host.publishFile("missing", sound);
    fs::remove(host.file("missing"));
    startUp();

    // The last three names are not in the manifest at all.
    for (const char* bundle : {"empty", "cut", "flipped", "swapped", "missing", "unlisted", "../a", ""}) {
        request(bundle);
        load("a"); // Queued behind the failure, so given up.
        EXPECT_TRUE(Manager::HasError()) << bundle;
        Manager::ClearError();
    }
    EXPECT_THAT(words, IsEmpty());
    EXPECT_THAT(storedFiles(), IsEmpty());

    // The same bytes as listed, so the bundle loads without a new start: an earlier failure must
    // not stick.
    Files::replace(host.file("missing"), sound);
    load("missing");
    EXPECT_EQ(words.size(), 1U);
}

TEST_F(BundleThreads, NoNameBecomesAPathOutsideTheCache) {
    // Two entries have names that lead out of the folder. The good one beside them still loads,
    // and a single file is stored.
    host.publish("a", {{"../../escape.json", "1"}, {"/tmp/escape.json", "1"}, {"Word.json", "\"apple\""}});
    startUp();
    load("a");
    EXPECT_THAT(words, ElementsAre("apple"));
    ASSERT_EQ(storedFiles().size(), 1U);
    EXPECT_EQ(storedFiles()[0].parent_path(), dataFolder / "bundles/a");

    const std::string hash(32, '0');
    // The hash is well formed, so in the cases that use it unchanged the name or the dependency is
    // at fault. In the third, "../../" and 26 digits make the usual 32 characters, so checking the
    // length alone would not catch it.
    for (const Json& bundles : {Json{{"../x", {{"hash", hash}}}}, Json{{"..", {{"hash", hash}}}},
                                Json{{"x", {{"hash", "../../" + hash.substr(6)}}}},
                                Json{{"x", {{"hash", hash}, {"dependencies", {"/etc/x"}}}}}})
        EXPECT_ANY_THROW(BundleManifest(Json{{"bundles", bundles}})) << bundles;
}

TEST_F(BundleThreads, ThePackagedManifestStandsInForTheHosts) {
    const std::string manifest = Files::readText(host.file("Android"));
    fs::remove(host.file("Android"));
    startUp();
    // Drops the error of the failed start, so that the check below sees the one from the load.
    Manager::ClearError();
    load("a");
    EXPECT_TRUE(Manager::HasError()) << "without any manifest a load fails instead of waiting";

    Files::replace(packaged / "AssetBundles/Android/Android", manifest);
    // One answer is no bundle at all; the other is a sound bundle whose manifest is a list instead
    // of an object.
    for (const std::string& broken :
         {std::string("<html>"), packBundle({{"AssetBundleManifest.json", "[]"}})}) {
        Files::replace(host.file("Android"), broken);
        startUp();
        // The failure is still recorded, although the packaged manifest takes over and a can be
        // loaded.
        EXPECT_TRUE(Manager::HasError());
        Manager::ClearError();
        load("a");
        EXPECT_THAT(words, ElementsAre("apple"));
    }
}

TEST_F(BundleThreads, ALoadDroppedByASceneChangeFreesTheQueue) {
    startUp();
    request("a");
    request("b", true, "NoSuchAsset");
    request("b");
    EXPECT_EQ(Manager::LoadingCnt(), 1) << "one at a time";
    // Gives up the load of a in flight, without a text or an error. The queue has to move on past
    // the asset that does not exist to the last request, which brings "berry".
    loader->ClearAssetBundles();
    settle();
    EXPECT_THAT(words, ElementsAre("berry"));
    EXPECT_FALSE(Manager::HasError());
}

TEST_F(BundleThreads, ABundleFromTheCacheIsSeenInFlight) {
    startUp();
    load("a");
    request("a");
    // Lets the background reading finish first, so that the one step after it meets a bundle that
    // is ready. Even then the load must still count as under way for that frame.
    Application::waitForErrands(std::chrono::seconds(10));
    step();
    EXPECT_EQ(Manager::LoadingCnt(), 1);
}

TEST_F(BundleThreads, TwoJobsKeepingOneBundleLeaveOneWholeVersion) {
    // Equal in length and large, to give the two writers time to overlap.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(200'000, 'b')};
    std::atomic<int> warnings = 0;
    // Called from both threads, so the counter is atomic. The sink refers to a local variable and
    // is taken out again before the test ends.
    Log::setSink([&](Log::Level level, std::string_view) { warnings += level != Log::Level::Info; });
    const auto keep = [](const std::string& file) {
        for (int round = 0; round < 20; ++round)
            BundleCache::write("a", Hash128::of(file), file);
    };
    // std::cref keeps the threads from copying the texts, which outlive both joins.
    std::jthread first(keep, std::cref(versions[0])), second(keep, std::cref(versions[1]));
    first.join();
    second.join();
    Log::setSink({});
    EXPECT_EQ(warnings, 0);
    // Exactly one version must be readable; which one depends on the writer that came last.
    EXPECT_NE(BundleCache::read("a", Hash128::of(versions[0])).has_value(),
              BundleCache::read("a", Hash128::of(versions[1])).has_value());
    EXPECT_EQ(storedFiles().size(), 1u);
}

TEST_F(BundleThreads, ReferencesAreCountedThroughDependencies) {
    host.publish("effects", word("sparkle"));
    host.publish("b", word("berry"), {"effects", "a"});
    // Now a and b depend on each other. The load must still end, with each bundle fetched once.
    host.publish("a", word("apple"), {"b"});
    startUp();

    load("a");
    EXPECT_THAT(host.takeRequests(), UnorderedElementsAre("Android", "a", "b", "effects"));
    // The load gave its references back, through the circle as well, while effects keeps one.
    EXPECT_EQ(references("a") + references("b"), 0);
    EXPECT_EQ(references("effects"), 1) << "preserved";

    // Without unloading, the loads keep their references: after three of them and the clearing, 2
    // remain.
    for (int i = 0; i < 3; ++i)
        load("a", false);
    loader->ClearAssetBundles();
    EXPECT_EQ(references("a"), 2);
}

TEST_F(BundleThreads, ADependencyThatFailedIsFetchedAgainByTheNextLoad) {
    host.publish("a", word("apple"), {"b"});
    fs::remove(host.file("b"));
    startUp();
    Manager::LoadAssetBundle("a");
    ASSERT_TRUE(stepUntil([] { return Manager::LoadingCnt() == 0; }));
    std::optional<std::string> error;
    // The bundle a itself is there, so the error is about its dependency and has to name b.
    EXPECT_TRUE(Manager::GetLoadedAssetBundle("a", error));
    EXPECT_THAT(error.value_or(""), testing::StartsWith("Failed downloading bundle b from " + host.url()));

    Manager::ClearError();
    // The same bytes as before, so the hash that the running manager knows still fits, and no new
    // start is needed.
    host.publish("b", word("berry"));
    load("a");
    EXPECT_THAT(words, ElementsAre("apple"));
}

TEST_F(BundleThreads, VariantsResolveToTheBestActiveOne) {
    host.publish("tree.summer", word("green"));
    host.publish("tree.winter", word("white"));
    startUp();
    // With no active variants set, a name without a variant still resolves to one that exists.
    EXPECT_EQ(Manager::RemapVariantName("tree"), "tree.summer");
    // The order is the preference: no autumn tree is published, so winter comes before summer,
    // even when summer is asked for by name.
    Manager::setActiveVariants({"autumn", "winter", "summer"});
    EXPECT_EQ(Manager::RemapVariantName("tree.summer"), "tree.winter");
    EXPECT_EQ(Manager::RemapVariantName("a"), "a");
}

TEST_F(BundleThreads, ProgressIsPaddedAndNeverFalls) {
    startUp();
    loader->ClearAssetBundles();
    EXPECT_EQ(Manager::LoadingProgress(), 0);
    Manager::setDummyTotal(5);
    load("a");
    load("b");
    // Two loads done out of the 5 announced give 0.4, although nothing else is waiting.
    EXPECT_FLOAT_EQ(Manager::LoadingProgress(), 0.4F);
    for (int i = 0; i < 4; ++i)
        load("a");
    // Four more loads raise both sides by 4: (2 + 4) / (5 + 4).
    EXPECT_FLOAT_EQ(Manager::LoadingProgress(), 6 / 9.F);
    Manager::setDummyTotal(100);
    // Counting against 100 would make the fraction smaller, so the value already reached is kept.
    EXPECT_FLOAT_EQ(Manager::LoadingProgress(), 6 / 9.F);
}

TEST_F(BundleThreads, SpritesComeFromTheBundlesSheetWithOneReference) {
    const std::string picture(asText(Bitmap(8, 4).encodePng()));
    host.publish("icons", {{"icons.png", picture}, {"icons.sprites.json", R"({"Corner": [4, 0, 4, 1]})"}});
    // The rectangle runs from 6 to 10 in a picture 8 wide, so the sprite with id 4 must not
    // arrive.
    host.publish("bad", {{"bad.png", picture}, {"bad.sprites.json", R"({"Corner": [6, 0, 4, 1]})"}});
    startUp();

    std::map<int, Rect> rects;
    const auto note = [&](int id, const SpritePtr& sprite) { rects[id] = sprite->rect; };
    // "Nothing" is skipped, so id 2 has no entry, and "icons" names the whole picture.
    finish(loader->LoadAsset<Sprite>("icons", {"Corner", "Nothing", "icons"}, std::vector{1, 2, 3}, false,
                                     {scope, note}));
    finish(loader->LoadAsset<Sprite>("bad", "Corner", 4, false, {scope, note}));
    // The sheet counts y from the other edge: in a height of 4, a strip 1 high at 0 becomes 4 - 0
    // - 1 = 3.
    EXPECT_EQ(rects, (std::map<int, Rect>{{1, {4, 3, 4, 1}}, {3, {0, 0, 8, 4}}}));
    EXPECT_EQ(references("icons"), 1);
}

TEST_F(BundleThreads, ModelsAreBuiltOnlyForAnOwnerThatIsStillThere) {
    const std::string glb(asText(Testing::SampleModel().glb()));
    host.publish("a", {{"Thing.glb", glb}, {"Yard.scene.glb", glb}});
    // The bundle is sound but the model in it is cut in half, so the failure comes when the model
    // is read.
    host.publish("b", {{"Thing.glb", glb.substr(0, glb.size() / 2)}});
    startUp();

    std::vector<int> built;
    const auto note = [&](int no, SceneObject&) { built.push_back(no); };
    SceneObject& owner = create();
    loader->start(loader->LoadAsset<Model>("a", "Thing", 0, true, {owner, note}));
    // The owner goes while its load is under way: the load still finishes, but builds nothing.
    owner.destroyNow();
    settle();
    EXPECT_FALSE(World::find("Thing(Clone)"));

    finish(
        loader->LoadAssetBulk<Model>({"b", "a"}, {"Thing", "Thing"}, std::vector{1, 2}, true, {scope, note}));
    EXPECT_THAT(built, ElementsAre(2));
    // The broken model must give its reference back too.
    EXPECT_EQ(references("a") + references("b"), 0);

    finish(loader->LoadLevel("a", "Yard", false));
    EXPECT_THAT(World::loadedScenes(), ElementsAre("Yard"));
    // The loader has to survive the change to the new scene.
    EXPECT_TRUE(loader);
}

TEST(BundleFiles, ABundleThatCannotBePackedSaysWhy) {
    EXPECT_THROW(packBundle({}), std::invalid_argument);
    try {
        // The second name is not valid UTF-8. The message must give both the entry and the reason.
        packBundle({{"Word.json", "[]"}, {"\xff\xfe.json", "[]"}});
        ADD_FAILURE() << "a name that is not UTF-8 was packed";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), testing::AllOf(testing::HasSubstr("adding '\xff\xfe.json'"),
                                                   testing::HasSubstr("Invalid argument")));
    }
}

} // namespace
