#include "engine/core/text.h"
#include "engine/ui/curtain.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "tests/support/drawing_test.h"
#include "tests/support/ui_builders.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

std::vector<std::string> linesOf(const std::string& text, Vec2 room, const TextStyle& style = {.size = 20}) {
    TextBlock block;
    block.setText(text);
    block.fit(style, room);
    std::vector<std::string> lines;
    for (const Paragraph::Line& line : block.paragraph().lines) {
        EXPECT_LE(line.width * block.fontSize(), room.x + 0.1F) << text;
        lines.push_back(encodeUtf8(line.characters));
    }
    return lines;
}

/// The screen rectangle (y up) around the pixels in which `channel` is strong.
Rect inkOf(const Bitmap& screen, std::uint8_t Pixel::*channel) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.at(x, y).*channel > 127) {
                low = glm::min(low, Vec2(x, screen.height() - y - 1));
                high = glm::max(high, Vec2(x + 1, screen.height() - y));
            }
        }
    }
    return Rect::between(low, high);
}

TEST(UiText, BreaksEnglishAndJapaneseWhereAReaderExpects) {
    EXPECT_THAT(linesOf("A full bowl\r\n\nbrings <b>friends", {125, 900}),
                ElementsAre("A full bowl", "", "brings", "<b>friends"));
    EXPECT_THAT(linesOf("ごはんです。「ぽむ」", {100, 900}), ElementsAre("ごはんで", "す。「ぽ", "む」"));
    EXPECT_THAT(linesOf("おともだ「ち」", {100, 900}), ElementsAre("おともだ", "「ち」"));
    EXPECT_EQ(linesOf("WWWWWWWW", {100, 900}).size(), 2);
}

TEST(UiText, ShrinksBeforeItCuts) {
    const TextStyle shrinking{.size = 20, .minSize = 14};
    EXPECT_THAT(linesOf("ぽむぽむぽむ", {100, 24}, shrinking), ElementsAre("ぽむぽむぽむ"));
    EXPECT_THAT(linesOf("ぽむぽむぽむぽむ", {100, 24}, shrinking), ElementsAre("ぽむぽむぽむ…"));
    EXPECT_THAT(linesOf("Trampoline", {100, 200}, shrinking), ElementsAre("Trampoline"));
    EXPECT_THAT(linesOf("あいうえおかきくけこさ", {100, 50}), ElementsAre("あいうえお", "かきくけ…"));
}

/// `head`, then `unit` until the text is `bytes` long.
std::string repeated(const std::string& unit, size_t bytes, std::string head = "") {
    while (head.size() < bytes)
        head += unit;
    return head;
}

/// How many characters the text code reads while it does `work`.
size_t charactersReadBy(const auto& work) {
    const size_t before = charactersRead;
    work();
    return charactersRead - before;
}

