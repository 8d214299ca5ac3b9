#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "games/handson/HandsOnRunner.h"

namespace {

// The whole game, headless, with the cat and the clothes already in the room and every
// tutorial seen, so a tap goes straight to the game.
class CatAndClothesRunner : public wenlo::test::HandsOnRunner {
protected:
    CatAndClothesRunner() {
        Save(40, {{"progressionState",
                   {{"ver", 1},
                    {"calendarState",
                     {{"ID", "Calendar"},
                      {"day1", true},
                      {"wenloObjects", wenlo::test::GameRun::Shown({"Cat Button", "Clothes Button"})}}}}}});
    }

    // `scroll` drags the room sideways first, to bring the object into view.
    static std::string Open(const std::string& object, const std::string& scroll = "") {
        return "wait 3\ntap TutorialBubble\nwait 1\n" + scroll + "tap \"" + object + "\"\nwait 1.5\n";
    }
    // One small circle on the cat's forehead per second of stroking, a move a frame.
    static std::string Stroke(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            const double a = i / 10.0;
            out += "touch move " + std::to_string(375 + static_cast<int>(40 * std::cos(a))) + " " +
                   std::to_string(690 + static_cast<int>(20 * std::sin(a))) + "\n";
        }
        return out;
    }
    static const nlohmann::json& Object(const nlohmann::json& state, const std::string& id) {
        static const nlohmann::json none;
        const nlohmann::json* object = ObjectState(state, id);
        return object ? *object : none;
    }
};

}  // namespace

TEST_F(CatAndClothesRunner, TwelveSecondsOfStrokingRaiseTheMoodTwiceAndClosingGivesTheCatsLine) {
    // The first frame on the cat only notices the finger and the lift still counts: 720 moves are
    // twelve seconds of stroking.
    auto dumps = Run(Open("Cat Button") + "dump state\ntouch down 375 690\n" + Stroke(1 + 4 * 60) +
                     "dump state\n" + Stroke(90) + "dump state\n" + Stroke(4 * 60) + "dump state\n" +
                     Stroke(149) + "touch up 375 690\nframes 1\ndump state\n" +
                     "tap CatCloseButton\nwait 1.5\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 7u);
    auto mood = [&](int i) { return dumps[static_cast<size_t>(i)]["state"]["mood"].get<float>(); };
    EXPECT_EQ(mood(1), mood(0)) << "four seconds are not yet enough";
    EXPECT_GT(mood(2), mood(1)) << "five seconds give the care effect";
    EXPECT_EQ(mood(3), mood(2));
    EXPECT_GT(mood(4), mood(3)) << "ten seconds give it again";
    // The care formula: the object's effect, scaled by how much room the mood has left.
    const float effect = Object(dumps[1], "cat")["nextEffect"].get<float>();
    auto rise = [effect](float m) { return effect * std::sin(m * 5.0f / (100 * 3.1415927f) - 4.712389f); };
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(mood(2) - mood(1), rise(mood(1)), 1e-3f);
    EXPECT_NEAR(mood(4) - mood(3), rise(mood(3)), 1e-3f);
    EXPECT_EQ(Object(dumps[4], "cat")["totalUses"], 0) << "stroking is no finished use";

    EXPECT_EQ(dumps[5]["state"], "Interaction");
    EXPECT_EQ(dumps[5]["interactionState"], "Voice");
    EXPECT_NE(dumps[5]["voiceText"], "");
    EXPECT_EQ(Object(dumps[6], "cat")["totalUses"], 1);
}

TEST_F(CatAndClothesRunner, ClearingTheClothesBoardRaisesTheMoodAndLaysANewPile) {
    // Level 0: two rows of one colour group. One chain along the top row and back along the
    // bottom one folds everything.
    std::string trace = "touch down 145 460\n";
    for (int i = 1; i < 5; ++i) trace += "touch move " + std::to_string(145 + 116 * i) + " 460\n";
    for (int i = 4; i >= 0; --i) trace += "touch move " + std::to_string(145 + 116 * i) + " 344\n";
    trace += "touch up 145 344\nwait 2\n";
    auto dumps = Run(Open("Clothes Button", "drag 600 1100 200 1100\nwait 1\n") + "dump state\n" + trace +
                     "dump flow\ndump state\nwait 3\ntap VoiceBubble\nwait 2\ndump flow\ndump scene\n");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[1]["interactionState"], "Voice");
    EXPECT_NE(dumps[1]["voiceText"], "");
    const float before = dumps[0]["state"]["mood"].get<float>();
    const float effect = Object(dumps[0], "clothes")["nextEffect"].get<float>();
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(dumps[2]["state"]["mood"].get<float>() - before,
                effect * std::sin(before * 5.0f / (100 * 3.1415927f) - 4.712389f), 1e-3f)
        << "the care formula, once for the whole board";
    EXPECT_EQ(dumps[2]["state"]["clothesTraced"], true);
    EXPECT_EQ(Object(dumps[2], "clothes")["totalUses"], 1);

    EXPECT_EQ(dumps[3]["state"], "Interaction") << "the round starts again";
    EXPECT_EQ(dumps[3]["interactionState"], "Base");
    int tiles = 0;
    for (const auto& object : dumps[4]) {
        const std::string path = object["path"];
        const size_t at = path.find("/Board/Clothes Tile Inst");
        const bool tile = at != std::string::npos && path.find('/', at + 7) == std::string::npos;
        if (tile && object["activeInHierarchy"] == true) ++tiles;
    }
    EXPECT_EQ(tiles, 10) << "a new pile of two rows";
}
