/*
 * These tests cover the rules that reveal or hide things in the bedroom: restoring from the save,
 * counted uses of care objects, mess, the first altar find, and the introductions that follow a
 * reveal. Each rule changes a record in the progression state and switches the matching object in
 * the room, so the tests compare the two. Closing the scene saves the game, which is how a restart
 * finds the records again.
 */
#include <gtest/gtest.h>

#include "BedroomFixture.h"
#include "config/AltarGameDefinition.h"
#include "config/StringHash.h"
#include "platform/Log.h"

using namespace wenlo;
using wenlo::test::BedroomFixture;

namespace {

const std::vector<std::string> MESS = {"MessMatches", "MessBookPile", "MessPapers", "MessLeaves", "MessSoapCup"};

class Restore : public BedroomFixture {};
class Collections : public BedroomFixture {
protected:
    // Reports the uses straight to the progression, without playing an interaction. Registering a
    // known ID again yields the same state, so counts add up over calls: 2 and then 1 make the
    // third use.
    WenloObjectState& Uses(const std::string& id, int count) {
        WenloObjectState& state = GameState::Instance().RegisterWenloObject(id);
        for (int i = 0; i < count; ++i) Progression().OnUseObject(state);
        return state;
    }
};
class Mess : public BedroomFixture {};
class FirstAltarFind : public BedroomFixture {
protected:
    // Hides the base start, which is not virtual, and adds the altar things once the definitions
    // exist. The stone is kept out of random finds, so a test has to ask for it by its ID.
    void Start() {
        BedroomFixture::Start();
        auto& things = definitions->interactionDefinitions.altarGameDefinition.thingDefinitions;
        things.emplace_back().thingDefinitionID = "Altar_Feather";
        AltarThingDefinition& stone = things.emplace_back();
        stone.thingDefinitionID = "Altar_Moonstone_Full";
        stone.canBeFoundRandomly = false;
    }
    AltarState& Altar() { return GameState::Instance().state.altarState; }
    // A day that is not very good: the mess comes out.
    void MessyDay() {
        // The mood must be set before the date changes, because the return to the room reads it to
        // decide on the mess.
        SetMood(10);
        NextDay();
    }
};
// With the game flow, which turns queued records into the objects' introductions.
class Feedback : public BedroomFixture {
protected:
    void SetUp() override {
        BedroomFixture::SetUp();
        // Only the start reads this flag, so setting it after the base set-up is early enough, and
        // a restart keeps the flow too.
        withFlow = true;
    }
    // Gives the tarot an introduction to show. It runs at every start on a new definition manager,
    // so a restart has the definition again and never twice.
    void PrepareDefinitions(DefinitionManager& d) override {
        WenloObjectDefinition& tarot = d.wenloObjects.emplace_back();
        tarot.ID = "tarot";
        tarot.configValues.effects.emplace_back();
        tarot.configValues.introductionTutorial.tutorialID = "TarotIntroduction";
        tarot.configValues.introductionTutorial.tutorialTexts.emplace_back();
    }
    // The queue holds addresses, so pass the live record from the progression state; a copy would
    // never be found.
    bool Queued(const ProgressionItemState& item) {
        const auto& queue = flow->progressionFeedbackQueue;
        return std::find(queue.begin(), queue.end(), &item) != queue.end();
    }
    // Queued, or already taken from the queue and shown.
    bool IntroductionQueued(const std::string& id) {
        for (const auto& t : flow->introductionTutorialQueue)
            if (t.tutorialID == id) return true;
        const auto& done = GameState::Instance().tutorialState.tutorialsDone;
        return std::find(done.begin(), done.end(), id) != done.end();
    }
};

}  // namespace

TEST_F(Restore, ARestartSwitchesOnWhatTheRecordsHoldAndNothingElse) {
    Start();
    NextDay();
    NextDay();
    Restart();
    EXPECT_TRUE(IsOn("Tarot"));
    EXPECT_TRUE(IsOn("Journal"));
    EXPECT_FALSE(IsOn("Altar"));
    EXPECT_FALSE(IsOn("Moon"));
    EXPECT_TRUE(IsOn("Candle"));
}

TEST_F(Restore, ASavedNameTheRoomNoLongerHasIsLoggedAndTheRestIsRestored) {
    Start();
    NextDay();
    // The unknown name goes in front of Tarot, so a restore that stopped at the first failure
    // would leave Tarot off.
    Progression().calendarState.wenloObjects.insert(Progression().calendarState.wenloObjects.begin(),
                                                     ProgressionObjectState{"Ghost", false});
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("Progression Init: Cannot find object Ghost."));
    EXPECT_TRUE(IsOn("Tarot"));
}

