/*
 * Plays tarot readings through the whole game by script and checks the dumps the script asks for.
 * The fixture saves a starting state, small helpers build pieces of script that the tests join
 * together, and each run returns its dumps as JSON. What the game showed is then compared with the
 * shipped card texts, which are loaded separately. Scripts depend on their waits and on the order
 * of taps, and dumps are picked by position, so adding a dump shifts the indices after it.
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

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "readings/tarot/TarotGameDefinitionUtil.h"
#include "state/WenloState.h"
#include "support/GameRun.h"
#include "support/ShippedTutorials.h"
#include "support/CareFormula.h"

using namespace wenlo;

namespace {

// UTC times. The first two must fall on the same day, three hours apart, and the third on the next
// day, because the stored card is kept within a day and the deck is dealt again after it.
const char* MORNING = "2026-03-01T09:00:00Z";
const char* NOON = "2026-03-01T12:00:00Z";
const char* NEXT_MORNING = "2026-03-02T09:00:00Z";
// The middle of the table, where the laid-out deck always covers the cloth and where the drawn
// card comes to rest.
const std::string TABLE_CENTRE = "375 467";

using wenlo::test::CareFormula;

// The whole game, headless, for a returning player who has seen every tutorial and has had
// the deck since yesterday.
class TarotRunner : public ::testing::Test {
protected:
    test::GameRun game{MORNING};

    TarotRunner() {
        // The saved state must show "Tarot Button", since the scripts open the table by tapping
        // it. The calendar time is taken from the game's own clock, which the member initializer
        // has already set to MORNING.
        game.Save(40, {{"progressionState",
                        {{"ver", 1},
                         {"lastCalendarTimeUtc", game.NowUtc()},
                         {"calendarState",
                          {{"ID", "CalendarProgression"},
                           {"wenloObjects", test::GameRun::Shown({"Tarot Button"})},
                           {"day1", true}}}}}});
    }

    // Runs within one test share the same game, so a later run finds what an earlier one stored.
    // The dumps come back in the order in which the script asks for them.
    std::vector<nlohmann::json> Run(const std::string& now, const std::string& script) {
        game.now = now;
        return game.Run(script, 5);
    }

    // The welcome-back bubble tapped away, and the room dragged to show the deck at its left end.
    static std::string Welcome() { return "wait 3\ntap TutorialBubble\nwait 1\ndrag 100 1100 500 1100\nwait 1\n"; }
    // Hours later the welcome begins with a line about the time away.
    static std::string WelcomeBack() { return "wait 3\ntap TutorialBubble\nwait 3\n" + Welcome(); }
    static std::string TapTable() { return "touch down " + TABLE_CENTRE + "\ntouch up " + TABLE_CENTRE + "\n"; }
    // Opens the deck, draws the card under the centre, waits for the flip and taps it again.
    static std::string DrawAndRead() {
        // The first tap on the table draws the card and the second, after the flip, opens its
        // reading. Without the wait between them the second tap would arrive while the card is
        // still turning.
        return "drag 100 1100 500 1100\nwait 1\ntap \"Tarot Button\"\nwait 1.5\n" + TapTable() + "wait 1.5\n" + TapTable() + "wait 1.5\n";
    }
    // Expects a whole state dump, where objectStates stands beside "state" and not inside it. The
    // pointer leads into that dump and must not outlive it; null means there is no tarot entry.
    static const nlohmann::json* TarotObject(const nlohmann::json& state) {
        for (const auto& object : state["objectStates"])
            if (object["definitionID"] == "tarot") return &object;
        return nullptr;
    }
    // The cards of the table that are on, by name.
    static std::vector<std::string> CardsOnTable(const nlohmann::json& scene) {
        std::vector<std::string> names;
        const std::string table = "TarotTable/";
        for (const auto& object : scene) {
            const std::string path = object["path"];
            const size_t at = path.find(table);
            if (at == std::string::npos || !object["activeInHierarchy"].get<bool>()) continue;
            // Only direct children of the table count: "TarotTable/X" gives "X", while
            // "TarotTable/X/Y" still has a slash in the rest and is left out, so the parts of a
            // card are not counted as cards.
            const std::string rest = path.substr(at + table.size());
            if (rest.find('/') == std::string::npos) names.push_back(rest);
        }
        return names;
    }
};

// The shipped definitions, parsed as the game parses them.
struct ShippedTarot {
    engine::Scene scene;
    // Not owned: the component belongs to the object that the scene holds, so it lives as long as
    // the scene member.
    DefinitionManager* definitions = nullptr;

    ShippedTarot() {
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        // The content has to be in place before Initialize, which turns the card texts into themes
        // and mood lines.
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
    }
    // Looks in deck number 0 only and gives null for an id that deck does not have.
    const TarotCardDefinition* Card(const std::string& id) const {
        return TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(
            definitions->interactionDefinitions.tarotGameDefinition, 0, StringHash(id));
    }
};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

TEST_F(TarotRunner, ACardDrawnAndTappedIsReadByMoodStoredAwardedAndRaisesTheMoodInFull) {
    // Five dumps: the state before the reading, the theme, the mood line after one tap on the
    // bubble, the voice line after the table is closed, and the state at the end. The second tap
    // on the bubble ends the mood line, so that the close button can be reached.
    auto dumps = Run(MORNING, Welcome() + "dump state\n" + DrawAndRead() + "dump flow\n" +
                                  "tap TutorialBubble\nwait 1.5\ndump flow\ntap TutorialBubble\nwait 1.5\n"
                                  "tap TarotCloseButton\nwait 1.5\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 5u);
    const nlohmann::json& before = dumps[0];
    const nlohmann::json& after = dumps[4];

    const auto& readings = after["state"]["tarotState"]["tarotReadings"];
    ASSERT_EQ(readings.size(), 1u) << after["state"]["tarotState"].dump();
    const std::string card = readings[0]["cardDefinitionID"];
    EXPECT_FALSE(readings[0]["reversed"].get<bool>()) << "reversals are off by default";

    ShippedTarot shipped;
    const TarotCardDefinition* definition = shipped.Card(card);
    ASSERT_NE(definition, nullptr) << card;
    EXPECT_EQ(dumps[1]["interactionState"], "Tutorial");
    // Any of the card's upright themes will do, since the test does not fix which one is picked.
    // The upright lists apply because the stored reading is not reversed.
    EXPECT_TRUE(Contains(definition->themes, dumps[1]["tutorialText"])) << dumps[1]["tutorialText"];
    // The level comes from the mood before the reading. The mood at the end has already been
    // raised and could fall into another level with other lines.
    const MoodLevel level = WenloState::CalculateMoodLevel(before["state"]["mood"].get<float>());
    EXPECT_TRUE(Contains(definition->cardMoodText.GetText(level), dumps[2]["tutorialText"]))
        << dumps[2]["tutorialText"];

    const auto& things = after["state"]["altarState"]["altarThings"];
    ASSERT_EQ(things.size(), 1u);
    EXPECT_EQ(things[0]["definitionID"], card);

    EXPECT_EQ(dumps[3]["interactionState"], "Voice") << dumps[3].dump();
    EXPECT_NE(dumps[3]["voiceText"], "");
    const nlohmann::json* tarot = TarotObject(after);
    ASSERT_NE(tarot, nullptr);
    EXPECT_EQ((*tarot)["totalUses"], 1);
    // The effect is read from the final state and applied to the mood before the reading; the sum
    // must match the final mood within 0.001.
    const float effect = (*tarot)["nextEffect"];
    EXPECT_NEAR(after["state"]["mood"].get<float>(), CareFormula(before["state"]["mood"], effect), 1e-3f);
}

TEST_F(TarotRunner, TodaysCardStaysTodaysCardAcrossRestartsAndANewDayDealsTheDeckAgain) {
    auto first = Run(MORNING, Welcome() + DrawAndRead() + "tap TutorialBubble\nwait 1.5\ntap TutorialBubble\n"
                                          "wait 1.5\ntap TarotCloseButton\nwait 1.5\ndump state\n");
    ASSERT_EQ(first.size(), 1u);
    const std::string card = first[0]["state"]["tarotState"]["tarotReadings"][0]["cardDefinitionID"];

    // The scene is dumped before the table is tapped, so the single card on it comes from the
    // stored reading. The tap then shows one of its themes again and must not add a second
    // reading.
    auto later = Run(NOON, WelcomeBack() + "drag 100 1100 500 1100\nwait 1\ntap \"Tarot Button\"\nwait 1.5\ndump scene\n" + TapTable() +
                               "wait 1.5\ndump flow\ndump state\n");
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(CardsOnTable(later[0]), std::vector<std::string>{card});
    ShippedTarot shipped;
    EXPECT_TRUE(Contains(shipped.Card(card)->themes, later[1]["tutorialText"])) << later[1]["tutorialText"];
    EXPECT_EQ(later[2]["state"]["tarotState"]["tarotReadings"].size(), 1u);

    auto tomorrow = Run(NEXT_MORNING, WelcomeBack() + "drag 100 1100 500 1100\nwait 1\ntap \"Tarot Button\"\nwait 1.5\ndump scene\n");
    ASSERT_EQ(tomorrow.size(), 1u);
    // A full deck on the table means that yesterday's reading no longer holds the round.
    EXPECT_EQ(CardsOnTable(tomorrow[0]).size(), ContentManifest::TarotCards().size());
}

TEST_F(TarotRunner, TheReversalsOptionIsChosenInTheMenuStoredAndTheDeckDealtAgain) {
    // The first dump is taken with the menu open. The other three follow once the toggle list is
    // closed, when the choice is stored and the table has been dealt again.
    auto dumps = Run(MORNING, Welcome() + "drag 100 1100 500 1100\nwait 1\ntap \"Tarot Button\"\nwait 1.5\ntap MenuButton\nwait 1\ndump scene\n"
                                          "tap InteractionMenuCustomization1\nwait 1\ntap ToggleOption0\n"
                                          "tap ToggleOptionsCloseButton\nwait 1.5\ndump flow\ndump state\ndump scene\n");
    ASSERT_EQ(dumps.size(), 4u);
    bool decksShown = true, reversalsShown = false;
    for (const auto& object : dumps[0]) {
        const std::string path = object["path"];
        // The slash in the suffix makes the whole object name match, not just its end.
        if (path.ends_with("/InteractionMenuCustomization0")) decksShown = object["activeInHierarchy"];
        if (path.ends_with("/InteractionMenuCustomization1")) reversalsShown = object["activeInHierarchy"];
    }
    EXPECT_TRUE(reversalsShown);
    EXPECT_TRUE(decksShown) << "the interaction lists are in the game, so the deck list opens";

    EXPECT_EQ(dumps[1]["interactionState"], "Base") << dumps[1].dump();
    bool stored = false;
    // The result is carried over the loop, so the option may stand anywhere in the list.
    for (const auto& option : dumps[2]["optionsState"]["options"])
        stored = stored || (option["type"] == 2 && option["option"] == "On");
    EXPECT_TRUE(stored) << dumps[2]["optionsState"].dump();
    EXPECT_EQ(CardsOnTable(dumps[3]).size(), ContentManifest::TarotCards().size()) << "the round starts again";
}
