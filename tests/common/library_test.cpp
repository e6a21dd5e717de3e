/*
 * Checks a size-limited cache, a fuzzy rule engine, byte writing and reading, a checksum and a
 * path search against results worked out by hand. The tests do not depend on each other; the fuzzy
 * ones get fresh variables, terms and an engine from their fixture. Inputs are chosen so that a
 * wrong rule gives another number.
 */
#include "common/algo/a_star.h"
#include "common/algo/fuzzy_engine.h"
#include "common/store/lru_dictionary.h"
#include "common/utils/binary_big_endian_reader.h"
#include "common/utils/byte_builder.h"
#include "common/utils/crc32.h"

#include <gmock/gmock.h>

#include <atomic>
#include <sstream>
#include <thread>

using namespace Kavo::Common;
using testing::ElementsAre;

namespace {

struct Blob {
    int size;
    char name = '?';
    int Size() const { return size; }
};

TEST(LruDictionary, ReleasesWhatIsLeastUsedReplacedOrTooLarge) {
    std::string released;
    LRUDictionary<char, Blob> cache(10, [&](Blob& blob) { released += blob.name; });
    cache.Add('a', {4, 'a'});
    cache.Add('b', {4, 'b'});
    // Reading 'a' leaves 'b' as the least recently used. Adding 'c' would bring the sizes to 4 + 4
    // + 4 = 12, over the limit of 10, so 'b' goes. Removing an unknown key releases nothing.
    EXPECT_TRUE(cache.GetValue('a'));
    cache.Add('c', {4, 'c'});
    cache.Remove('x');
    EXPECT_EQ(released, "b");

    cache.Add('a', {6, 'A'});
    EXPECT_EQ(released, "ba");
    EXPECT_EQ(cache.Capacity(), 10);

    // A blob of 11 cannot fit into 10: the held ones go from the oldest on, 'c' before 'A', and
    // then the newcomer is released as well.
    cache.Add('z', {11, 'z'});
    EXPECT_EQ(released, "bacAz");
    EXPECT_FALSE(cache.ContainsKey('z'));
}

TEST(LruDictionaryThreads, EveryValueIsHeldOrReleasedExactlyOnce) {
    constexpr int kThreads = 4, kAdds = 2000;
    int released = 0;
    // Each blob weighs 1, so Capacity(), the sum of the sizes held, is also the number of entries.
    // The counter is a plain int and comes out exact only if the cache runs the callback on one
    // thread at a time.
    LRUDictionary<int, Blob> cache(20, [&](Blob&) { ++released; });
    {
        std::vector<std::jthread> threads;
        for (int t = 1; t <= kThreads; ++t) {
            threads.emplace_back([&cache, t] {
                for (int i = 0; i < kAdds; ++i) {
                    cache.Add(i * t % 50, {1});
                    if (cache.ContainsKey(i % 50) && cache.GetValue(i % 7))
                        cache.Remove(i % 50);
                }
            });
        }
    }
    EXPECT_EQ(released + cache.Capacity(), kThreads * kAdds);
}

struct Fuzzy : testing::Test {
    static FL::Term triangle(const char* name, double a, double b, double c) {
        return std::make_shared<FL::TriangleMembershipFunction>(name, a, b, c);
    }
    static std::shared_ptr<FL::LinguisticVariable> variable(const char* name) {
        return std::make_shared<FL::LinguisticVariable>(name);
    }

    Fuzzy() { out->AddMembershipFunction({slow, fast}); }