TEST_F(Restore, TheResetHidesEverythingRevealedAndTheCalendarStartsOver) {
    Start();
    NextDay();
    NextDay();
    WenloObjectState& candle = GameState::Instance().RegisterWenloObject("candle");
    for (int i = 0; i < 3; ++i) Progression().OnUseObject(candle);
    ASSERT_TRUE(IsOn("Crystals"));

    Progression().ResetProgression(GameState::Instance().state.GetMood());
    for (const char* name : {"Tarot", "Journal", "Crystals"}) EXPECT_FALSE(IsOn(name)) << name;
    EXPECT_TRUE(IsOn("Candle"));
    EXPECT_TRUE(Progression().calendarState.wenloObjects.empty());
    EXPECT_TRUE(Progression().objectCollectionStates.empty());
    EXPECT_TRUE(Progression().objectMessStates.empty());
    // The rest day is ahead again, as in a new game.
    EXPECT_TRUE(Progression().calendarState.skipDay);

    // The dates have moved on, yet the calendar begins with its first object again.
    NextDay();
    EXPECT_TRUE(IsOn("Tarot"));
    EXPECT_FALSE(IsOn("Journal"));
}

TEST_F(Collections, EveryThirdCountedUseOfAMemberRevealsOneItem) {
    Start();
    Uses("candle", 2);
    EXPECT_FALSE(IsOn("Crystals"));
    Uses("candle", 1);
    EXPECT_TRUE(IsOn("Crystals"));
    // The count is per care object: two uses of the plant are not the plant's third.
    Uses("plantbreathe", 2);
    EXPECT_EQ(Recorded(Progression().FindOrCreateObjectCollectionState("CalmCollection")),
              std::vector<std::string>{"Crystals"});

    // This collection has two items: the third use reveals one, the sixth the other, and the ninth
    // finds none left and adds no record.
    Uses("books", 3);
    EXPECT_EQ(OnAmong({"Clothes", "Painting"}).size(), 1u);
    Uses("books", 3);
    EXPECT_EQ(OnAmong({"Clothes", "Painting"}).size(), 2u);
    Uses("books", 3);
    EXPECT_EQ(Progression().FindOrCreateObjectCollectionState("HandsOnCollection").wenloObjects.size(), 2u);
}

TEST_F(Collections, UsesOfAnObjectOutsideEveryCollectionAreCountedButRevealNothing) {
    Start();
    // Six uses would have been two reveals for a member of a collection.
    WenloObjectState& tarot = Uses("tarot", 6);
    EXPECT_EQ(tarot.progressionUses, 6);
    for (const char* name : {"Crystals", "Clothes", "Painting"}) EXPECT_FALSE(IsOn(name)) << name;
}

TEST_F(Collections, ACollectionWithZeroUsesNeverRevealsAnything) {
    Start();
    // Zero switches a collection off and must not be taken as a step to divide by. Nine uses would
    // otherwise pass the third use three times.
    for (auto& c : definitions->progressionDefinition.objectCollectionProgression) c.uses = 0;
    Uses("candle", 9);
    EXPECT_FALSE(IsOn("Crystals"));
}

TEST_F(Collections, WhileTheRoomIsCoveredARevealedItemIsNotRevealedOrRecordedAgain) {
    Start();
    Uses("candle", 3);
    ASSERT_TRUE(IsOn("Crystals"));
    // An interaction switches the room's canvas off.
    bedroom->SetActive(false);
    // With the room off, Crystals is not visible but its own switch is still on. The reveal has to
    // go by that switch, or the sixth use would record Crystals a second time.
    Uses("candle", 3);
    bedroom->SetActive(true);
    EXPECT_EQ(Recorded(Progression().FindOrCreateObjectCollectionState("CalmCollection")),
              std::vector<std::string>{"Crystals"});
}

TEST_F(Mess, ANewDateBringsTheMessOutUnlessTheMoodIsVeryGood) {
    struct Case {
        float mood;
        bool mess;
    };
    // Very good begins somewhere above 75 and no higher than 90; each mood up to 75 brings all the
    // mess.
    for (Case c : {Case{90, false}, Case{75, true}, Case{60, true}, Case{40, true}, Case{10, true}}) {
        TearDown();
        // Closing the scene saves the game, so the save can only be deleted after the tear-down.
        // The clock is not set back; each new game takes the current date as its first day.
        ForgetSave();
        SetUp();
        Start();
        EXPECT_TRUE(OnAmong(MESS).empty()) << "no mess on the first day";
        SetMood(c.mood);
        NextDay();
        EXPECT_EQ(OnAmong(MESS).size(), c.mess ? MESS.size() : 0u) << "mood " << c.mood;
    }
}

TEST_F(Mess, AVeryGoodDayLeavesTheMessAsItWas) {
    Start();
    SetMood(10);
    NextDay();
    // A very good mood only keeps new mess from coming out; it does not tidy what is there.
    SetMood(95);
    NextDay();
    EXPECT_EQ(OnAmong(MESS).size(), MESS.size());
}

