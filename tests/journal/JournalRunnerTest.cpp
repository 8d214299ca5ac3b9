/*
 * Plays the journal through the whole game with scripted taps and drags, then judges the dumped
 * state and flow as JSON. The static helpers return pieces of script; a test joins them in the
 * order a player would act, and Run hands back the dumps in the order the script asked for them.
 * Successive runs in one test share the fixture's save, so a later run carries on from what an
 * earlier one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "support/GameRun.h"
#include "support/ShippedTutorials.h"
#include "support/CareFormula.h"

using namespace wenlo;

namespace {

const char* MORNING = "2026-03-01T09:00:00Z";

using wenlo::test::CareFormula;

// The whole game, headless, for a returning player who has seen every tutorial and has had
// the journal since yesterday.
class JournalRunner : public ::testing::Test {
protected:
    // Declared before folder, whose initializer reads the path from it.
    test::GameRun game{MORNING};
    std::string folder = game.folder.path;

    JournalRunner() {
        // The first argument is the mood, 40, which a cancelled visit must leave as it is.
        game.Save(40, {{"progressionState",
                        {{"ver", 1},
                         {"lastCalendarTimeUtc", game.NowUtc()},
                         {"calendarState",
                          {{"ID", "CalendarProgression"},
                           {"wenloObjects", test::GameRun::Shown({"Journal Button"})},
                           {"day1", true}}}}}});
    }

    std::vector<nlohmann::json> Run(const std::string& script) { return game.Run(script, 5); }

    // Into the room, the journal scrolled into view, opened, and its cover tapped open.
    static std::string OpenJournal() {
        return "wait 3\ntap TutorialBubble\nwait 1\ndrag 100 1100 700 1100\nwait 1\ntap \"Journal Button\"\nwait 2\n"
               "touch down 375 330\ntouch up 375 330\nwait 1.5\n";
    }
    // The middle card, from the top of the page down onto it, or along the top strip.
    static std::string DropPromptOnPage() { return "drag 415 1017 415 700\nwait 2\n"; }
    static std::string DropPromptInDiscard() { return "drag 415 1017 455 1010\nwait 1\n"; }
    // The text goes between double quotes unescaped and each command ends at its line break, so it
    // must hold neither a quote nor a newline.
    static std::string Write(const std::string& text) {
        return "tap JournalEntryArea\nwait 1\ntype \"" + text + "\"\ntap TextInputSubmitButton\nwait 1\n";
    }
    static std::string Close() { return "tap JournalCloseButton\nwait 2\n"; }

    // Hands out a reference into the dump, so the dump must outlive it. The const operator[] of
    // nlohmann::json does not add a missing key, so the path has to exist.
    static const nlohmann::json& Journal(const nlohmann::json& save) { return save["state"]["journalState"]; }
    static float Strength(const nlohmann::json& save, int strength) {
        // A strength with no record counts as 0, so a before-and-after comparison works even if
        // the record first appears in between.
        for (const auto& v : save["state"]["companionState"]["strengthValues"])
            if (v["strength"] == strength) return v["strengthValue"];
        return 0;
    }
    static const nlohmann::json* JournalObject(const nlohmann::json& save) {
        for (const auto& object : save["objectStates"])
            if (object["definitionID"] == "journal") return &object;
        return nullptr;
    }
};

}  // namespace

TEST_F(JournalRunner, APromptDroppedOnThePageAndALineWrittenAreStoredAndRaiseTheMood) {
    // dumps[0] is taken before the card is dropped, dumps[1] is the flow and dumps[2] the state
    // after closing.
    auto dumps = Run(OpenJournal() + "dump state\n" + DropPromptOnPage() + Write("A slow morning with tea.") +
                     Close() + "dump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 3u);
    const auto& before = dumps[0];
    const auto& after = dumps[2];
    ASSERT_EQ(Journal(after)["pages"].size(), 1u);
    const auto& page = Journal(after)["pages"][0];
    EXPECT_FALSE(page["prompt"].get<std::string>().empty());
    EXPECT_EQ(page["entry"], "A slow morning with tea.");
    const int strength = page["strength"];
    ASSERT_GE(strength, 0);
    ASSERT_LT(strength, 24);
    EXPECT_EQ(Strength(after, strength), Strength(before, strength) + 1);
    EXPECT_EQ(after["state"]["companionState"]["currentStrength"], strength);
    // The offered prompt is the one written to.
    bool offered = false;
    // The page stores the prompt's ID as its text, so it can be matched against the offer dumped
    // before the drop.
    for (const auto& prompt : Journal(before)["prompts"]) offered = offered || prompt["promptID"] == page["prompt"];
    EXPECT_TRUE(offered);
    EXPECT_EQ(Journal(after)["stickers"].size(), 24u);

    EXPECT_EQ(dumps[1]["interactionState"], "Voice") << dumps[1].dump();
    EXPECT_NE(dumps[1]["voiceText"], "");
    const nlohmann::json* journal = JournalObject(after);
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ((*journal)["totalUses"], 1);
    // The expected mood is computed from the mood before the visit and the nextEffect in the
    // journal's record, so no effect value is fixed here.
    EXPECT_NEAR(after["state"]["mood"].get<float>(), CareFormula(before["state"]["mood"], (*journal)["nextEffect"]), 1e-3f);
}

TEST_F(JournalRunner, ADiscardedPromptGivesNothingAndClosingUnwrittenCancelsButKeepsThePageForNextTime) {
    // The first card goes to the discard strip and the state is dumped there, then another card
    // goes onto the page, which is closed unwritten.
    auto first = Run(OpenJournal() + DropPromptInDiscard() + "dump state\n" + DropPromptOnPage() + Close() +
                     "dump flow\ndump state\n");
    ASSERT_EQ(first.size(), 3u);
    const auto& discarded = Journal(first[0])["pages"][0];
    EXPECT_EQ(discarded["prompt"], "");
    for (const auto& v : first[0]["state"]["companionState"]["strengthValues"]) EXPECT_EQ(v["strengthValue"], 0);

    const auto& cancelled = first[2];
    EXPECT_EQ(first[1]["state"], "Room") << "a cancelled round has no voice line";
    EXPECT_EQ(cancelled["state"]["mood"], 40);
    const auto& page = Journal(cancelled)["pages"][0];
    EXPECT_FALSE(page["prompt"].get<std::string>().empty());
    EXPECT_EQ(Strength(cancelled, page["strength"]), 1) << "the point stays with the prompt";

    // The unwritten page with its prompt is shown again rather than a new one.
    auto second = Run(OpenJournal() + Write("Now I write.") + Close() + "dump state\n");
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(Journal(second[0])["pages"].size(), 1u);
    EXPECT_EQ(Journal(second[0])["pages"][0]["prompt"], page["prompt"]);
    EXPECT_EQ(Journal(second[0])["pages"][0]["entry"], "Now I write.");
    EXPECT_GT(second[0]["state"]["mood"].get<float>(), 40);

    // A written page makes the next visit start on a fresh one, with a fresh offer. The
    // journal's use record goes, so that it opens again at once instead of resting.
    {
        std::ifstream in(folder + "/data/gameState.dat");
        nlohmann::json save = nlohmann::json::parse(in);
        // Only the object records are emptied; the pages sit under state and survive. The parse
        // has finished before the output stream truncates the same file.
        save["objectStates"] = nlohmann::json::array();
        std::ofstream(folder + "/data/gameState.dat") << save.dump();
    }
    auto third = Run(OpenJournal() + "dump state\n");
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(Journal(third[0])["pages"].size(), 2u);
    EXPECT_EQ(Journal(third[0])["lastPopulatedPage"], 2);
}

TEST_F(JournalRunner, DeletingTheOnlyPageTakesThePointBackAndLeavesAFreshPage) {
    // One run, four dumps: the written page, deletion cancelled, deletion confirmed, and the flow
    // after closing.
    auto dumps = Run(OpenJournal() + DropPromptOnPage() + Write("Gone soon.") + "dump state\n" +
                     "tap JournalDeleteButton\nwait 0.5\ntap JournalDeleteCancel\nwait 0.5\ndump state\n"
                     "tap JournalDeleteButton\nwait 0.5\ntap JournalDeleteYes\nwait 3\ndump state\n" +
                     Close() + "dump flow\n");
    ASSERT_EQ(dumps.size(), 4u);
    // Kept from the first dump, because the written page is gone from the later one in which its
    // point must be back at 0.
    const int strength = Journal(dumps[0])["pages"][0]["strength"];
    EXPECT_EQ(Strength(dumps[0], strength), 1);
    EXPECT_EQ(Journal(dumps[1])["pages"].size(), 1u) << "cancel keeps the page";
    const auto& after = dumps[2];
    ASSERT_EQ(Journal(after)["pages"].size(), 1u);
    EXPECT_EQ(Journal(after)["pages"][0]["prompt"], "");
    EXPECT_EQ(Journal(after)["pages"][0]["entry"], "");
    EXPECT_EQ(Strength(after, strength), 0);
    EXPECT_EQ(dumps[3]["state"], "Room") << "nothing written on the fresh page: the close cancels";
}

TEST_F(JournalRunner, AVeryLongEntryIsCutToWhatAPageHolds) {
    // Nine characters a turn end at 2007, well past the 1200 that a page keeps.
    std::string words;
    while (words.size() < 2000) words += "calm tea ";
    auto dumps = Run(OpenJournal() + DropPromptOnPage() + Write(words) + "dump state\n" + Close() + "dump flow\n");
    ASSERT_EQ(dumps.size(), 2u);
    const std::string entry = Journal(dumps[0])["pages"][0]["entry"];
    EXPECT_EQ(entry.size(), 1200u);
    // Found at position 0, the entry is the start of the typed text, cut at the end and otherwise
    // unaltered.
    EXPECT_EQ(words.rfind(entry, 0), 0u);
    EXPECT_EQ(dumps[1]["interactionState"], "Voice") << "a written page closes as a success";
}

TEST_F(JournalRunner, AStickerDraggedOnTheCoverIsDrawnOnTopAndKeepsItsNewPlace) {
    Run(OpenJournal() + Close());  // lays the stickers out and saves them
    auto look = Run("dump state\n");
    ASSERT_EQ(look.size(), 1u);
    // The last sticker is drawn on top, so a touch at its middle takes this one even where
    // stickers overlap.
    const auto& top = Journal(look[0])["stickers"].back();
    // The sticker area's middle is at (365, 687) on the canvas; records are in hundreds.
    const int x = 365 + static_cast<int>(top["x"].get<float>() * 100);
    const int y = 687 + static_cast<int>(top["y"].get<float>() * 100);
    // The same way in as OpenJournal but without its last touch, so the cover stays closed and its
    // stickers can be dragged.
    auto dumps = Run("wait 3\ntap TutorialBubble\nwait 1\ndrag 100 1100 700 1100\nwait 1\ntap \"Journal Button\"\nwait 2\n"
                     "drag " + std::to_string(x) + " " + std::to_string(y) + " 300 800\nwait 1\ndump state\n");
    ASSERT_EQ(dumps.size(), 1u);
    const auto& moved = Journal(dumps[0])["stickers"].back();
    EXPECT_EQ(moved["stickerId"], top["stickerId"]);
    // Dropped at (300, 800): (300 - 365) / 100 = -0.65 and (800 - 687) / 100 = 1.13. The tolerance
    // allows five canvas units.
    EXPECT_NEAR(moved["x"].get<float>(), -0.65f, 0.05f);
    EXPECT_NEAR(moved["y"].get<float>(), 1.13f, 0.05f);
    EXPECT_EQ(Journal(dumps[0])["stickers"].size(), 24u);
}
