/*
 * Checks the shipped reading texts as content and the parsers' reports on bad lines. The first
 * three tests build a ShippedDefinitions, which loads the manifest and parses it in its
 * constructor, and then walk the resulting definitions for missing titles, thin lists, overlong
 * leaf answers and broken links between phases, pictures and altar things. The plant test compares
 * the built scene's slots with the melodies per mood. The last test feeds small hand-written
 * configs straight to the parsers and reads the captured warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShippedDefinitions.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/MoonGameDefinition.h"
#include "config/PlantReadingGameDefinition.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "readings/moon/MoonGameDefinitionUtil.h"
#include "readings/plantreading/PlantReadingGame.h"
#include "readings/plantreading/PlantReadingGameScene.h"

using namespace wenlo;

namespace {

// Applied to five mood levels in each of eight phases and two plant answers, so raising it
// tightens fifty lists at once.
constexpr size_t MIN_LINES = 4;
// A leaf's label is about this many characters wide.
constexpr size_t MAX_LEAF_TEXT = 14;

// Uses EXPECT rather than ASSERT, so one run reports all the levels of a text that are too short,
// each with its file.
void ExpectEveryLevel(const MoodText& text, const std::string& where) {
    for (MoodLevel level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                            MoodLevel::VeryBadMood})
        EXPECT_GE(text.GetText(level).size(), MIN_LINES) << where << ": " << ToString(level);
}

}  // namespace

TEST(ReadingsContent, EveryPhaseHasATitleThemesMoodLinesAPictureAndAMoonstone) {
    test::ShippedDefinitions s;
    const MoonGameDefinition& moon = s.definitions->interactionDefinitions.moonGameDefinition;
    // These two sizes must stop the test when wrong, because the loop below uses one index for
    // phases, pictures and manifest entries alike.
    ASSERT_EQ(moon.phaseDefinitions.size(), 8u);
    ASSERT_EQ(moon.imageDefinitions.size(), moon.phaseDefinitions.size());
    for (size_t i = 0; i < moon.phaseDefinitions.size(); ++i) {
        const MoonPhaseDefinition& phase = moon.phaseDefinitions[i];
        const std::string file = ContentManifest::MoonPhases()[i].config;
        EXPECT_FALSE(phase.phaseTitle.empty()) << file << ": no PhaseTitle";
        EXPECT_GE(phase.themes.size(), 3u) << file << ": too few Themes";
        ExpectEveryLevel(phase.phaseMoodText, file);
        EXPECT_EQ(moon.imageDefinitions[i].imageDefinitionID, phase.phaseDefinitionID) << "pictures follow the phases";
        EXPECT_TRUE(moon.imageDefinitions[i].sprite.Valid()) << phase.phaseDefinitionID;
        const std::string stone = MoonGameDefinitionUtil::MoonStoneFor(phase.phaseDefinitionID);
        // Stops here on a missing stone, since the altar search below would have no ID to look
        // for.
        ASSERT_FALSE(stone.empty()) << file << ": the phase ID " << phase.phaseDefinitionID << " has no moonstone";
        bool onAltar = false;
        for (const auto& thing : s.definitions->interactionDefinitions.altarGameDefinition.thingDefinitions)
            onAltar = onAltar || thing.thingDefinitionID == stone;
        EXPECT_TRUE(onAltar) << stone << " is not an altar thing";
    }
    for (const char* id : {"Southern", "Northern"}) {
        bool found = false;
        for (const auto& h : moon.hemisphereDefinitions) found = found || h.hemisphereDefinitionID == id;
        EXPECT_TRUE(found) << "no hemisphere " << id;
    }
    // The log member is constructed before the ShippedDefinitions constructor body parses
    // anything, so warnings from the whole load are counted here.
    EXPECT_EQ(s.log.Count(engine::LogLevel::Warning), 0) << "every key of the shipped texts is known";
}

TEST(ReadingsContent, TheYesAndNoTextsHaveShortLeafAnswersAndMoodLinesForEveryLevel) {
    test::ShippedDefinitions s;
    const PlantReadingGameDefinition& plant = s.definitions->interactionDefinitions.plantReadingGameDefinition;
    for (const auto* answer : {&plant.yesReadingDefinition, &plant.noReadingDefinition}) {
        // An answer without a config is still named in failure messages, by its definition ID.
        const std::string file = answer->config ? answer->config->name : answer->readingDefinitionID;
        EXPECT_GE(answer->readings.size(), 3u) << file;
        for (const std::string& reading : answer->readings) {
            EXPECT_LE(reading.size(), MAX_LEAF_TEXT) << file << ": \"" << reading << "\" is too long for a leaf";
            // An opening bracket would be shown on the leaf as it stands.
            EXPECT_EQ(reading.find('['), std::string::npos) << file << ": a leaf's answer has no variables";
        }
        ExpectEveryLevel(answer->readingMoodText, file);
    }
    EXPECT_EQ(s.log.Count(engine::LogLevel::Warning), 0);
}

TEST(ReadingsContent, ThePlantHasSlotsForItsMostWindingStalkAndAMelodyForIt) {
    test::ShippedDefinitions s;
    s.scene.Add(BuildPlantReadingGame());
    auto* game = s.scene.Root().Find("PlantReadingGame/PlantReadingInteraction")->GetComponent<PlantReadingGame>();
    const int slots = static_cast<int>(game->nodes.size());
    // Six control points at the least, each with room for its node.
    EXPECT_GE(slots, 14);
    // Two slots per control point plus two more: 14 slots carry 6 control points, and 30 slots
    // would carry 14.
    const int mostControlPoints = (slots - 2) / 2;
    for (MoodLevel level : {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                            MoodLevel::VeryBadMood}) {
        // The longest plant sets the demand on each mood's melodies: with 30 slots and 14 control
        // points, at least 11 melodies are needed.
        const auto& melodies = s.definitions->melodyDefinition.defaultMelodies.GetMelodies(level);
        EXPECT_GE(static_cast<int>(melodies.size()), mostControlPoints - 3) << ToString(level);
    }
}

TEST(ReadingsContent, AMisspeltKeyIsNamedWithItsFileAndLine) {
    engine::LogCapture log;
    MoonPhaseDefinition phase;
    // The second line has "Theme" where the key is "Themes". It must be reported with its line
    // number, counted from one, and must leave the theme list empty.
    phase.config = ConfigText{"moonphases/Moon_Full.txt", "PhaseTitle=Full Moon\nTheme=Let go.\n"};
    MoonGameDefinition::ParseConfig(phase);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moonphases/Moon_Full.txt line 2: unknown key \"Theme\""));
    EXPECT_TRUE(phase.themes.empty());

    PlantReadingDefinition yes;
    // The space before the second "Reading" makes it a different key, as keys are not trimmed. The
    // line is warned about and its value dropped, so just "yes" remains.
    yes.config = ConfigText{"plantreading/Yes.txt", "Reading=yes\n Reading=oh yes\n"};
    PlantReadingGameDefinition::ParseConfig(yes);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "plantreading/Yes.txt line 2"));
    EXPECT_EQ(yes.readings, std::vector<std::string>{"yes"});
}