TEST_F(Mess, ShownMessIsBackAfterARestart) {
    Start();
    SetMood(10);
    NextDay();
    // No date passes here, so the mess can only come from the saved records.
    Restart();
    EXPECT_EQ(OnAmong(MESS).size(), MESS.size());
}

TEST_F(FirstAltarFind, ShowsTheAltarOnceAndTidiesTheMessOfTheCareObjects) {
    Start();
    MessyDay();
    ASSERT_EQ(OnAmong(MESS).size(), MESS.size());

    ASSERT_NE(Altar().InstantiateThing(Object("Candle"), ""), nullptr);
    EXPECT_TRUE(IsOn("Altar"));
    EXPECT_EQ(Progression().altarState.ID, "AltarProgression");
    EXPECT_EQ(Recorded(Progression().altarState), std::vector<std::string>{"Altar"});
    // The find clears the flags in the records. The return below is on the same date, so it brings
    // no new mess and the room ends up tidy.
    for (const auto& mess : Progression().objectMessStates) EXPECT_FALSE(mess.showMess) << mess.ID;
    Progression().OnReturnToRoom();
    EXPECT_TRUE(OnAmong(MESS).empty());
}

TEST_F(FirstAltarFind, TheSecondFindChangesNothingHere) {
    Start();
    ASSERT_NE(Altar().InstantiateThing(Object("Candle"), ""), nullptr);
    // The mess comes out after the first find, so it would be gone if the second find tidied as
    // well.
    MessyDay();
    ASSERT_NE(Altar().InstantiateThing(Object("Candle"), ""), nullptr);
    EXPECT_EQ(Altar().altarThings.size(), 2u);
    EXPECT_EQ(Recorded(Progression().altarState), std::vector<std::string>{"Altar"});
    for (const auto& mess : Progression().objectMessStates) EXPECT_TRUE(mess.showMess) << mess.ID;
}

TEST_F(FirstAltarFind, AnAwardWhileTheRoomIsCoveredDoesNotCountAsTheFirstFindAgain) {
    Start();
    ASSERT_NE(Altar().InstantiateThing(Object("Candle"), ""), nullptr);
    MessyDay();
    // The altar is now hidden by its parent although it has been revealed, so being visible must
    // not decide whether this is the first find.
    bedroom->SetActive(false);
    ASSERT_NE(Altar().InstantiateThing(Object("Moon"), "Altar_Moonstone_Full"), nullptr);
    bedroom->SetActive(true);
    EXPECT_EQ(Recorded(Progression().altarState), std::vector<std::string>{"Altar"});
    for (const auto& mess : Progression().objectMessStates) EXPECT_TRUE(mess.showMess) << mess.ID;
}

TEST_F(FirstAltarFind, AFindWithoutAFinderShowsTheAltarButLeavesTheMess) {
    Start();
    MessyDay();
    // Tidying depends on a care object having made the find; revealing the altar does not.
    ASSERT_NE(Altar().InstantiateThing(nullptr, ""), nullptr);
    EXPECT_TRUE(IsOn("Altar"));
    for (const auto& mess : Progression().objectMessStates) EXPECT_TRUE(mess.showMess) << mess.ID;
}

TEST_F(FirstAltarFind, ThePickThatFindsNothingLeavesTheAltarHidden) {
    Start();
    EXPECT_EQ(Altar().InstantiateThing(Object("Candle"), "Altar_Nothing"), nullptr);
    EXPECT_FALSE(IsOn("Altar"));
    EXPECT_TRUE(Progression().altarState.wenloObjects.empty());
}

TEST_F(Feedback, ARevealQueuesItsRecordAndTheNextFreeFrameIntroducesTheObject) {
    Start();
    NextDay();
    EXPECT_TRUE(Queued(Progression().calendarState));
    // The return queued the record without running a frame. This frame takes it from the queue,
    // hands on the introduction and clears the flag.
    Frame();
    EXPECT_TRUE(IntroductionQueued("TarotIntroduction"));
    EXPECT_FALSE(Progression().calendarState.wenloObjects.at(0).needsFeedback);
    EXPECT_TRUE(flow->progressionFeedbackQueue.empty());
}

TEST_F(Feedback, AnIntroductionNotYetGivenIsQueuedAgainAtTheNextStart) {
    Start();
    NextDay();
    // Closed before the room was free again: the introduction is still owed.
    Restart();
    EXPECT_TRUE(IntroductionQueued("TarotIntroduction"));
    EXPECT_FALSE(Progression().calendarState.wenloObjects.at(0).needsFeedback);
}

TEST_F(Feedback, ResetEmptiesTheQueue) {
    Start();
    NextDay();
    Progression().ResetProgression(0);
    // The queue points at records, so it has to be emptied together with them.
    EXPECT_TRUE(flow->progressionFeedbackQueue.empty());
}
