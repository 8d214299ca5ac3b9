#include <string>

#include "games/handson/HandsOnRunner.h"

using wenlo::test::RightHalfRunner;

namespace {

// The welcome-back bubble moved on with Return, then Tab to the massager (the sixth stop) and
// Return.
const std::string OPEN_BY_KEYS =
    "wait 3\nkey return\nwait 1\nkey tab\nkey tab\nkey tab\nkey tab\nkey tab\nkey tab\ndump focus\nkey return\n"
    "wait 1.5\n";

// Into the lower left corner of the brush's reach, then back and forth upwards with Space held,
// a little higher each row, until the top is passed.
std::string RubEverywhereByKeys() {
    std::string s = "key hold down+left\nwait 1.5\nkey release down+left\nkey hold space\ndump focus\n";
    bool right = true;
    for (int row = 0; row < 11; ++row) {
        const char* across = right ? "right" : "left";
        s += std::string("key hold ") + across + "\nwait 1.2\nkey release " + across + "\n";
        s += "key hold up\nwait 0.08\nkey release up\n";
        right = !right;
    }
    return s + "key release space\n";
}

}  // namespace

TEST_F(RightHalfRunner, TheShapeIsRubbedAwayWithKeysAloneAndTheRoundFinishesAsAFingersWould) {
    const std::string play =
        OPEN_BY_KEYS + "dump focus\ndump state\n" + RubEverywhereByKeys() + "wait 2\ndump flow\ndump state\n";
    for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
        ASSERT_EQ(play.find(pointer), std::string::npos) << "not a key: " << pointer;
    auto dumps = Run(play);
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_EQ(dumps[0]["focused"], "Massager Button");
    ASSERT_TRUE(dumps[1]["pointer"].is_object()) << "the game opened by a key plays through its keyboard finger";
    EXPECT_EQ(dumps[1]["pointer"]["down"], false);
    EXPECT_EQ(dumps[3]["pointer"]["down"], true) << "a held Space keeps the finger down";
    EXPECT_EQ(dumps[4]["interactionState"], "Voice") << "the round finished: " << dumps[4].dump();

    const auto* massager = ObjectState(dumps[5], "massager");
    ASSERT_NE(massager, nullptr);
    EXPECT_EQ((*massager)["totalUses"], 1);
    const float effect = (*massager)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(float(dumps[5]["state"]["mood"]), wenlo::test::CareFormula(dumps[2]["state"]["mood"], effect), 1e-4f);
}
