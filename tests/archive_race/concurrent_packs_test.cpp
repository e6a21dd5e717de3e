#include "engine/assets/bundle_archive.h"
#include "tests/archive_race/slow_first_open.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>
#include <vector>

using testing::Each;
using testing::IsEmpty;

// The first packs of a process run side by side, as the content build's do. The first of them stops halfway
// through the archive library's setup, and the others come in while it is half done.
TEST(BundleArchive, TheFirstPacksOfAProcessMayRunSideBySide) {
    constexpr int kPacks = 8;
    const Engine::BundleEntries entries{{"a.txt", "alpha"}};
    std::vector<std::string> packed(kPacks), failures(kPacks);
    std::vector<std::jthread> packers;
    const auto pack = [&](int i) {
        try {
            packed[i] = Engine::packBundle(entries);
        } catch (const std::exception& error) {
            failures[i] = error.what();
        }
    };
    packers.emplace_back(pack, 0);
    ASSERT_TRUE(ArchiveRace::awaitFirstOpen());
    for (int i = 1; i < kPacks; ++i)
        packers.emplace_back(pack, i);
    packers.clear();

    EXPECT_THAT(failures, Each(IsEmpty()));
    EXPECT_TRUE(std::ranges::all_of(packed, [&](const std::string& bytes) { return bytes == packed[0]; }));
    EXPECT_EQ(Engine::unpackBundle(packed[0]), entries);
}
