/*
 * Plays both games from scripts of key commands and checks the JSON that the scripts dump. The
 * helpers first run a script to learn the order of the Tab stops, then return keys that the test
 * builds into a longer script, which replays everything from the welcome bubble. State dumps show
 * the mood and the use counts, focus dumps the keyboard pointer and its stops, and flow dumps
 * whether the companion is speaking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "games/handson/HandsOnRunner.h"
#include "games/handson/KeyPlan.h"

namespace {

// The cat and the clothes played with keys alone, from the welcome-back bubble to the
// companion's answer.
class CatAndClothesKeyboardRunner : public wenlo::test::HandsOnRunner {
protected:
    static constexpr const char* GREET = "wait 3\nkey return\nwait 1\n";

    CatAndClothesKeyboardRunner() {
        Save(40, {{"progressionState",
                   {{"ver", 1},
                    {"calendarState",
                     {{"ID", "Calendar"},
                      {"day1", true},
                      {"wenloObjects", wenlo::test::GameRun::Shown({"Cat Button", "Clothes Button"})}}}}}});
    }

    // Keys from the room to the object's game.
    std::string Open(const std::string& button) {
        auto room = Run(std::string(GREET) + "dump focus\n");
        if (room.size() != 1) return "# no room\n";
        // GREET is repeated here because the keys go into a new run, which starts at the welcome
        // bubble again.
        return GREET + wenlo::test::OpenWithKeys(room[0]["targets"], button);
    }
    // Tab from the game's pointer to the named button, then Return.
    std::string PressWithKeys(const std::string& prefix, const std::string& button) {
        // The prefix may dump things of its own, so the list of stops is taken from the last dump.
        // Only the keys come back, without the prefix.
        auto seen = Run(prefix + "key tab\ndump focus\n");
        if (seen.empty()) return "# nothing seen\n";
        std::string keys;
        for (const auto& target : seen.back()["targets"]) {
            // Each stop on the way costs one Tab: a button third in the list gives three Tabs and
            // a Return.
            keys += "key tab\n";
            if (target == button) return keys + "key return\n";
        }
        return "# " + button + " is not in reach\n";
    }
    static void ExpectKeysOnly(const std::string& script) {
        // The newline in front ties each match to the start of a command. A script's first line is
        // therefore not looked at, which is enough here because GREET opens every script with a
        // wait.
        for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
            EXPECT_EQ(script.find(pointer), std::string::npos) << "not a key: " << pointer;
    }
    // Hides the base class's Object, which searches a scene by name; this one searches a state
    // dump by care object id. An unknown id gives a static null value, and reading a key from that
    // const null throws, so the test fails there instead of following a null pointer.
    static const nlohmann::json& Object(const nlohmann::json& state, const std::string& id) {
        static const nlohmann::json none;
        const nlohmann::json* object = ObjectState(state, id);
        return object ? *object : none;
    }
    static float Rise(float effect, float mood) {
        // Subtracting 4.712389, three quarters of a turn, makes the sine a cosine, so the rise
        // shrinks as the mood grows: the whole effect at mood 0, about 0.80 of it at 40 and
        // roughly nothing at 100.
        return effect * std::sin(mood * 5.0f / (100 * 3.1415927f) - 4.712389f);
    }
};

}  // namespace

// The waits add up to the times checked: 4 seconds at the second state dump, 4 + 0.3 + 0.3 + 1.4 =
// 6 at the third and 12 at the fourth. One care effect is due at five seconds and another at ten,
// so each dump lies well clear of a boundary.
TEST_F(CatAndClothesKeyboardRunner, HoldingSpaceStrokesTheCatAndItsCareComesEveryFiveSeconds) {
    const std::string open = Open("Cat Button");
    auto opened = Run(open + "dump focus\n");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0]["pointer"].is_object()) << opened[0].dump();

    // Held for twelve seconds, with the hand moved up and back down on the way.
    const std::string stroke =
        "dump state\nkey hold space\nwait 4\ndump state\ndump focus\nkey hold up\nwait 0.3\n"
        "key release up\nkey hold down\nwait 0.3\nkey release down\nwait 1.4\ndump state\n"
        "wait 6\nkey release space\nframes 2\ndump state\ndump focus\n";
    // The stroke is played once just to find the close button among the stops, then again in the
    // full script.
    const std::string close = PressWithKeys(open + stroke, "CatCloseButton");
    const std::string script = open + stroke + close + "wait 1.5\ndump flow\ndump state\n";
    ExpectKeysOnly(script);
    auto dumps = Run(script);
    ASSERT_EQ(dumps.size(), 8u) << output.substr(0, 3000);
    // Only for state dumps, which are 0, 1, 3, 4 and 7; dumps 2 and 5 are of the focus and 6 is of
    // the flow.
    auto mood = [&](int i) { return dumps[static_cast<size_t>(i)]["state"]["mood"].get<float>(); };
    EXPECT_EQ(dumps[2]["pointer"]["down"], true) << "the finger lies on the cat while Space is held";
    EXPECT_EQ(mood(1), mood(0)) << "four seconds are not yet enough";
    const float effect = Object(dumps[0], "cat")["nextEffect"].get<float>();
    ASSERT_GT(effect, 0);
    // Each rise is worked out from the mood just before it, so the second is a little smaller than
    // the first although the effect is the same.
    EXPECT_NEAR(mood(3) - mood(1), Rise(effect, mood(1)), 1e-3f) << "six seconds give the care effect once";
    EXPECT_NEAR(mood(4) - mood(3), Rise(effect, mood(3)), 1e-3f) << "twelve give it twice";
    EXPECT_EQ(dumps[5]["pointer"]["down"], false) << "letting go of Space lifts the finger";

    EXPECT_EQ(dumps[6]["interactionState"], "Voice") << "closed with Tab and Return, the companion answers";
    EXPECT_EQ(Object(dumps[7], "cat")["totalUses"], 1);
}

TEST_F(CatAndClothesKeyboardRunner, OneLineTracedWithTheArrowsFoldsTheWholeBoard) {
    const std::string open = Open("Clothes Button");
    // Level 0: two rows of one colour group. Along the top row, a step down, and back.
    const std::string pause = "frames " + std::to_string(wenlo::engine::KeyboardPointer::CHORD_FRAMES + 2) + "\n";
    // Space puts the finger down and a second Space lifts it. The pause outlasts the time the
    // pointer waits for a second arrow, so two presses in a row are not joined into a diagonal.
    std::string trace = "key space\n" + pause;
    for (int i = 0; i < 4; ++i) trace += "key right\n" + pause;
    trace += "key down\n" + pause;
    // Four steps right, one down and four left make nine moves, which with the starting piece
    // cover all ten pieces of the two rows.
    for (int i = 0; i < 4; ++i) trace += "key left\n" + pause;
    // The focus is dumped before the second Space, while the line is still held.
    trace += "dump focus\nkey space\nwait 3\n";
    const std::string script = open + "dump state\ndump focus\n" + trace + "dump flow\ndump state\n";
    ExpectKeysOnly(script);
    auto dumps = Run(script);
    ASSERT_EQ(dumps.size(), 5u) << output.substr(0, 3000);
    ASSERT_TRUE(dumps[1]["pointer"].is_object()) << dumps[1].dump();
    for (const auto& target : dumps[1]["targets"])
        EXPECT_EQ(target.get<std::string>().find("Clothes Tile"), std::string::npos)
            << "the pointer stands in for the tiles: Tab passes over them";
    EXPECT_EQ(dumps[2]["pointer"]["down"], true) << "the finger is down all along the line";

    EXPECT_EQ(dumps[3]["interactionState"], "Voice") << dumps[3].dump();
    // The mood is read before the first piece is touched, so the whole board has to give exactly
    // one care effect.
    const float before = dumps[0]["state"]["mood"].get<float>();
    const float effect = Object(dumps[0], "clothes")["nextEffect"].get<float>();
    EXPECT_NEAR(dumps[4]["state"]["mood"].get<float>() - before, Rise(effect, before), 1e-3f);
    EXPECT_EQ(dumps[4]["state"]["clothesTraced"], true);
    EXPECT_EQ(Object(dumps[4], "clothes")["totalUses"], 1);
}

TEST_F(CatAndClothesKeyboardRunner, APieceFoldedAloneLeavesAHoleTheRingAndTheArrowsPassOver) {
    const std::string open = Open("Clothes Button");
    const std::string pause = "frames " + std::to_string(wenlo::engine::KeyboardPointer::CHORD_FRAMES + 2) + "\n";
    // The top left piece pressed and let go where it lies folds it alone; nothing falls into
    // the top row's hole.
    const std::string script = open + "key space\n" + pause + "dump focus\nkey space\nwait 1.5\ndump focus\n" +
                               "key right\n" + pause + "dump focus\nkey space\n" + pause + "dump focus\n";
    ExpectKeysOnly(script);
    auto dumps = Run(script);
    ASSERT_EQ(dumps.size(), 4u) << output.substr(0, 3000);
    auto x = [&](size_t i) { return dumps[i]["pointer"]["x"].get<float>(); };
    ASSERT_EQ(dumps[0]["pointer"]["down"], true);
    // The distance between neighbouring columns. A move of exactly one width shows that the
    // pointer left the hole by itself, and that the arrow then went one column on without skipping
    // any.
    const float pieceWidth = 116;
    EXPECT_FLOAT_EQ(x(1) - x(0), pieceWidth) << "the ring went from the hole to the piece beside it";
    EXPECT_FLOAT_EQ(x(2) - x(1), pieceWidth);
    EXPECT_EQ(dumps[3]["pointer"]["down"], true) << "Space there starts a line";
}

// At the largest text size with higher contrast the hints are at their widest: each stays on
// the screen and clear of the mood bar in the top left corner (80 by 320, its middle at 62, 1120).
TEST_F(CatAndClothesKeyboardRunner, TheHintsKeepClearOfTheMoodBarAtTheLargestTextSize) {
    // Save replaces all the extra data, so the room's objects must be given again beside the
    // accessibility options.
    Save(40, {{"accessibilityOptions", {{"highContrast", true}, {"textSize", 2}}},
              {"progressionState",
               {{"ver", 1},
                {"calendarState",
                 {{"ID", "Calendar"},
                  {"day1", true},
                  {"wenloObjects", wenlo::test::GameRun::Shown({"Cat Button", "Clothes Button"})}}}}}});
    // Spans 22 to 102 across and 960 to 1280 up; y grows upwards.
    const wenlo::engine::Rect bar{62 - 40, 1120 - 160, 80, 320};
    for (const char* button : {"Cat Button", "Clothes Button"}) {
        auto dumps = Run(Open(button) + "wait 1\ndump texts\n");
        ASSERT_EQ(dumps.size(), 1u) << button << output.substr(0, 2000);
        // Points into dumps, so it is good only within this pass of the loop.
        const nlohmann::json* hint = nullptr;
        for (const auto& t : dumps[0])
            if (t["name"] == "KeyboardHintText") hint = &t;
        ASSERT_NE(hint, nullptr) << button;
        const auto& b = (*hint)["bounds"];
        // The plate reaches 22 past the text at the sides and 10 above and below it.
        const wenlo::engine::Rect r{b[0].get<float>() - 22, b[1].get<float>() - 10, b[2].get<float>() + 44,
                                    b[3].get<float>() + 20};
        EXPECT_GE(r.x, 0) << button;
        EXPECT_LE(r.x + r.width, 750) << button;
        // Right of the bar, below it or above it. The left side needs no case: only 22 units lie
        // there, and the plate's padding alone takes 44.
        const bool clear = r.x >= bar.x + bar.width || r.y + r.height <= bar.y || r.y >= bar.y + bar.height;
        EXPECT_TRUE(clear) << button << " hint at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}
