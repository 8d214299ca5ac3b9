/*
 * Plays the altar through scripted game runs and checks the JSON dumps, which come back in the
 * order of the script's dump commands. One GameRun carries its save from run to run, so the first
 * test can find two things, drag one to another board in a second run and look for it in a third.
 * The second test starts from a prepared save and follows one thing from a written note into the
 * inventory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameRun.h"

using namespace wenlo::test;

namespace {

// The things' space: its origin is 240 below the canvas centre (375, 667); the middle board's
// top is at 210, the low board's at 0, and a thing stands 60 above its bottom.
constexpr float ORIGIN_X = 375, ORIGIN_Y = 667 - 240;
const std::string CLOSE = "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1.5\n";

// The result points into the dump passed in, so that dump has to outlive it; null means no record
// has the id.
const nlohmann::json* Thing(const nlohmann::json& state, const std::string& id) {
    for (const auto& t : state["state"]["altarState"]["altarThings"])
        if (t["definitionID"] == id) return &t;
    return nullptr;
}

// The mood expected after a care round, worked out here apart from the game so that the dump has
// something to be compared with.
float Care(float mood, float effect) {
    const float k = 5.0f / (100 * 3.1415927f);
    // Taking off three quarters of a turn makes this the cosine of mood * k: 1 at mood 0, about
    // 0.70 at 50 and just under 0 at 100, so care does less the better the mood is.
    const auto c = static_cast<float>(std::sin(static_cast<double>(mood * k - 4.712389f)));
    // At mood 50 an effect of 10 gives 50 + 0 + 7 = 57, and an effect of -10 gives 50 - 10 + 7 =
    // 47. The clamp keeps the result within 0 to 100.
    return std::clamp(mood + std::min(effect, 0.0f) + std::fabs(effect) * c, 0.0f, 100.0f);
}

TEST(AltarRunner, TwoFindsStandOnTheShelfAThingDraggedToAnotherBoardStaysThereAfterReopening) {
    GameRun run;
    run.Save(50);
    // Two finds reveal the altar; both fall onto the wide middle board.
    auto first = run.Run(GameRun::WelcomeBack() +
                         "debug find Altar_Acorn\ndebug find Altar_Shell\nwait 1\n" + GameRun::ToTheLeft() +
                         "tap \"Altar Button\"\nwait 4\n"
                         "dump state\n" + CLOSE + "dump state\ndump flow\n");
    ASSERT_EQ(first.size(), 3u);
    const nlohmann::json* acorn = Thing(first[0], "Altar_Acorn");
    const nlohmann::json* shell = Thing(first[0], "Altar_Shell");
    ASSERT_NE(acorn, nullptr);
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR((*acorn)["y"].get<float>(), 270, 0.2f);
    EXPECT_NEAR((*shell)["y"].get<float>(), 270, 0.2f);
    // The one drawn on top is the one a finger on it takes, should the two overlap.
    const std::string dragged = (*acorn)["siblingIndex"] > (*shell)["siblingIndex"] ? "Altar_Acorn" : "Altar_Shell";
    // Which of the two is on top is read from the dump rather than assumed, so the rest of the
    // test speaks of the dragged one and the other.
    const std::string other = dragged == "Altar_Acorn" ? "Altar_Shell" : "Altar_Acorn";
    const float x = (*Thing(first[0], dragged))["x"];
    const float otherX = (*Thing(first[0], other))["x"];
    // Closing the shelf finishes the round with its whole effect, and the companion answers.
    float effect = 0;
    for (const auto& o : first[1]["objectStates"])
        if (o["definitionID"] == "altar") {
            effect = o["nextEffect"];
            EXPECT_EQ(o["totalUses"], 1);
        }
    // The mood before comes from the dump taken with the shelf open, the mood after from the one
    // taken once it was closed.
    EXPECT_NEAR(first[1]["state"]["mood"].get<float>(), Care(first[0]["state"]["mood"], effect), 1e-3f);
    EXPECT_EQ(first[2]["interactionState"], "Voice");
    EXPECT_NE(first[2]["voiceText"], "");

    // A slow drag down to the middle, held for a second so it lifts, then let go.
    std::ostringstream drag;
    // The thing rests at 270, 60 above the middle board's top of 210, and is taken hold of there.
    // The finger lets go at 80; with the picture lifted 70 above it the thing falls from 150. Its
    // bottom is then at 90, under the middle board and over the low one, so it comes to rest at
    // 60.
    drag << "clock +120\n" << GameRun::ToTheLeft() << "tap \"Altar Button\"\nwait 1.5\n"
         << "touch down " << ORIGIN_X + x << " " << ORIGIN_Y + 270 << "\n"
         << "touch move " << ORIGIN_X + x / 2 << " " << ORIGIN_Y + 180 << "\n"
         << "touch move " << ORIGIN_X << " " << ORIGIN_Y + 80 << "\nwait 1.2\n"
         << "touch up " << ORIGIN_X << " " << ORIGIN_Y + 80 << "\nwait 3\ndump state\n"
         << CLOSE << "dump platform\n";
    auto second = run.Run(GameRun::WelcomeBack() + drag.str());
    ASSERT_EQ(second.size(), 2u);
    const nlohmann::json* moved = Thing(second[0], dragged);
    EXPECT_NEAR((*moved)["x"].get<float>(), 0, 0.5f);
    EXPECT_NEAR((*moved)["y"].get<float>(), 60, 0.2f) << "on the low board";
    EXPECT_EQ((*moved)["siblingIndex"], 1) << "drawn over the other";
    EXPECT_NEAR((*Thing(second[0], other))["x"].get<float>(), otherX, 0.01f) << "the other stays";
    EXPECT_NEAR((*Thing(second[0], other))["y"].get<float>(), 270, 0.2f);
    int reports = 0;
    for (const auto& e : second[1]["analytics"]) reports += e["name"] == "AltarThingMoved";
    EXPECT_EQ(reports, 1);

    // Nothing is dragged in this run, so the place and the drawing order it dumps can come only
    // from the save.
    auto third = run.Run(GameRun::WelcomeBack() + "clock +120\n" + GameRun::ToTheLeft() +
                         "tap \"Altar Button\"\nwait 3\ndump state\n");
    ASSERT_EQ(third.size(), 1u);
    moved = Thing(third[0], dragged);
    EXPECT_NEAR((*moved)["x"].get<float>(), 0, 0.5f);
    EXPECT_NEAR((*moved)["y"].get<float>(), 60, 0.2f);
    EXPECT_EQ((*moved)["siblingIndex"], 1);
}

}  // namespace

namespace {

TEST(AltarRunner, ANoteWrittenUnderAPromptIsKeptBesideTheMeaningAndPuttingAwayKeepsThePlace) {
    GameRun run;
    // The record has no prompt and no notes, so those found in the dump later come from the play.
    const nlohmann::json thing = {{"definitionID", "Altar_Button"}, {"onAltar", true}, {"x", 0}, {"y", 270},
                                  {"siblingIndex", -1}};
    run.Save(50, {{"state", {{"altarState", {{"altarThings", {thing}}}}}},
                  {"progressionState",
                   {{"ver", 1},
                    {"altarState",
                     {{"ID", "AltarProgression"},
                      {"wenloObjects", {{{"wenloObject", "Altar Button"}, {"needsFeedback", false}}}}}}}}});
    std::ostringstream script;
    // A touch that goes down and up on one spot counts as a tap and opens the detail view. The
    // remove button is tapped right after typing, with nothing in between to end the edit, so the
    // note must be kept by then.
    script << GameRun::WelcomeBack() << GameRun::ToTheLeft() << "tap \"Altar Button\"\nwait 2\n"
           << "touch down " << ORIGIN_X << " " << ORIGIN_Y + 270 << "\ntouch up " << ORIGIN_X << " "
           << ORIGIN_Y + 270 << "\nwait 1\n"
           << "tap AltarDetailPrompt\nwait 0.5\ntap \"Item 2: Where it came from\"\nwait 0.5\n"
           << "tap AltarDetailNote\nwait 0.3\ntype \"From the coat in the hall\"\n"
           << "tap AltarDetailRemoveButton\nwait 1\ndump state\ndump platform\n"
           << "tap AltarShelfButton\nwait 1\ndump scene\n";
    auto dumps = run.Run(script.str());
    ASSERT_EQ(dumps.size(), 3u);
    const nlohmann::json* button = Thing(dumps[0], "Altar_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["prompt"], 2);
    const auto& notes = (*button)["personalNotes"];
    // Keys and values run side by side: key 0 has the meaning and key 2 the note for the chosen
    // prompt.
    ASSERT_EQ(notes["keys"], nlohmann::json({0, 2}));
    EXPECT_NE(notes["values"][0], "") << "the meaning drawn on opening";
    EXPECT_EQ(notes["values"][1], "From the coat in the hall");
    EXPECT_FALSE((*button)["onAltar"]) << "put away";
    EXPECT_NEAR((*button)["y"].get<float>(), 270, 0.2f);
    int written = 0;
    for (const auto& e : dumps[1]["analytics"]) written += e["name"] == "AltarNoteWritten";
    EXPECT_EQ(written, 1);
    // Cells that are in the scene but switched off are not counted.
    int cells = 0;
    for (const auto& o : dumps[2])
        cells += o["path"].get<std::string>().ends_with("/AltarInventoryCell") && o["activeInHierarchy"].get<bool>();
    EXPECT_EQ(cells, 1) << "the inventory holds it";
}

}  // namespace
