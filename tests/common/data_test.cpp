/*
 * Checks how long the keyed store holds values, how typed reads convert them, and how a routine
 * waits for one. `Aging` is called by hand, so each test decides when a value grows old.
 */
#include "common/store/data.h"
#include "tests/support/engine_test.h"

namespace {

using Kavo::Common::Data;
using Store = Testing::EngineTest;

bool has(const Data::Key& key) {
    // Asks by removing: a read would renew the value, and the key is gone after the question.
    return Data::Remove(key).has_value();
}

TEST_F(Store, AgingDropsWhatIsUnreadOrBelongsToAScene) {
    Data::SetStatic("unread", 0);
    // Setting the key again without `Static` takes that standing away, so it ages like the others.
    Data::Set("unread", 1);
    Data::Set({"read", 12}, 1);
    Data::SetStatic("static", 1);
    Data::SetStatic("object", Engine::Handle(create()));
    Data::ListAdd("list", 1);
    Data::DictPutStatic("map", "k", 1);

    Data::Aging();
    EXPECT_FALSE(has("object"));
    // The parts of a key are joined by a form feed, so this reads `{"read", 12}` and renews it for
    // the next aging.
    EXPECT_EQ(Data::GetInt("read\f12"), 1);
    EXPECT_EQ(Data::GetInt("static"), 1);
    Data::ListAdd("list", 2);
    Data::DictPut("map", "m", 2);
    Data::Aging();
    EXPECT_FALSE(has("unread"));
    EXPECT_FALSE(has("list")) << "adding does not renew";
    EXPECT_TRUE(has({"read", 12}));
    Data::Aging();
    EXPECT_TRUE(has("static"));
    using Map = std::map<std::string, int>;
    // `DictPut` added to the static map without making it age: both entries outlast three agings.
    EXPECT_EQ(*Data::Get<Map>("map"), (Map{{"k", 1}, {"m", 2}}));
}

TEST_F(Store, TypedReadsParseTextAndConvertNothingElse) {
    EXPECT_EQ(Data::GetInt("missing"), 0);
    EXPECT_EQ(Data::GetStr("missing"), std::nullopt);
    EXPECT_EQ(Data::OptGet("missing", 7), 7);
    Data::Set("key", " +42 ");
    EXPECT_EQ(Data::GetInt("key"), 42);
    EXPECT_EQ(Data::GetFloat("key"), 42);
    // Text must be a number to its end, and a long, a double or an empty value is refused, not
    // converted.
    for (const Data::Value& wrong : {Data::Value("42x"), Data::Value(42L), Data::Value(4.0), Data::Value()}) {
        Data::Set("key", wrong);
        EXPECT_THROW(Data::GetInt("key"), std::invalid_argument);
    }
    Data::Set("key", 1);
    EXPECT_FALSE(Data::GetBool("key"));
    EXPECT_THROW(Data::GetStr("key"), std::bad_any_cast);
    int value = 0;
    EXPECT_TRUE(Data::TryGetValue("key", value) && value == 1);
    // `value` still holds 1 from the line above, so this also shows that a missing key resets it
    // to 0.
    EXPECT_FALSE(Data::TryGetValue("missing", value) || value != 0);
}

TEST_F(Store, AWaiterGetsAValueThatComesLater) {
    const Engine::Reply<std::any> reply;
    create().add<Engine::Component>().start(Data::WaitGet("late", reply));
    step(3);
    EXPECT_FALSE(reply);
    Data::Set("late", 5);
    // The waiting routine finds the value when it next runs, so a frame must pass after `Set`.
    step();
    EXPECT_EQ(std::any_cast<int>(*reply), 5);
}

} // namespace
