/*
 * Checks how a melody is chosen and how its notes become pitches. A default melody is looked up by
 * the current mood level and the wanted number of notes; where none fits, a random one of that
 * length is played and a warning logged. The fixture supplies a small set of definitions with
 * deliberate gaps, so both paths can be reached. The remaining tests cover the spread of random
 * notes and rests, the success note of each mood, and the adjustment of a note within a melody.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "audio/AudioUtil.h"
#include "audio/MelodyUtil.h"
#include "config/DefinitionManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

std::vector<int> Degrees(const Melody& melody) {
    std::vector<int> out;
    for (const Note& n : melody.notes) out.push_back(n.note);
    return out;
}

struct Melodies : ::testing::Test {
    engine::FakeServices services;
    engine::Scene scene;
    // Initialised through the scene, so it has to be declared after it. The scene owns the object.
    DefinitionManager* definitions = scene.Add(std::make_unique<engine::SceneObject>("Definitions"))
                                         ->AddComponent<DefinitionManager>();

    Melodies() {
        GameState::ResetInstance();
        // Each line is a melody for the level in its key, and its length is the number of notes on
        // it. GoodMood has no line and BadMood only one of a single note, which the fallback tests
        // rely on.
        definitions->melodyDefinition.melodyConfig = ConfigText{"melodies/test.txt",
                                                                "VeryGoodMoodDefaultMelody=14\n"
                                                                "VeryGoodMoodDefaultMelody=16 14\n"
                                                                "VeryGoodMoodDefaultMelody=17 16 14\n"
                                                                "BadMoodDefaultMelody=3\n"
                                                                "NeutralMoodDefaultMelody=5\n"
                                                                "NeutralMoodDefaultMelody=5 6\n"};
        EXPECT_TRUE(definitions->melodyDefinition.Initialize());
    }
    ~Melodies() override { GameState::ResetInstance(); }

    void SetMood(float mood) { GameState::Instance().state.SetMood(mood); }
};

}  // namespace

TEST_F(Melodies, TheDefaultMelodyOfALengthIsTheLevelsLineWithThatManyNotes) {
    SetMood(90);
    EXPECT_EQ(Degrees(MelodyUtil::GetDefaultMelody(1)), (std::vector<int>{14}));
    EXPECT_EQ(Degrees(MelodyUtil::GetDefaultMelody(3)), (std::vector<int>{17, 16, 14}));
    SetMood(60);
    EXPECT_EQ(Degrees(MelodyUtil::GetDefaultMelody(2)), (std::vector<int>{5, 6}));
    EXPECT_EQ(GameState::Instance().state.DEBUG_lastMoodLevel, MoodLevel::NeutralMood);
}

TEST_F(Melodies, AMissingLengthPlaysARandomMelodyOfThatLengthWithAWarning) {
    // A mood of 40 is BadMood, whose only line has one note, so a length of 4 has to be made up
    // from random degrees.
    SetMood(40);
    engine::LogCapture log;
    Melody melody = MelodyUtil::GetDefaultMelody(4);
    ASSERT_EQ(melody.notes.size(), 4u);
    for (const Note& n : melody.notes) {
        EXPECT_GE(n.note, 1);
        EXPECT_LE(n.note, 7);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no default melody of length 4 for BadMood"));

    // Cleared so that the two warnings counted below come from the lengths 0 and -2, which give an
    // empty melody.
    log.Clear();
    EXPECT_TRUE(MelodyUtil::GetDefaultMelody(0).notes.empty());
    EXPECT_TRUE(MelodyUtil::GetDefaultMelody(-2).notes.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(Melodies, ALevelWithoutMelodiesFallsBackToo) {
    SetMood(75);
    engine::LogCapture log;
    EXPECT_EQ(MelodyUtil::GetDefaultMelody(2).notes.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GoodMood"));
}

// Runs without the fixture, so the scene holds no DefinitionManager and GameState has to be reset
// by hand.
TEST(MelodyFallback, WithoutDefinitionsARandomMelodyIsPlayed) {
    engine::FakeServices services;
    engine::Scene scene;
    GameState::ResetInstance();
    engine::LogCapture log;
    EXPECT_EQ(MelodyUtil::GetDefaultMelody(3).notes.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    GameState::ResetInstance();
}

TEST(RandomMelody, DegreesOneToSevenWithRestsInTheirProportions) {
    engine::FakeServices services;
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    services.random.Seed(7);
    Melody melody = MelodyUtil::ChooseMelody(15000);
    ASSERT_EQ(melody.notes.size(), 15000u);
    std::set<int> degrees;
    std::map<float, int> rests;
    for (const Note& n : melody.notes) {
        degrees.insert(n.note);
        // Floats can serve as keys here because 0, 0.125, 0.25 and 0.5 are exact in binary.
        ++rests[n.silence];
        EXPECT_EQ(n.volume, 1);
    }
    EXPECT_EQ(degrees, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(rests.size(), 4u);
    // Chances 8/15, 4/15, 2/15 and 1/15: 8000, 4000, 2000 and 1000 expected.
    EXPECT_NEAR(rests[0.0f], 8000, 300);
    // The standard deviation is about 54, from sqrt(15000 * 4/15 * 11/15), so 250 allows more than
    // four of them.
    EXPECT_NEAR(rests[0.125f], 4000, 250);
    EXPECT_NEAR(rests[0.25f], 2000, 200);
    EXPECT_NEAR(rests[0.5f], 1000, 150);
    EXPECT_TRUE(MelodyUtil::ChooseMelody(0).notes.empty());
}

TEST_F(Melodies, TheSuccessNoteFollowsTheMoodLevel) {
    struct Case {
        float mood;
        int note;
    };
    // Moods 52 and 40 share note 3, and 30 and 0 share note 6, so those pairs check that the note
    // holds across a range.
    for (auto c : {Case{95, 0}, Case{80, 8}, Case{60, 5}, Case{52, 3}, Case{40, 3}, Case{30, 6}, Case{0, 6}}) {
        SetMood(c.mood);
        EXPECT_EQ(MelodyUtil::ChooseMelodySuccessNote(), c.note) << "mood " << c.mood;
    }
}

TEST(MelodyNotes, PitchesOfAMelodysNotesWithAnAdjustment) {
    Melody melody;
    for (int degree : {7, 14, 0}) melody.notes.push_back(Note{degree});
    EXPECT_EQ(MelodyUtil::CalculateNoteInMelody(melody, 1), 14);
    EXPECT_FLOAT_EQ(MelodyUtil::CalculatePitchInMelody(melody, 0, 0), 1);
    EXPECT_FLOAT_EQ(MelodyUtil::CalculatePitchInMelody(melody, 2, 7), 1);
    EXPECT_FLOAT_EQ(MelodyUtil::CalculatePitchInMelody(melody, 0, 7), 2);

    engine::LogCapture log;
    // Index 3 is one past the last note. The answer is degree 7 with a warning, as it is for an
    // empty melody.
    EXPECT_EQ(MelodyUtil::CalculateNoteInMelody(melody, 3), 7) << "outside the melody: the sound's own pitch";
    EXPECT_EQ(MelodyUtil::CalculateNoteInMelody(Melody{}, 0), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}
