/*
 * Follows a care object's state from a tap in the bedroom through its mini-game or instant use to
 * the mood change, the recorded use and the spoken line. The fixture holds one "candle" whose
 * definition, state and bedroom object the tests adjust before acting. Some tests go through the
 * button and the game flow, others call the state's start and finish methods directly to reach a
 * case quickly. Time comes from a clock that the tests advance, which decides resting periods and
 * how long a use counts as recent.
 */
#include <gtest/gtest.h>

#include "CareTestSupport.h"
#include "care/WenloObjectController.h"
#include "care/WenloObjectControllerScene.h"
#include "minigame/TestMiniGame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;

namespace {

// One care object, "candle", with one effect and the test mini-game, in a bedroom object that
// the player taps.
struct CareObject : ::testing::Test, CareRoom {
    // CareRoom is a base class and so is complete before these initialisers run; the definition
    // must also exist before the bedroom object that refers to it by id.
    WenloObjectDefinition& definition = AddCareObject("candle", {EffectWithLines("Candle")});
    engine::SceneObject* bedroomObject = scene->Add(BuildWenloObject("Candle Button", "candle", {0, 0}, {120, 160},
                                                                     engine::Color::Hex(0xE8C07A)));
    int countedUses = 0;

    CareObject() {
        // The rule is static and captures this fixture, so every new fixture replaces it with its
        // own. The counter shows which uses reach progression, which can be fewer than the uses
        // recorded.
        ProgressionState::rules.onUseObject = [this](ProgressionState&, WenloObjectState&) { ++countedUses; };
        Effect().numEffectiveUses = 5;
        Effect().timeEffectiveUses = 5;
        // Lets the controller start, which registers the candle's state.
        Step();
    }

    // Looks the effect up on each call, so it also finds the right one after a test has replaced
    // the list.
    WenloObjectEffectDefinition& Effect() { return definition.configValues.effects[0]; }
    WenloObjectState& Candle() { return State("candle"); }
    void Tap() { bedroomObject->GetComponent<engine::Button>()->Press(); }
    bool InInteraction() const { return flow->state == GameFlowState::Interaction; }
    // Replaces the recent uses with count entries stamped now; totalUses is left as it was.
    void Uses(int count) {
        Candle().uses.clear();
        for (int i = 0; i < count; ++i) Candle().uses.push_back({FileTime::Now()});
    }
};

}  // namespace

TEST_F(CareObject, TheControllerRegistersItsStateWhenItStarts) {
    // Searches by id hash and not through State(), which would create a missing state and hide a
    // failed registration.
    EXPECT_NE(GameState::Instance().FindWenloObjectState(StringHash("candle")), nullptr);
    EXPECT_TRUE(bedroomObject->Find("Highlight")->ActiveSelf()) << "a new object wants attention";
    auto* controller = bedroomObject->GetComponent<WenloObjectController>();
    EXPECT_EQ(WenloObjectController::GetMiniGameId(controller), WenloMiniGameId::Candle);
    EXPECT_EQ(WenloObjectController::GetItemId(controller), "Candle");
}

TEST_F(CareObject, ATapStartsTheMiniGameAndTheFirstUseEndsTheHighlight) {
    Tap();
    EXPECT_TRUE(InInteraction());
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::MiniGame);
    EXPECT_FALSE(Candle().needsHighlight);
    EXPECT_FALSE(bedroomObject->Find("Highlight")->ActiveSelf());
    auto* host = WenloObjectController::GetMiniGameFromObjectController(bedroomObject->GetComponent<WenloObjectController>());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->wenloObject, bedroomObject);
    EXPECT_EQ(host->definitionID, "candle");
    EXPECT_TRUE(host->_firstRound);
    EXPECT_TRUE(host->_shouldRestart);
    EXPECT_FALSE(host->_shouldExit);
    EXPECT_EQ(host->playTimer, 0);
}