// A name is as long as the server lets it be. It is read only as far as its box shows, so it is cut as a
// shorter one is and costs what that does to fit. A line that does not wrap is read to its end once, to find
// where that is, and so is a run of spaces; a line of right-to-left letters is seen in an order that depends
// on all of it, and is read whole a few times. None of them is read again at each size that is tried.
// The counts are of characters read, which are the same on any machine, however busy.
TEST(UiText, AVeryLongTextIsCutAsAShorterOneIsAndReadOnlyAsFarAsItShows) {
    struct Fitted {
        std::vector<std::string> lines;
        size_t read;
    };
    const auto fitted = [&](const std::string& text, Vec2 room, const TextStyle& style) {
        TextBlock block;
        block.setText(text);
        Fitted result{{}, charactersReadBy([&] { block.fit(style, room); })};
        for (const Paragraph::Line& line : block.paragraph().lines)
            result.lines.push_back(encodeUtf8(line.characters));
        return result;
    };
    constexpr size_t kLong = 1'000'000, kShort = 2'000;
    const auto longAndShort = [](const std::string& unit, const std::string& head = "") {
        return std::pair{repeated(unit, kLong, head), repeated(unit, kShort, head)};
    };
    const auto marks = [](size_t count) { return repeated("\u0301", 2 * count); };
    const auto marked = [&](size_t count) {
        std::string name;
        for (const char letter : std::string_view("Lopple"))
            name += letter + marks(count);
        return name;
    };
    const TextStyle shrinking{.size = 20, .minSize = 13};
    const TextStyle oneLine{.size = 20, .minSize = 13, .wraps = false};
    const struct {
        const char* what;
        std::pair<std::string, std::string> longerAndShorter;
        Vec2 room;
        TextStyle style;
        size_t readings = 0; ///< How often the longer text may be read whole.
    } cases[] = {
        {"a name on one line", longAndShort("Lopple"), {200, 30}, oneLine, 1},
        {"a name that may wrap, in a box of one line", longAndShort("Lopple"), {200, 30}, shrinking, 1},
        {"words over lines", longAndShort("Bun and Lopple "), {200, 100}, shrinking},
        {"kana over lines", longAndShort("ぽむ、"), {200, 100}, shrinking},
        {"one word over lines", longAndShort("W"), {200, 100}, shrinking},
        {"a long run of spaces", longAndShort(" ", "Bun"), {200, 100}, shrinking, 1},
        {"lines of their own", longAndShort("Bun\n"), {200, 100}, oneLine},
        {"right to left", longAndShort("\u05E9\u05DC\u05D5\u05DD "), {200, 30}, oneLine, 8},
        {"a letter and a million marks",
         {"a" + marks(999'999), "a" + marks(kMostWithoutWidth)},
         {200, 100},
         shrinking},
        {"a name whose letters carry 100 marks each",
         {marked(100), marked(kMostWithoutWidth)},
         {200, 30},
         oneLine},
    };
    for (const auto& [what, texts, room, style, readings] : cases) {
        const Fitted longer = fitted(texts.first, room, style);
        const Fitted shorter = fitted(texts.second, room, style);
        EXPECT_TRUE(longer.lines == shorter.lines) << what; // Either may be too long to print.
        EXPECT_LE(longer.read, 2 * shorter.read + readings * decodeUtf8(texts.first).size())
            << what << ", where the shorter text took " << shorter.read;
    }

    // A label that takes the size of its text need know only that it is larger than the most it may be.
    for (const auto& [style, width, most, axis, readings] :
         {std::tuple{oneLine, Paragraph::kEndless, Vec2(506, INFINITY), 0, 1},
          {shrinking, 200.F, Vec2(INFINITY, 380), 1, 0}}) {
        Text label;
        label.style = style;
        const auto readFor = [&](size_t length) {
            label.setText(repeated("Bun and Lopple ", length));
            Vec2 size;
            const size_t read = charactersReadBy([&] { size = label.preferredSize(width, most); });
            EXPECT_GT(size[axis], most[axis]) << length;
            return read;
        };
        const size_t shorter = readFor(kShort);
        EXPECT_LE(readFor(kLong), 2 * shorter + readings * kLong)
            << axis << ", where the shorter text took " << shorter;
    }
}

// Unicode's stream-safe text lets 30 characters of no width follow one: more than any letter carries. Beyond
// that they are left out, so that no run of them, of whatever kind, is read or drawn whole.
TEST(UiText, NoMoreThanThirtyCharactersOfNoWidthFollowOne) {
    const std::u32string thirty(kMostWithoutWidth, U'\u0301');
    EXPECT_EQ(printable(U"a" + thirty + U"b" + thirty), U"a" + thirty + U"b" + thirty);
    EXPECT_EQ(printable(U"a" + thirty + U"\u0301\u20DD\u2060\u200D\u0301b\u0301"),
              U"a" + thirty + U"b\u0301");
    EXPECT_EQ(printable(thirty + thirty), thirty);

    // Every character that the fonts draw with no width is one of them: of the first two planes, and of the
    // one that holds tags and more variation selectors.
    const std::pair<char32_t, char32_t> planes[] = {{U' ', 0x1FFFF}, {0xE0000, 0xE0FFF}};
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::SemiBold}) {
        Font& font = Font::of(weight);
        for (const auto& [first, last] : planes) {
            for (char32_t character = first; character <= last; ++character) {
                const bool isDrawn = (character < 0xD800 || character > 0xDFFF) &&
                                     !printable(std::u32string(1, character)).empty();
                if (isDrawn && font.advance(character) < 0.01F)
                    EXPECT_TRUE(hasNoWidth(character)) << std::hex << static_cast<uint32_t>(character);
            }
        }
    }
}

