/*
 * Checks what StartVoice does after a use: show a found thing, speak a line for the mood level, or
 * stay silent. Each run puts the room back to its base state, calls StartVoice with the level
 * before and after, and reads the outcome from the flow's state and the voice canvas. The link
 * between rounds is voiceAttemptCount in the object's state: silence adds one, while a line or a
 * found thing sets it to zero. The last test takes the same decision through a real mini game
 * round.
 */
#include <gtest/gtest.h>

#include <string>

#include "CareTestSupport.h"
#include "minigame/TestMiniGame.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;

namespace {

using L = MoodLevel;

enum class Outcome { FoundThing, Line, Silence };

const char* ToString(Outcome o) {
    switch (o) {
        case Outcome::FoundThing: return "found thing";
        case Outcome::Line: return "line";
        case Outcome::Silence: return "silence";
    }
    return "?";
}

// The voice after a use, in the room, where silence changes nothing on screen.
struct VoiceChain : ::testing::Test, CareRoom {
    WenloObjectDefinition& definition = AddCareObject("crystals", {EffectWithLines("Song")});
    engine::SceneObject bedroomObject{"Crystals Button"};
    AltarState::AltarThing thing;
    bool altarCanCreate = true;

    // The hook stands in for the creation of the altar's thing. It reads altarCanCreate at each
    // call, so a test can change the flag between runs; null means that nothing could be created.
    VoiceChain() {
        GameFlowManager::hooks.instantiateThing = [this](engine::SceneObject*, const std::string&) {
            return altarCanCreate ? &thing : nullptr;
        };
        Step();
    }

    WenloObjectState& Crystals() { return State("crystals"); }
    const WenloObjectEffectDefinition& Effect() { return definition.configValues.effects[0]; }

    // Undoes what an earlier run left on screen, since a canvas still showing would be read as the
    // next outcome. It leaves voiceAttemptCount alone, because the test of silent rounds in a row
    // needs it to build up.
    void BackToTheRoom() {
        flow->state = GameFlowState::Room;
        flow->roomState = RoomState::Base;
        flow->voiceCanvas->SetActive(false);
        flow->foundThingCanvas->SetActive(false);
        voiceText->text.clear();
    }
    // Looks for a found thing first, then for a showing line; when neither is there the outcome is
    // silence.
    Outcome Run(L previous, L current, bool canRepeat, bool firstRound) {
        BackToTheRoom();
        Crystals().StartVoice(Effect(), previous, current, &bedroomObject, canRepeat, firstRound);
        if (flow->roomState == RoomState::FoundThing) return Outcome::FoundThing;
        return VoiceShowing() ? Outcome::Line : Outcome::Silence;
    }
};

}  // namespace