TEST_F(CareObject, AFinishedRoundChangesTheMoodRecordsTheUseAndSpeaksForTheNewLevel) {
    SetMood(50);
    Effect().strength = 10;
    Tap();
    // The steps before and after the tap give the mini-game time to open and the finished round
    // time to close.
    Step(8);
    auto* game = definition.miniGame->GetComponentInChildren<TestMiniGame>(true);
    game->Tap();
    Step(8);

    // The full strength of 10 is not added as it stands: from a mood of 50 the gain is about
    // 6.997.
    EXPECT_NEAR(Mood(), 56.997f, 0.001f);
    EXPECT_EQ(Candle().uses.size(), 1u);
    EXPECT_EQ(Candle().totalUses, 1);
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::Idle);
    EXPECT_EQ(countedUses, 1);
    EXPECT_EQ(SpokenLine(), "Candle neutral");
    EXPECT_EQ(EventsNamed("MiniGameStart"), 1) << "the start of a use is reported once";
}

TEST_F(CareObject, AnObjectUsedTooRecentlyRestsUntilItsTimeHasPassed) {
    definition.configValues.waitTimeBetweenUses = 60;
    definition.configValues.waitText.neutralMoodText = {"Not yet"};
    SetMood(60);
    // Finishing directly records a use at the present time without playing the game. The line it
    // speaks is dismissed so that the next one read belongs to the tap.
    Candle().FinishWenlo(bedroomObject, false, 1);
    DismissVoice();

    AdvanceSeconds(30);
    Tap();
    EXPECT_FALSE(InInteraction());
    EXPECT_EQ(SpokenLine(), "Not yet");
    DismissVoice();

    // 30 and 31 seconds make 61, just past the rest time of 60.
    AdvanceSeconds(31);
    Tap();
    EXPECT_TRUE(InInteraction());
}

TEST_F(CareObject, AWaitingObjectOnlyEverSpeaksAWaitingLine) {
    definition.configValues.isWaiting = true;
    // The test sets no mood; the starting mood falls in the very bad range, so this is the list
    // the line is taken from.
    definition.configValues.waitText.veryBadMoodText = {"Later"};
    for (int i = 0; i < 3; ++i) {
        Tap();
        EXPECT_FALSE(InInteraction());
        EXPECT_EQ(SpokenLine(), "Later");
        DismissVoice();
    }
    EXPECT_EQ(Candle().totalUses, 0);
}

TEST_F(CareObject, TheBaseEffectFadesWithRecentUses) {
    Effect().randomFactor = 0;
    // The loss grows with each use: the first takes 0.0502, the fourth 0.2845. At five uses, the
    // value of numEffectiveUses, the effect is 0, and further uses keep it there instead of taking
    // it below.
    float expected[] = {1, 0.9498f, 0.8041f, 0.5777f, 0.2932f, 0, 0, 0, 0, 0, 0, 0};
    for (int uses = 0; uses < 12; ++uses) {
        Uses(uses);
        EXPECT_NEAR(Candle().CalculateBaseEffect(Effect()), expected[uses], 1e-4f) << uses << " recent uses";
    }
}

TEST_F(CareObject, TheRandomFactorBlendsInTheRepeatCountDrawnOnce) {
    // At 1 the drawn count alone decides, at 0 the real recent uses alone.
    Effect().randomFactor = 1;
    Uses(0);
    float first = Candle().CalculateBaseEffect(Effect());
    EXPECT_FALSE(Candle().randomCountDirty);
    EXPECT_GE(Candle().randomCount, 0);
    EXPECT_LE(Candle().randomCount, 10);
    Uses(4);
    // Exact equality holds because the stored count is used again; a new one is drawn only after
    // the dirty flag is set.
    EXPECT_EQ(Candle().CalculateBaseEffect(Effect()), first) << "with the random count alone, use does not matter";
    Candle().randomCountDirty = true;
    Candle().CalculateBaseEffect(Effect());
    EXPECT_FALSE(Candle().randomCountDirty);
}