TEST(UiText, NamesInOtherScriptsHaveLettersOfTheirOwn) {
    Font& font = Font::of(FontWeight::ExtraBold);
    const auto ink = [&](char32_t character) { return font.render(character, 20, 0, 0).coverage; };
    for (const char32_t character : std::u32string_view(U"Жλ한กمשक们♪🐻【～"))
        EXPECT_THAT(ink(character),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Ne(ink(0x10FFFD))))
            << encodeUtf8(std::u32string(1, character));

    // Lam and alef make one sign, and the word runs from right to left.
    EXPECT_THAT(linesOf("Bo \u0633\u0644\u0627\u0645", {300, 30}), ElementsAre("Bo \uFEE1\uFEFC\uFEB3"));
}

TEST(UiText, DamagedUtf8BecomesReplacementMarks) {
    const std::string sound = "aé猫😀";
    EXPECT_EQ(encodeUtf8(decodeUtf8(sound)), sound);
    EXPECT_EQ(decodeUtf8("\xE3\x81z"), U"\uFFFD\uFFFDz");
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81", "\xFF"})
        EXPECT_EQ(decodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
}

using UiDrawing = DrawingTest;

// The screen shows just "á" either way, and drawing it measures as many characters.
TEST_F(UiDrawing, ALetterWithAMillionMarksIsDrawnAsOneWithThirty) {
    auto& text = addAt<Text>(addCanvas(), {153, 400, 200, 100});
    text.style = {.size = 40, .outline = 3, .outlineColor = kRed};
    const auto drawn = [&](size_t marks) {
        text.setText("a" + repeated("\u0301", 2 * marks));
        return std::pair{charactersReadBy([&] { return shot(); }), shot()};
    };
    EXPECT_EQ(drawn(999'999), drawn(kMostWithoutWidth));
    EXPECT_FALSE(drawn(kMostWithoutWidth).second == drawn(0).second) << "the marks are drawn";
}

// Unicode shows a character that it ignores by default, where no font has it, as nothing at all: a flag's
// tags, the variation selector of a kanji in a Japanese name, Hangul fillers. What a font draws stays.
TEST_F(UiDrawing, CharactersThatUnicodeIgnoresTakeNoRoomWhereNoFontDrawsThem) {
    auto& text = addAt<Text>(addCanvas(), {53, 400, 400, 100});
    text.style = {.size = 40, .outline = 3, .outlineColor = kRed};
    const auto drawn = [&](const std::string& name) {
        text.setText(name);
        return std::pair{text.preferredSize().x, shot()};
    };
    const std::string england = "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
    for (const auto& [name, seen] : {
             std::pair<std::string, std::string>{england + "Pomi", "🏴Pomi"},
             {"辻\U000E0100Pomi", "辻Pomi"},
             {"\u115F\u1160Pomi", "Pomi"},
             {"\u115F\u1160\U000E0100\U000E007F", ""},
         }) {
        const auto [width, screen] = drawn(name);
        const auto [seenWidth, seenScreen] = drawn(seen);
        EXPECT_EQ(width, seenWidth) << name;
        EXPECT_TRUE(screen == seenScreen) << name;
    }
    EXPECT_FALSE(drawn("🏴Pomi").second == drawn("Pomi").second) << "the flag is drawn";
}

TEST_F(UiDrawing, TextIsCentredAndEvenlyOutlinedAtEverySize) {
    auto& text = addAt<Text>(addCanvas(), {153, 400, 200, 100});
    text.color = kGreen;
    text.style = {.size = 40, .outline = 3, .outlineColor = kRed};
    for (const int scale : {1, 2}) {
        Screen::setDeviceSize({506 * scale, 900 * scale});
        for (const char* sample : {"HOH", "国", "j"}) {
            text.setText(sample);
            const Bitmap screen = shot();
            const Rect letters = inkOf(screen, &Pixel::g);
            const Rect edge = inkOf(screen, &Pixel::r);
            EXPECT_LE(glm::distance(letters.center(), edge.center()), 1) << sample;
            EXPECT_NEAR(edge.width - letters.width, 6 * scale, 1.5) << sample;
            if (sample != std::string("j"))
                EXPECT_LE(glm::distance(letters.center(), Vec2(253, 450) * float(scale)), 2 * scale)
                    << sample;
        }
    }
}

TEST_F(UiDrawing, ScaledTextAtRestIsAsCrispAsTextOfThatSize) {
    auto& text = addAt<Text>(addCanvas(), {153, 400, 200, 100});
    text.setText("Pomu");
    text.style.size = 24;
    const Bitmap direct = shot();
    text.style.size = 32;
    text.transform().setLocalScale({0.75F, 0.75F, 1});
    shot();
    EXPECT_EQ(shot(), direct);
}

TEST_F(UiDrawing, AnyBytesCanBeShownAndAFullAtlasIsRenewed) {
    auto& text = addAt<Text>(addCanvas(), {0, 0, 506, 900});
    text.setText("Pomu");
    const Bitmap before = shot();

    text.setText(std::string("\0\xFF😀\u200D\u0301 ", 13));
    shot();
    std::u32string many;
    for (char32_t character = U'亜'; many.size() < 700; ++character)
        many += character;
    text.setText(encodeUtf8(many));
    text.style = {.size = 400, .ellipsis = false};
    shot();

    text.setText("Pomu");
    text.style = {};
    EXPECT_EQ(shot(), before);
}

TEST_F(UiDrawing, WorldTextStandsWhereTheCameraSeesItsObject) {
    auto& text = create().add<WorldText>();
    text.camera = addCamera();
    text.transform().setPosition({1, 2, 0});
    text.setText("HH");
    EXPECT_LE(glm::distance(inkOf(shot(), &Pixel::g).center(), Vec2(343, 630)), 2);
}

TEST_F(UiDrawing, ImagesKeepBordersRepeatFillAndFit) {
    // Red, with a green square in the lower left of what lies inside its border of 10.
    Bitmap picture(40, 40, {255, 0, 0, 255});
    picture.paste(Bitmap(10, 10, {0, 255, 0, 255}), 10, 20);
    auto& image = addAt<Image>(addCanvas(), {0, 0, 220, 100});
    image.sprite = Sprite::create(Texture::create(picture));
    image.sprite->border = {10, 10, 10, 10};
    const auto green = [&] { return inkOf(shot(), &Pixel::g); };

    image.keepsAspect = true;
    EXPECT_EQ(green(), (Rect{85, 25, 25, 25}));
    image.mode = Image::Mode::Sliced;
    EXPECT_EQ(green(), (Rect{10, 10, 100, 40}));
    image.mode = Image::Mode::Tiled;
    EXPECT_EQ(green(), (Rect{10, 10, 190, 70}));
    image.fillAmount = 0.25F;
    EXPECT_EQ(green(), (Rect{10, 10, 45, 70}));
}

TEST_F(UiDrawing, MasksGroupsAndOrderApplyToWhatIsUnderThem) {
    Canvas& canvas = addCanvas();
    auto& mask = addAt<Mask>(canvas, {100, 100, 100, 100});
    mask.object().add<Group>().alpha = 0.5F;
    addAt<Image>(mask, {50, 50, 200, 200}).color = kRed;
    auto& later = addAt<RawImage>(canvas, {180, 180, 100, 100});
    later.color = kGreen;
    shot();
    EXPECT_TRUE(looksLike(pixelAt({160, 160}), {0.5F, 0, 0, 1}));
    EXPECT_TRUE(looksLike(pixelAt({210, 160}), kBlack));
    EXPECT_TRUE(looksLike(pixelAt({190, 190}), kGreen));
    EXPECT_TRUE(looksLike(pixelAt({250, 250}), kGreen));

    mask.object().add<Canvas>().order = 1;
    shot();
    EXPECT_TRUE(looksLike(pixelAt({190, 190}), {0.5F, 0.5F, 0, 1}));
}

using UiCurtain = DrawingTest;

TEST_F(UiCurtain, SparesWhatIsBehindItUnlessItIsFaded) {
    addCamera(kRed);
    Canvas& canvas = addCanvas();
    canvas.camera = addCamera();
    canvas.camera->depth = 1;
    addAt<Image>(canvas, {0, 0, 20, 20}).color = kGreen;
    auto& fade = addAt<Group>(canvas, {0, 0, 500, 500});
    fade.object().add<Curtain>();
    addAt<Image>(fade, {20, 0, 20, 20}).color = kGreen;

    // This one breaks its promise, so that what was left out shows.
    for (const float alpha : {1.F, 0.995F}) {
        fade.alpha = alpha;
        shot();
        EXPECT_TRUE(looksLike(pixelAt({10, 10}), alpha == 1 ? kBlack : kGreen));
        EXPECT_TRUE(looksLike(pixelAt({30, 10}), kGreen));
        EXPECT_TRUE(looksLike(pixelAt({60, 10}), alpha == 1 ? kBlack : kRed));
    }
}

} // namespace
