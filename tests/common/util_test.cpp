/*
 * Checks the shared helpers: seeded random numbers, text and CSV forms, list and byte access,
 * picture and file readers, the location probe and the device queries. Helpers that take a Reply
 * are routines, so a test runs them with finish first and reads the Reply afterwards; a file
 * reader that fails leaves it empty. The plain helpers answer bad input with a fallback value, an
 * empty optional or an exception. SlowLocation gives the probe a source with a chosen delay and
 * outcome.
 */
#include "common/utils/util.h"

#include "common/utils/device_util.h"
#include "common/utils/value_extensions.h"
#include "device/services.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Kavo::Common::Utils;
using testing::ElementsAre;

namespace {

using UtilTest = Testing::EngineTest;
using Texts = std::vector<std::string>;

TEST_F(UtilTest, TheGeneratorsShareOneState) {
    IntRandom::setSeed(70000);
    EXPECT_EQ(IntRandom::seed(), 368);
    IntRandom::setSeed(1);
    // Both ends of the range count, so 10 to 109 spans 100 values and the draw gives 10 + 79 = 89.
    // The next draw continues from 13979, so an extra draw in between would change it. A range
    // whose upper end lies below its lower one yields the lower.
    EXPECT_EQ(IntRandom::Range(10, 109), 89); // 13979 % 100
    EXPECT_EQ(IntRandom::Next(0), static_cast<int>(13979U * 123456789U + 13971U));
    EXPECT_EQ(IntRandom::Range(5, 2), 5);

    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    // A count of 6 mixes the first six entries and leaves 7 and 8 in place; a count beyond the
    // eight entries throws.
    const std::vector shuffled = Util::ShuffleArray(ordered, 6);
    EXPECT_NE(shuffled, ordered);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    EXPECT_THAT(std::span(shuffled).last(2), ElementsAre(7, 8));
    EXPECT_THROW(Util::ShuffleArray(ordered, 9), std::out_of_range);
}

TEST_F(UtilTest, ReadsAndWritesTextForms) {
    EXPECT_EQ(Util::ListToTsv({" a", "b ", "c"}), "a\tb\tc");
    EXPECT_EQ(Util::ListToTsv({}), std::nullopt);
    EXPECT_EQ(Util::TsvToList(" x\t\t y "), (Texts{"x", "y"}));
    EXPECT_EQ(Util::TsvToList("  "), std::nullopt);
    // Unlike the TSV helpers, the CSV parser keeps blanks and the carriage return in a field. The
    // 1 skips the heading line, and the closing line break adds no empty row.
    EXPECT_THAT(ExtensionString::ParseCSV("h\n1, 2\r\n", 1), ElementsAre(Texts{"1", " 2\r"}));
    EXPECT_THAT(ExtensionString::ParseCSV("", 0), ElementsAre());
    EXPECT_EQ(Util::Get_HMAC_Hash({}), "d41d8cd98f00b204e9800998ecf8427e");

    // Outer blanks and a single sign are accepted, but the whole text must be an integer that
    // fits: 2147483648 is one above the int maximum, so the fallback 7 comes back.
    for (const auto& [text, value] : std::map<std::string, int>{
             {" +12 ", 12}, {"-3", -3}, {"12x", 7}, {"", 7}, {"+-1", 7}, {"1.5", 7}, {"2147483648", 7}})
        EXPECT_EQ(ExtensionString::ToInt(text, 7), value) << text;
    EXPECT_EQ(ExtensionString::ToFloat("-1.5e2"), -150);
}

TEST_F(UtilTest, ListsAndBytesStayInBounds) {
    std::vector list{1, 2, 3};
    EXPECT_EQ(ExtensionList::Extract(list, 5), 0);
    EXPECT_EQ(ExtensionList::GetValue(list, -1), 0);
    EXPECT_EQ(ExtensionList::Shift(list), 1);
    ExtensionList::Unshift(list, 9);
    EXPECT_THAT(list, ElementsAre(9, 2, 3));

    Bytes bytes(6, 7);
    // The number takes four bytes, lowest first, at offsets 2 to 5. From offset 3 it would need a
    // seventh byte, so that call throws before it changes anything.
    ExtensionNumberValue::ToBytes(1, bytes, 2);
    EXPECT_THROW(ExtensionNumberValue::ToBytes(2, bytes, 3), std::invalid_argument);
    EXPECT_THAT(bytes, ElementsAre(7, 7, 1, 0, 0, 0));

    const Json object{{"name", "ポム"}, {"list", {1, 2.5}}};
    EXPECT_EQ(Util::DeserializeFromBytes(Util::SerializeToBytes(object)), object);
}

TEST_F(UtilTest, ReadsPicturesAndRefusesDamagedOrAbsurdOnes) {
    const Bitmap picture(3, 2, {1, 2, 3, 255});
    const Bytes png = picture.encodePng();
    // The folder name holds characters with a special meaning in URLs, so a reader that built an
    // address from the path without escaping it would miss the file.
    const Path file = dataFolder / "odd 100% #1?" / "写真.png";
    Files::replace(file, png);
    EXPECT_EQ(Util::ReadPng(file)->bitmap(), picture);
    const Reply<SpritePtr> sprite;
    finish(Util::ReadPngEnum(file, sprite));
    ASSERT_TRUE(sprite);
    EXPECT_EQ((*sprite)->rect, (Rect{0, 0, 3, 2}));

    Bytes absurd = png;
    // Bytes 16 to 23 of a PNG are its width and height, so each becomes 0x7F7F7F7F, over two
    // billion pixels.
    std::fill(&absurd[16], &absurd[24], 0x7F);
    for (const Bytes& damaged : {absurd, Bytes(png.begin(), png.begin() + 20), Bytes{}}) {
        Files::replace(file, damaged);
        EXPECT_THROW(Util::ReadPng(file), std::runtime_error);
        const Reply<SpritePtr> none;
        finish(Util::ReadPngEnum(file, none));
        EXPECT_FALSE(none);
    }
}

TEST_F(UtilTest, ATemporaryFileCanBeReadBack) {
    // The helper returns a file URL while the reader takes a plain path. The size of the literal
    // counts its terminator, hence the - 1 to cut seven characters.
    const std::string path = Util::MakeTempFile("hello", "note.txt").substr(std::size("file://") - 1);
    const Reply<Bytes> bytes, none;
    finish(Util::ReadBytesEnum(path, bytes));
    EXPECT_EQ(asText(*bytes), "hello\n");
    finish(Util::ReadBytesEnum(path + ".missing", none));
    EXPECT_FALSE(none);
}

/// Settles on `outcome` so many seconds after its start.
struct SlowLocation : Device::Location {
    SlowLocation(double seconds, Status outcome) : readyAt(Time::now() + seconds), outcome(outcome) {}