    /// An input from 0 to 1 is its own degree of this term.
    FL::Term high = triangle("high", 0, 1, 2);
    FL::Term slow = triangle("slow", 0, 10, 20), fast = triangle("fast", 40, 50, 60);
    std::shared_ptr<FL::LinguisticVariable> a = variable("A"), b = variable("B"), c = variable("C"),
                                            out = variable("out");
    FL::FuzzyEngine engine;
};

TEST_F(Fuzzy, PremisesReadLeftToRightAndTheStrongestRuleCounts) {
    // With 0.8, 0.9 and 0.5 the first rule gives min(max(0.8, 0.9), 0.5) = 0.5; binding And before
    // Or would give 0.8. The second rule gives 1 - 0.9 = 0.1 for the same term, and the larger one
    // counts.
    engine.AddRules({FL::Rule::If(a->Is(high).Or(b->Is(high)).And(c->Is(high))).Then(out->Is(slow)),
                     FL::Rule::If(b->IsNot(high)).Then(out->Is(slow)),
                     FL::Rule::If(a->Is(high)).Then(out->Is(fast))});
    engine.Defuzzify({{"a", 0.8}, {"b", 0.9}, {"c", 0.5}});
    EXPECT_DOUBLE_EQ(slow->PremiseModifier(), 0.5);
    engine.Defuzzify({{"a", 0}, {"b", 0.75}, {"c", 0}});
    EXPECT_DOUBLE_EQ(slow->PremiseModifier(), 0.25);

    EXPECT_EQ(engine.Choice({{"a", 0.8}, {"b", 0.9}, {"c", 0.5}}), fast);
    // Both terms reach 0.5 here, and the tie goes to the one added first.
    EXPECT_EQ(engine.Choice({{"a", 0.5}, {"b", 0.9}, {"c", 0.5}}), slow);
    EXPECT_THROW(engine.Choice({{"a", 1}}), std::out_of_range);
    engine.AddRules({FL::Rule::If(a->Is(high))});
    // The rule without a conclusion is reported before the missing inputs are. The message has to
    // be compared, since std::out_of_range is a std::logic_error too.
    EXPECT_THAT([&] { engine.Choice({}); }, testing::ThrowsMessage<std::logic_error>("is valid"));
}

TEST_F(Fuzzy, DefuzzifyGivesTheCentroidOfTheConcludedTerms) {
    engine.AddRules(
        {FL::Rule::If(a->Is(high)).Then(out->Is(slow)), FL::Rule::If(b->Is(high)).Then(out->Is(fast))});
    // A degree cuts the top off its triangle and leaves the centroid at the peak. Cut at 0.5, a
    // base of 20 keeps a top of 10, so the area is (20 + 10) / 2 * 0.5 = 7.5.
    EXPECT_NEAR(engine.Defuzzify({{"a", 0}, {"b", 0.3}}), 50, 0.01);
    // Areas of 10 and 7.5.
    EXPECT_NEAR(engine.Defuzzify({{"a", 1}, {"b", 0.5}}), (10 * 10 + 7.5 * 50) / 17.5, 0.01);
    EXPECT_EQ(engine.Defuzzify({{"a", 0}, {"b", 0}}), 0);
}

TEST(ByteTools, WhatTheBuilderWritesTheReaderReads) {
    ByteBuilder builder;
    // The flag puts the high byte first: -2 becomes FFFE, while 1 without it becomes 01000000. The
    // é ends up as a single 3F, a question mark.
    builder.Append(std::int16_t{-2}, true).Append(1, false).Append(0x0102030405060708L, true).Append("aé");
    EXPECT_EQ(ByteBuilder::ToHex(builder.ToArray()), "FFFE010000000102030405060708613F");
    EXPECT_TRUE(ByteBuilder::GetBytes(1.5, true).empty());

    std::istringstream stream(std::string(Engine::asText(builder.ToArray())));
    BinaryBigEndianReader reader(stream);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt32(), 0x01000000u);
    EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708);
    EXPECT_THROW(reader.ReadInt32(), std::out_of_range);
}

TEST(ByteTools, AnAppendOfAnySizeFits) {
    Engine::Bytes large(5000);
    std::iota(large.begin(), large.end(), 0);
    ByteBuilder builder(large);
    EXPECT_EQ(builder.ToArray(), large);
    // Starting at index 1000, the last of 3001 bytes is at 1000 + 3001 - 1 = 4000.
    EXPECT_EQ(builder.Append(large, 1000, 3001).ToArray().back(), large[4000]);
    EXPECT_THROW(builder.Append(large, 4999, 2), std::out_of_range);
}

TEST(ByteTools, TheChecksumIsTheStandardOneOverAnythingThatIsBytes) {
    const Utils::Crc32 crc;
    EXPECT_EQ(crc.Get(std::string("123456789")), 0xCBF43926);
    EXPECT_EQ(crc.Get(std::vector<std::string>{"49", "50"}), crc.Get(std::vector{49, 50}));
    EXPECT_THROW(crc.Get(std::vector{256}), Utils::CrcException);
    EXPECT_THROW(crc.Get(std::vector<std::string>{"4x"}), Utils::CrcException);
}

TEST(PathSearch, FindsItsWayRoundWhatIsBlockedWithinItsLimit) {
    auto grid = AStar::AStar::MakeHexNodes(3, 2, 1, 1);
    EXPECT_EQ(grid[1][0].Pos, Engine::Vec3(-0.5, 0, 0));
    EXPECT_THAT(grid[1][0].Nexts,
                ElementsAre(&grid[0][1], &grid[1][1], nullptr, nullptr, nullptr, &grid[0][0]));

    AStar::AStar search;
    const auto route = [&](AStar::ANode& goal, int limit) -> std::optional<std::vector<AStar::ANode*>> {
        auto path = search.Calc(
            grid[0][0], goal, [](auto& node, auto& to) { return glm::distance(node.Pos, to.Pos); }, limit);
        if (!path)
            return std::nullopt;
        std::vector<AStar::ANode*> steps;
        // The next step lies on top of the stack, so popping lists the way from the start, which
        // is left out, to the goal, which is included.
        for (; !path->empty(); path->pop())
            steps.push_back(path->top());
        return steps;
    };
    EXPECT_THAT(route(grid[0][0], 1), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(route(grid[0][1], 1));
    // A taken node closes the direct way, so the route goes through the second row. The same node
    // as a goal cannot be reached, whatever the limit.
    grid[0][1].Taken = 1;
    EXPECT_THAT(route(grid[0][2], 10), testing::Optional(ElementsAre(&grid[1][0], &grid[1][1], &grid[0][2])));
    EXPECT_FALSE(route(grid[0][1], 10));
}

} // namespace