TEST_F(CareObject, QuickRepeatsFadeToNothingThatDoesNotCountForProgressionUntilTheUsesExpire) {
    Effect().randomFactor = 0;
    SetMood(20);
    // The five rounds start one second apart with 0 to 4 recent uses, so their effects run from 1
    // down to 0.2932. None is zero, and all five count for progression.
    for (int i = 0; i < 5; ++i) {
        Candle().StartWenlo(definition);
        Candle().FinishWenlo(bedroomObject, false, 1);
        DismissVoice();
        AdvanceSeconds(1);
    }
    EXPECT_EQ(countedUses, 5);
    float mood = Mood();
    Candle().StartWenlo(definition);
    // Five recent uses now bring the effect to 0, so finishing must leave both the mood and the
    // counter untouched.
    EXPECT_EQ(Candle().nextBaseEffect, 0);
    Candle().FinishWenlo(bedroomObject, false, 1);
    DismissVoice();
    EXPECT_EQ(Mood(), mood);
    EXPECT_EQ(countedUses, 5) << "a use without effect does not count";

    AdvanceSeconds(20);
    Candle().StartWenlo(definition);
    // After 20 more seconds the earlier uses have expired and the effect is whole again, while
    // prevBaseEffect still holds the 0 of the round before.
    EXPECT_EQ(Candle().nextBaseEffect, 1);
    EXPECT_EQ(Candle().prevBaseEffect, 0);
}

TEST_F(CareObject, CancellingChangesNoMoodAndRecordsNoUse) {
    SetMood(40);
    Tap();
    Step(8);
    // The close button ends the game without finishing the round, so none of the finishing steps
    // may leave a trace.
    definition.miniGame->GetComponentInChildren<TestMiniGame>(true)->OnCloseButton();
    Step(8);
    EXPECT_EQ(Mood(), 40);
    EXPECT_TRUE(Candle().uses.empty());
    EXPECT_EQ(Candle().totalUses, 0);
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::Idle);
    EXPECT_FALSE(InInteraction()) << "the interaction closes";
}

TEST_F(CareObject, ARestartedRoundPreparesANewEffectAndStaysInTheMiniGame) {
    Effect().randomFactor = 0;
    Tap();
    // Sets by hand what a finished round leaves behind: an idle state and one recent use. The
    // restart then moves the first effect of 1 into prevBaseEffect and works out 0.9498 for one
    // use.
    Candle().currentState = WenloObjectState::State::Idle;
    Candle().uses.push_back({FileTime::Now()});
    auto* host = definition.miniGame->GetComponentInChildren<WenloMiniGame>(true);
    Candle().OnRestartMiniGame();
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::MiniGame);
    EXPECT_EQ(Candle().prevBaseEffect, 1);
    EXPECT_NEAR(Candle().nextBaseEffect, 0.9498f, 1e-4f);
    EXPECT_FALSE(host->_firstRound);
}

TEST_F(CareObject, AnInstantCareFinishesAtOnceAndSpeaks) {
    // The last argument leaves out the mini-game, so pressing the button completes the use without
    // entering an interaction.
    WenloObjectDefinition& tea = AddCareObject("tea", {EffectWithLines("Tea")}, false);
    (void)tea;
    engine::SceneObject* cup = scene->Add(BuildWenloObject("Tea Button", "tea", {0, 0}, {80, 80}, engine::Color::White()));
    Step();
    SetMood(10);
    cup->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(InInteraction());
    EXPECT_EQ(State("tea").totalUses, 1);
    EXPECT_EQ(SpokenLine(), "Tea very bad");
}

TEST_F(CareObject, ACertainStoryIsToldOnEveryRestingTapAndItsEndCountsAsAUse) {
    definition.configValues.isWaiting = true;
    // A chance of 1 at this mood makes the story certain, so the test does not depend on a random
    // draw.
    definition.configValues.waitStoryChance.veryBadMoodValue = 1;
    Tutorial story;
    story.tutorialID = "CandleStory";
    story.playAlways = true;
    TutorialText text;
    text.tutorialText = "Once, a candle...";
    story.tutorialTexts.push_back(text);
    definition.configValues.storyTutorials = {story};

    Tap();
    ASSERT_FALSE(flow->tutorialQueue.empty());
    EXPECT_EQ(flow->tutorialQueue.front().tutorialID, "CandleStory");
    EXPECT_FALSE(Candle().needsHighlight);
    Step();
    // The story's last text finishes it; the use counts once the bubble has closed.
    flow->FinishStory();
    flow->CloseTutorial();
    Step();
    EXPECT_EQ(Candle().totalUses, 1);
}