TEST_F(VoiceChain, DecisionTable) {
    struct Case {
        L previous, current;
        bool canRepeat, firstRound, altarCanCreate;
        int attemptsBefore;
        Outcome outcome;
        // The line's level, for a line.
        const char* line;
        int attemptsAfter;
    };
    // A failed find is not handled like an ordinary change of level. With the altar empty, the
    // step from good to very good speaks in a first round or for a game that cannot repeat, but a
    // repeatable game in a later round stays silent and its count goes from 3 to 4.
    const Case cases[] = {
        // Reaching the top finds a thing for the altar instead of speaking.
        {L::GoodMood, L::VeryGoodMood, false, true, true, 3, Outcome::FoundThing, "", 0},
        {L::GoodMood, L::VeryGoodMood, true, false, true, 3, Outcome::FoundThing, "", 0},
        // A thing the altar cannot create is no answer: the next step speaks.
        {L::GoodMood, L::VeryGoodMood, false, true, false, 3, Outcome::Line, "Song very good", 0},
        {L::GoodMood, L::VeryGoodMood, false, false, false, 3, Outcome::Line, "Song very good", 0},
        {L::GoodMood, L::VeryGoodMood, true, false, false, 3, Outcome::Silence, "", 4},
        // The first round always speaks for the level reached.
        {L::NeutralMood, L::NeutralMood, true, true, true, 2, Outcome::Line, "Song neutral", 0},
        {L::VeryGoodMood, L::VeryGoodMood, true, true, true, 0, Outcome::Line, "Song very good", 0},
        // Any other change of level speaks.
        {L::NeutralMood, L::BadMood, true, false, true, 2, Outcome::Line, "Song bad", 0},
        {L::BadMood, L::NeutralMood, true, false, true, 2, Outcome::Line, "Song neutral", 0},
        {L::NeutralMood, L::GoodMood, false, false, true, 0, Outcome::Line, "Song good", 0},
        {L::VeryGoodMood, L::GoodMood, true, false, true, 0, Outcome::Line, "Song good", 0},
        // The same level: a repeatable game stays silent, others speak.
        {L::NeutralMood, L::NeutralMood, true, false, true, 2, Outcome::Silence, "", 3},
        {L::NeutralMood, L::NeutralMood, false, false, true, 2, Outcome::Line, "Song neutral", 0},
        {L::VeryBadMood, L::VeryBadMood, false, false, true, 0, Outcome::Line, "Song very bad", 0},
        // ...except at the top after enough silent rounds.
        {L::VeryGoodMood, L::VeryGoodMood, true, false, true, 5, Outcome::Silence, "", 6},
        {L::VeryGoodMood, L::VeryGoodMood, true, false, true, 6, Outcome::Line, "Song very good", 0},
        {L::GoodMood, L::GoodMood, true, false, true, 9, Outcome::Silence, "", 10},
    };
    for (const Case& c : cases) {
        altarCanCreate = c.altarCanCreate;
        // Set for each case, as the count left by the case before would otherwise decide the rows
        // at the top level.
        Crystals().voiceAttemptCount = c.attemptsBefore;
        Outcome outcome = Run(c.previous, c.current, c.canRepeat, c.firstRound);
        std::string what = std::string(wenlo::ToString(c.previous)) + " -> " + wenlo::ToString(c.current) +
                           (c.canRepeat ? ", repeatable" : "") + (c.firstRound ? ", first round" : "") +
                           (c.altarCanCreate ? "" : ", altar empty") + ", " + std::to_string(c.attemptsBefore) +
                           " silent before";
        EXPECT_EQ(outcome, c.outcome) << what << ": got " << ToString(outcome);
        if (c.outcome == Outcome::Line) {
            EXPECT_EQ(SpokenLine(), c.line) << what;
        }
        EXPECT_EQ(Crystals().voiceAttemptCount, c.attemptsAfter) << what;
    }
}

// Even a first round, which otherwise speaks, is silent when the reached level has no text. A line
// of spaces is treated like a missing one, and both raise the count, from 0 to 1 and then to 2.
TEST_F(VoiceChain, AnEmptyListOrAnEmptyLineCountsAsSilence) {
    auto& effect = definition.configValues.effects[0];
    effect.neutralMoodText.clear();
    EXPECT_EQ(Run(L::BadMood, L::NeutralMood, false, true), Outcome::Silence);
    EXPECT_EQ(Crystals().voiceAttemptCount, 1);
    effect.neutralMoodText = {"  "};
    EXPECT_EQ(Run(L::BadMood, L::NeutralMood, false, true), Outcome::Silence);
    EXPECT_EQ(Crystals().voiceAttemptCount, 2);
}

TEST_F(VoiceChain, ARepeatableGameAtTheTopSpeaksAfterSixSilentRoundsInARow) {
    int silent = 0;
    for (int round = 0; round < 7; ++round) {
        // Rounds 0 to 5 find counts of 0 to 5 and stay silent, which leaves the count at 6; round
        // 6 finds VOICE_REPEAT reached and speaks.
        Outcome outcome = Run(L::VeryGoodMood, L::VeryGoodMood, true, false);
        if (round < 6) {
            EXPECT_EQ(outcome, Outcome::Silence) << "round " << round;
            ++silent;
        } else {
            EXPECT_EQ(outcome, Outcome::Line);
        }
    }
    EXPECT_EQ(silent, WenloObjectState::VOICE_REPEAT);
}

TEST_F(VoiceChain, AFailedFindInsideAMiniGameCountsAsNotSpoken) {
    altarCanCreate = false;
    engine::SceneObject* object = scene->Add(std::make_unique<engine::SceneObject>("Crystals Button"));
    // High enough for the one tap below to end at VeryGoodMood, the level at which a find is
    // tried.
    SetMood(80);
    State("crystals").TryStartWenlo(object);
    ASSERT_EQ(flow->state, GameFlowState::Interaction);
    Step(8);
    auto* game = definition.miniGame->GetComponentInChildren<TestMiniGame>(true);
    game->Tap();
    Step(8);
    ASSERT_EQ(Companion().CalculateCurrentMoodLevel(), L::VeryGoodMood);
    // The find that could not be made counts as not spoken: the companion still answers the round.
    EXPECT_TRUE(VoiceShowing()) << "a failed find is followed by the round's line";
    // The line is shown inside the mini game: the flow has not gone back to the room.
    EXPECT_EQ(flow->state, GameFlowState::Interaction);
    EXPECT_EQ(flow->interactionState, InteractionState::Voice);
}
