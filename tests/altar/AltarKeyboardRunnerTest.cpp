#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameRun.h"

using namespace wenlo::test;

namespace {

nlohmann::json Thing(const char* id, float x, float y) {
    return {{"timeUtc", 134168328040166747LL},
            {"definitionID", id},
            {"memory", ""},
            {"onAltar", true},
            {"x", x},
            {"y", y},
            {"siblingIndex", -1},
            {"isFlipped", false},
            {"prompt", 0},
            {"personalNotes", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
}

// The acorn on the left of the wide middle board, the shell on its right and the pebble drawn
// over the shell's middle; the altar is in the room, whose first stops are the menu button,
// then the altar.
void SaveThreeThings(GameRun& run) {
    const nlohmann::json things = {Thing("Altar_Acorn", -150, 270), Thing("Altar_Shell", 170, 270),
                                   Thing("Altar_Pebble", 140, 270)};
    run.Save(50,
             {{"state", {{"altarState", {{"altarThings", things}}}}},
              {"progressionState",
               {{"ver", 1},
                {"altarState", {{"ID", "AltarProgression"}, {"wenloObjects", GameRun::Shown({"Altar Button"})}}}}}});
}

void ExpectKeysOnly(const std::string& script) {
    for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
        EXPECT_EQ(script.find(pointer), std::string::npos) << "not a key: " << pointer;
}

const std::string OPEN_BY_KEYS = "wait 3\nkey return\nwait 1\nkey tab\nkey tab\ndump focus\nkey return\nwait 2\n";

}  // namespace

const nlohmann::json* Record(const nlohmann::json& save, const std::string& id) {
    for (const auto& t : save["state"]["altarState"]["altarThings"])
        if (t["definitionID"] == id) return &t;
    return nullptr;
}

TEST(AltarKeyboardRunner, ThingsAreChosenLiftedCarriedPutDownAndPutBackWithKeysAloneAndTheShelfClosesByKeys) {
    GameRun run;
    SaveThreeThings(run);
    const std::string play =
        OPEN_BY_KEYS +
        "dump focus\n"
        // The shell, past the pebble: lifted where the pebble leaves it bare, carried up and left
        // onto the top board, put down.
        "key right\nwait 0.2\nkey right\nwait 0.2\nkey return\nwait 0.3\n"
        "key hold up+left\nwait 0.6\nkey release up+left\n"
        "dump focus\nkey return\nwait 1.5\ndump state\n"
        // The acorn: lifted, carried down, and the back key takes it back to its place; no menu.
        "key left\nwait 0.2\nkey left\nwait 0.2\nkey return\nwait 0.3\n"
        "key hold down\nwait 0.5\nkey release down\nkey escape\nwait 1.5\ndump flow\ndump state\n"
        // Not carrying, the back key opens the menu as ever; its fifth stop closes the shelf.
        "key escape\nwait 0.8\nkey tab\nkey tab\nkey tab\nkey tab\nkey tab\ndump focus\nkey return\nwait 1.5\n"
        "dump flow\ndump state\ndump platform\n";
    ExpectKeysOnly(play);
    auto d = run.Run(play);
    ASSERT_EQ(d.size(), 10u) << run.output.substr(0, 3000);
    EXPECT_EQ(d[0]["focused"], "Altar Button");
    ASSERT_TRUE(d[1]["pointer"].is_object()) << "the shelf opened by a key plays through its keyboard finger";
    EXPECT_EQ(d[1]["pointer"]["down"], false);
    EXPECT_EQ(d[2]["pointer"]["down"], true) << "the finger stays down while the thing is carried";

    const nlohmann::json* shell = Record(d[3], "Altar_Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR((*shell)["y"].get<float>(), 480, 0.2f) << "it fell onto the top board (top 420, 60 above its bottom)";
    EXPECT_LT(std::fabs((*shell)["x"].get<float>()), 170.0f) << "within the top board's half width";
    EXPECT_LT((*shell)["x"].get<float>(), 150.0f) << "carried to the left";
    const nlohmann::json* pebble = Record(d[3], "Altar_Pebble");
    ASSERT_NE(pebble, nullptr);
    EXPECT_NEAR((*pebble)["x"].get<float>(), 140, 0.5f) << "the pebble over the shell's middle stayed";
    EXPECT_NEAR((*pebble)["y"].get<float>(), 270, 0.2f);

    EXPECT_EQ(d[4]["interactionState"], "Base") << "the back key put the acorn back instead of opening the menu";
    const nlohmann::json* acorn = Record(d[5], "Altar_Acorn");
    ASSERT_NE(acorn, nullptr);
    EXPECT_NEAR((*acorn)["x"].get<float>(), -150, 0.5f);
    EXPECT_NEAR((*acorn)["y"].get<float>(), 270, 0.2f);
    EXPECT_NEAR((*Record(d[5], "Altar_Shell"))["y"].get<float>(), 480, 0.2f);

    EXPECT_EQ(d[6]["focused"], "InteractionMenuCloseButton");
    EXPECT_EQ(d[7]["interactionState"], "Voice") << "closing the shelf finishes the care round";
    const nlohmann::json* altar = GameRun::ObjectState(d[8], "altar");
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ((*altar)["totalUses"], 1);
    int moved = 0;
    for (const auto& e : d[9]["analytics"]) moved += e["name"] == "AltarThingMoved";
    EXPECT_EQ(moved, 1) << "moving things by keys is reported once a visit, as by a finger";
}

TEST(AltarKeyboardRunner, TheDetailViewOpenedBySpaceStartsOnItsFirstButtonAndClosingItReturnsToTheThingShown) {
    GameRun run;
    SaveThreeThings(run);
    const std::string play = OPEN_BY_KEYS +
                             // The shell opened with Space, closed with Return on the focus it opened with.
                             "key right\nwait 0.2\nkey right\nwait 0.2\nkey space\nwait 1.5\ndump focus\n"
                             "key return\nwait 1.5\ndump focus\n"
                             // The keys play on with the shell: lifted, carried up and left, put down.
                             "key return\nwait 0.3\nkey hold up+left\nwait 0.6\nkey release up+left\n"
                             "key return\nwait 1.5\ndump state\n";
    ExpectKeysOnly(play);
    auto d = run.Run(play);
    ASSERT_EQ(d.size(), 4u) << run.output.substr(0, 3000);
    EXPECT_EQ(d[1]["focused"], "AltarDetailCloseButton") << "no Tab needed first";
    EXPECT_EQ(d[2]["focused"], "");
    ASSERT_TRUE(d[2]["pointer"].is_object()) << "closed, the keys play the shelf again";
    EXPECT_NEAR((*Record(d[3], "Altar_Shell"))["y"].get<float>(), 480, 0.2f) << "the shell shown was the one carried";
    EXPECT_NEAR((*Record(d[3], "Altar_Acorn"))["y"].get<float>(), 270, 0.2f);
}