    bool isEnabledByUser() const override { return true; }
    // Only the status holds the fix back; lastFix would answer from the start.
    Status status() const override { return Time::now() < readyAt ? Status::Initializing : outcome; }
    Fix lastFix() const override { return {35, 139}; }

    double readyAt;
    Status outcome;
};

TEST_F(UtilTest, TheLocationProbeWaitsAtMostTwentySeconds) {
    using Status = Device::Location::Status;
    const auto probe = [&](std::unique_ptr<Device::Location> location) {
        Device::services().location = std::move(location);
        const Reply<bool, float, float> fix;
        finish(Util::DetectGps(fix));
        return fix.values();
    };
    const std::tuple none(false, 0.F, 0.F);
    EXPECT_EQ(probe(std::make_unique<Device::Location>()), none);
    EXPECT_EQ(probe(std::make_unique<SlowLocation>(18, Status::Running)), std::tuple(true, 35.F, 139.F));
    EXPECT_EQ(probe(std::make_unique<SlowLocation>(22, Status::Running)), none);
    EXPECT_EQ(probe(std::make_unique<SlowLocation>(2, Status::Failed)), none);
}

TEST_F(UtilTest, AndroidAnswersAsADeviceWithoutRadios) {
    EXPECT_EQ(DeviceUtil::GetPlatformLetter(), "a");
    EXPECT_EQ(DeviceUtil::GetWifiAddress(), "02:00:00:00:00:00");
    EXPECT_EQ(DeviceUtil::GetBluetoothAddress(), "02:00:00:00:00:00");
    EXPECT_FALSE(DeviceUtil::HasSystemFeature(Feature::FEATURE_BLUETOOTH_LE));
    EXPECT_FALSE(DeviceUtil::IsMultipleAdvertisementSupported());
    EXPECT_THROW(FeatureExt::Name(Feature{4}), std::out_of_range);
}

} // namespace
