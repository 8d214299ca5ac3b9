/*
 * Checks the values that depend on a mood level: texts and colors with their fallback, default
 * melodies read from text, and the choice of a mood parameter set. The last test needs a manager
 * in a scene and the shared GameState, while the others work on plain objects.
 */
#include <gtest/gtest.h>

#include "config/DefinitionManager.h"
#include "config/MelodyDefinition.h"
#include "config/MoodText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "state/GameState.h"
#include "state/MoodStateUtil.h"

using namespace wenlo;

TEST(MoodValueSets, UnsetAndUnknownLevelsGiveTheNeutralEntry) {
    MoodText text;
    text.neutralMoodText = {"meh"};
    text.veryGoodMoodText = {"yay"};
    EXPECT_EQ(text.GetText(MoodLevel::VeryGoodMood)[0], "yay");
    EXPECT_EQ(text.GetText(MoodLevel::Unset)[0], "meh");
    // Values outside the enum must reach the fallback rather than index past the entries.
    EXPECT_EQ(text.GetText(static_cast<MoodLevel>(-1))[0], "meh");
    EXPECT_EQ(text.GetText(static_cast<MoodLevel>(99))[0], "meh");
    MoodColor colors;
    colors.neutralMoodColor = engine::Color::Black();
    EXPECT_EQ(colors.GetColor(MoodLevel::Unset), engine::Color::Black());
    // A real level that was left alone keeps its own default, white, and does not fall back to the
    // neutral black.
    EXPECT_EQ(colors.GetColor(MoodLevel::BadMood), engine::Color::White());
}

TEST(MelodyText, EachLineOfALevelIsOneMelodyOfNotes) {
    MelodyDefinition d;
    // The second line, "7 +9 -2", becomes one melody with notes 7, 9 and -2. An unknown key or a
    // line without "=" does not fail the parse.
    d.melodyConfig = ConfigText{"melodies.txt",
                                "VeryGoodMoodDefaultMelody=7\nVeryGoodMoodDefaultMelody=7 +9 -2\n"
                                "BadMoodDefaultMelody=3 5\nUnknownMelody=1\nno pieces\n"};
    ASSERT_TRUE(d.Initialize());
    auto& good = d.defaultMelodies.GetMelodies(MoodLevel::VeryGoodMood);
    ASSERT_EQ(good.size(), 2u);
    ASSERT_EQ(good[1].notes.size(), 3u);
    EXPECT_EQ(good[1].notes[1].note, 9);
    EXPECT_EQ(good[1].notes[2].note, -2);
    EXPECT_FLOAT_EQ(good[1].notes[0].volume, 1);
    EXPECT_FLOAT_EQ(good[1].notes[0].silence, 0.25f);
    EXPECT_EQ(d.defaultMelodies.badMoodMelodies.at(0).notes.size(), 2u);
}

TEST(MelodyText, AnEmptyPieceIsAFault) {
    // One blank separates two notes, so a double, leading or trailing blank leaves an empty piece.
    for (const char* text : {"GoodMoodDefaultMelody=1  2", "GoodMoodDefaultMelody= 1", "GoodMoodDefaultMelody=1 2 ", "GoodMoodDefaultMelody=1 x"}) {
        MelodyDefinition d;
        d.melodyConfig = ConfigText{"melodies.txt", text};
        engine::LogCapture log;
        EXPECT_FALSE(d.Initialize()) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "melodies.txt line 1")) << text;
    }
}

TEST(MoodParameterSets, TheSavedIndexChoosesASetWhenThereIsOne) {
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    auto* manager = owner->AddComponent<DefinitionManager>();
    scene.Add(std::move(owner));
    // GameState is shared by the whole process, so it is reset here and again at the end.
    GameState::ResetInstance();
    auto& sets = manager->moodDefinition.moodParameterSets;
    int32_t& index = GameState::Instance().state.moodState.currentMoodParameterSet;

    EXPECT_EQ(MoodStateUtil::GetCurrentMoodParameterSet(), nullptr);
    sets.resize(1);
    EXPECT_EQ(MoodStateUtil::GetCurrentMoodParameterSet(), &sets[0]);
    index = 3;
    EXPECT_EQ(MoodStateUtil::GetCurrentMoodParameterSet(), nullptr);
    sets.resize(2);
    // The test has not touched the index since setting it to 3, yet the first of the two sets is
    // expected now. The order of these steps therefore matters.
    EXPECT_EQ(MoodStateUtil::GetCurrentMoodParameterSet(), &sets[0]);
    index = 1;
    EXPECT_EQ(MoodStateUtil::GetCurrentMoodParameterSet(), &sets[1]);
    GameState::ResetInstance();
}