TEST_F(CareObject, UsesStampedInTheFutureCountAsMadeNow) {
    definition.configValues.waitTimeBetweenUses = 60;
    // Taken literally, a stamp two days ahead would block the object for two days and a minute. It
    // is treated as made now, so 61 seconds are enough.
    Candle().uses.push_back({FileTime::FromUtcDate(services.clock.UtcNow().AddDays(2))});
    engine::LogCapture log;
    EXPECT_FALSE(Candle().CanDoWenlo());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "clock set back"));
    AdvanceSeconds(61);
    EXPECT_TRUE(Candle().CanDoWenlo()) << "a clock set back blocks the object for its rest time, no longer";
}

TEST_F(CareObject, TheRandomChooserKeepsItsEffectUntilTheSelectionIsReset) {
    definition.configValues.chooser = Chooser::Random;
    definition.configValues.effects = {EffectWithLines("A"), EffectWithLines("B"), EffectWithLines("C"),
                                       EffectWithLines("D")};
    Candle().LazyUpdate(definition);
    int chosen = Candle().currentEffectIndex;
    for (int i = 0; i < 10; ++i) {
        Candle().LazyUpdate(definition);
        EXPECT_EQ(Candle().currentEffectIndex, chosen);
    }
    bool changed = false;
    // One reset may well draw the same effect again. If the four are equally likely, 40 draws in a
    // row without a change have a chance of one in 4 to the 40th.
    for (int i = 0; i < 40 && !changed; ++i) {
        GameState::Instance().ResetSelection();
        Candle().LazyUpdate(definition);
        changed = Candle().currentEffectIndex != chosen;
    }
    EXPECT_TRUE(changed);
}

TEST_F(CareObject, AnIndexPastTheEffectsFallsBackToTheFirst) {
    definition.configValues.chooser = Chooser::Progression;
    // The candle has a single effect, so 0 is the one valid index.
    Candle().progressionIndex = 3;
    engine::LogCapture log;
    Candle().LazyUpdate(definition);
    EXPECT_EQ(Candle().currentEffectIndex, 0);
    EXPECT_TRUE(log.Contains("WenloObjectState: Invalid effect, setting to 0."));
}

TEST_F(CareObject, AStateWithoutADefinitionNamesItsIdAndDoesNothing) {
    engine::LogCapture log;
    // Asking for the state creates it, and the missing definition is logged at that point, so the
    // capture must already be running.
    WenloObjectState& lost = State("lamp");
    EXPECT_TRUE(log.Contains("Creating WenloObjectState with invalid definition lamp."));
    lost.TryStartWenlo(nullptr);
    EXPECT_TRUE(log.Contains("lamp"));
    EXPECT_EQ(lost.totalUses, 0);
    EXPECT_FALSE(InInteraction());
}

TEST(CareObjectIds, TheItemIdIsTheNameWithoutButton) {
    // The spaces around the name and the one before "Button" are all trimmed from the id.
    engine::SceneObject object{"  Cat Button "};
    auto* controller = object.AddComponent<WenloObjectController>();
    EXPECT_EQ(WenloObjectController::GetItemId(controller), "Cat");
    EXPECT_EQ(WenloObjectController::GetMiniGameId(controller), WenloMiniGameId::Null);
}

TEST_F(CareObject, AStartTheGameFlowRefusesLeavesNoUseOpen) {
    // An interaction cannot start from the menu. The attempt must fall back to Idle, or the candle
    // would be left in a mini-game that never opened.
    flow->state = GameFlowState::Menu;
    engine::LogCapture log;
    Candle().TryStartWenlo(bedroomObject);
    EXPECT_TRUE(log.Contains("WENLO ASSERT: GameFlowManager.StartInteraction"));
    EXPECT_EQ(Candle().currentState, WenloObjectState::State::Idle);
}
