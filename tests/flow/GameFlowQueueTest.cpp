/*
 * Drives the game flow frame by frame and checks which queued tutorial, voice line or introduction
 * starts, when it starts, and what is recorded as done. A test fills the queues directly or
 * through the Try methods, lets frames or seconds pass, then reads the room or interaction state
 * and the text on show. Pushing straight into a queue goes around the check made on queuing, so
 * the one made on starting is covered too. The done list lives in the GameState singleton and some
 * tests compare it whole, so it has to be empty when they begin.
 */
#include <gtest/gtest.h>

#include <variant>

#include "FlowRoom.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// The bubble's text now on show, for a bubble of Normal texts.
std::string ShownTutorialText(const FlowRoom& r) {
    // An index outside the list gives an empty string, so a bubble that shows nothing fails the
    // caller's comparison instead of reading past the vector.
    const auto& texts = r.tutorial->tutorialTexts;
    int i = r.tutorial->textIndex;
    return i >= 0 && i < static_cast<int>(texts.size()) ? texts[i].tutorialText : std::string();
}

// The ASSERT leaves this helper only, not the test that called it; the caller runs on with the
// failure recorded.
void CloseShowingTutorial(FlowRoom& r) {
    r.flow->CloseTutorial();
    ASSERT_TRUE(r.Asserts().empty());
}

}  // namespace

TEST(GameFlowQueues, RoomTutorialsStartOnePerFrameInPriorityOrderThenTheVoiceQueue) {
    FlowRoom r;
    // The queues are filled in the reverse of the expected tutorial order, so the result below can
    // come from their priority but not from the order of the pushes.
    r.flow->introductionTutorialQueue.push_back(MakeTutorial("Intro", {"intro"}));
    r.flow->postInteractionTutorialQueue.push_back(MakeTutorial("Post", {"post"}));
    r.flow->tutorialQueue.push_back(MakeTutorial("General", {"general"}));
    r.flow->voiceQueue.push_back("a queued line");

    for (const char* expected : {"general", "post", "intro"}) {
        r.Step();
        EXPECT_TRUE(r.In(RoomState::Tutorial));
        EXPECT_EQ(ShownTutorialText(r), expected);
        r.Step(3);
        EXPECT_EQ(ShownTutorialText(r), expected) << "nothing else starts while the bubble is up";
        CloseShowingTutorial(r);
    }
    // Three tutorials have come and gone and the line is still queued: the voice queue gets its
    // turn once the tutorial queues are empty.
    EXPECT_EQ(r.flow->voiceQueue.size(), 1u);
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_EQ(r.VoiceLine(), "a queued line");
    EXPECT_TRUE(r.flow->voiceQueue.empty());
}

TEST(GameFlowQueues, PausedIntroductionsWaitWhileTheVoiceQueueSpeaks) {
    FlowRoom r;
    r.flow->pauseIntroductionTutorials = true;
    r.flow->introductionTutorialQueue.push_back(MakeTutorial("Intro", {"intro"}));
    r.flow->voiceQueue.push_back("line");
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_EQ(r.flow->introductionTutorialQueue.size(), 1u);
    // Five idle frames after the voice closes show that the pause, not the voice, holds the
    // introduction back. Once the flag drops, a single frame is enough to start it.
    r.flow->TryCloseVoice();
    r.Step(5);
    EXPECT_TRUE(r.In(RoomState::Base));
    r.flow->pauseIntroductionTutorials = false;
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Tutorial));
}

TEST(GameFlowQueues, ADoneTutorialIsDroppedUnlessItPlaysAlways) {
    FlowRoom r;
    GameState::Instance().tutorialState.tutorialsDone = {"Seen"};
    // Pushed directly, because TryQueueTutorial would refuse a done name and the check made in the
    // frame would never be reached.
    r.flow->tutorialQueue.push_back(MakeTutorial("Seen", {"again?"}));
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(r.flow->tutorialQueue.empty()) << "taken from its queue and never shown";

    // The second run shows that having played once does not stop such a tutorial. The final
    // comparison also shows that neither run adds a second "Seen" to the done list.
    for (int run = 0; run < 2; ++run) {
        r.flow->tutorialQueue.push_back(MakeTutorial("Seen", {"always"}, true));
        r.Step();
        EXPECT_TRUE(r.In(RoomState::Tutorial));
        CloseShowingTutorial(r);
    }
    EXPECT_EQ(GameState::Instance().tutorialState.tutorialsDone, std::vector<std::string>{"Seen"});
}

TEST(GameFlowQueues, ATutorialStartsDoneAndAnUnnamedOneIsNeverDone) {
    FlowRoom r;
    r.flow->TryQueueTutorial(MakeTutorial("Hello", {"hi"}));
    r.Step();
    // Read while the bubble is still up, so the name is recorded at the start and not at the
    // close. The same name is then refused on queuing, without a frame in between.
    EXPECT_EQ(GameState::Instance().tutorialState.tutorialsDone, std::vector<std::string>{"Hello"});
    CloseShowingTutorial(r);
    r.flow->TryQueueTutorial(MakeTutorial("Hello", {"hi"}));
    EXPECT_TRUE(r.flow->tutorialQueue.empty());

    // With no name there is nothing to look up or record: the tutorial starts both times, and the
    // done list keeps just "Hello".
    for (int run = 0; run < 2; ++run) {
        r.flow->TryQueueTutorial(MakeTutorial("", {"unnamed"}));
        r.Step();
        EXPECT_TRUE(r.In(RoomState::Tutorial));
        CloseShowingTutorial(r);
    }
    EXPECT_EQ(GameState::Instance().tutorialState.tutorialsDone.size(), 1u);
}

TEST(GameFlowQueues, ATutorialQueuedWhileOneShowsJoinsTheBubbleAndIsNotDone) {
    FlowRoom r;
    r.flow->TryQueueTutorial(MakeTutorial("First", {"one"}));
    r.Step();
    // No frame passes before the checks, so the texts are joined during the call itself. One text
    // plus two makes three, with "three" at index 2.
    r.flow->TryQueueTutorial(MakeTutorial("Second", {"two", "three"}));
    EXPECT_TRUE(r.flow->tutorialQueue.empty());
    ASSERT_EQ(r.tutorial->tutorialTexts.size(), 3u);
    EXPECT_EQ(r.tutorial->tutorialTexts[2].tutorialText, "three");
    EXPECT_EQ(GameState::Instance().tutorialState.tutorialsDone, std::vector<std::string>{"First"});
}

TEST(GameFlowQueues, TutorialsWithoutTextsAreDroppedSilently) {
    FlowRoom r;
    // The general queue, the story queue and a direct start each get a tutorial without texts. An
    // empty log means that not even an assert is written.
    r.flow->TryQueueTutorial(MakeTutorial("Empty", {}));
    r.flow->TryQueueStory(r.candleButton, MakeTutorial("EmptyStory", {}));
    EXPECT_TRUE(r.flow->tutorialQueue.empty());
    r.flow->StartTutorial(MakeTutorial("EmptyToo", {}));
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_TRUE(GameState::Instance().tutorialState.tutorialsDone.empty());
    EXPECT_TRUE(r.log.Lines().empty());
}

TEST(GameFlowQueues, TheInteractionsTutorialsComeFirstMidWhenTheGameSaysAndPostInTheRoom) {
    FlowRoom r;
    auto& candle = r.definitions->wenloObjects[0].configValues;
    candle.interactionTutorial = MakeTutorial("CandleInteraction", {"how to"});
    candle.midInteractionTutorial = MakeTutorial("CandleMid", {"halfway"});
    candle.postInteractionTutorial = MakeTutorial("CandlePost", {"after"});
    // The interaction tutorial is marked done and set to play always, so the done list alone must
    // not hold it back.
    GameState::Instance().tutorialState.tutorialsDone = {"CandleInteraction"};
    candle.interactionTutorial.playAlways = true;

    r.TapCandle();
    r.Step();
    EXPECT_TRUE(r.In(InteractionState::Tutorial)) << "the interaction tutorial starts without any test";
    EXPECT_TRUE(r.host->_pauseMiniGame);
    CloseShowingTutorial(r);
    EXPECT_FALSE(r.host->_pauseMiniGame);
    r.Step(5);
    EXPECT_TRUE(r.In(InteractionState::Base)) << "the mid tutorial waits for the game";
    r.host->_midInteraction = true;
    r.Step();
    EXPECT_TRUE(r.In(InteractionState::Tutorial));
    EXPECT_EQ(ShownTutorialText(r), "halfway");
    CloseShowingTutorial(r);

    // The room is back in Base as soon as the call returns; the post tutorial needs one more
    // frame.
    r.flow->CloseInteraction();
    EXPECT_TRUE(r.In(RoomState::Base));
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    EXPECT_EQ(ShownTutorialText(r), "after");
}

TEST(GameFlowQueues, ClosingAnInteractionStartsAQueuedGeneralTutorialAtOnce) {
    FlowRoom r;
    r.OpenCandle();
    r.flow->TryQueueTutorial(MakeTutorial("Waiting", {"welcome back"}));
    // No Step follows, so the general tutorial must start inside CloseInteraction, unlike a
    // post-interaction tutorial.
    r.flow->CloseInteraction();
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    EXPECT_TRUE(r.flow->tutorialQueue.empty());
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(GameFlowQueues, TheHelpButtonsTutorialReplacesTheInteractionQueueAndStartsInBase) {
    FlowRoom r;
    r.OpenCandle();
    r.flow->interactionTutorialQueue.push_back(MakeTutorial("Old", {"old"}));
    r.flow->interactionState = InteractionState::Menu;
    r.flow->ForceStartInteractionTuturial(MakeTutorial("Help", {"help"}));
    // One entry could still be the old one; the text checked at the end proves that it is the new
    // one.
    ASSERT_EQ(r.flow->interactionTutorialQueue.size(), 1u);
    r.Step(3);
    EXPECT_FALSE(r.In(InteractionState::Tutorial));
    r.flow->interactionState = InteractionState::Base;
    r.Step();
    EXPECT_TRUE(r.In(InteractionState::Tutorial));
    EXPECT_EQ(ShownTutorialText(r), "help");
}

TEST(GameFlowQueues, WhileThePrivacyDialogIsOpenNothingHappens) {
    FlowRoom r;
    bool dialogOpen = true;
    // The lambda refers to the local flag, so setting dialogOpen to false later changes the hook's
    // answer without installing it again.
    GameFlowManager::hooks.privacyDialogIsOpen = [&] { return dialogOpen; };
    r.flow->tutorialQueue.push_back(MakeTutorial("T", {"t"}));
    double before = r.flow->BedroomPlayTime();
    r.scene->Input().QueueKeyDown(engine::Key::Escape);
    r.Step(10);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_EQ(r.flow->tutorialQueue.size(), 1u);
    // Exact equality is meant: the play clock must not move at all during the ten frames.
    EXPECT_EQ(r.flow->BedroomPlayTime(), before);
    dialogOpen = false;
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    EXPECT_GT(r.flow->BedroomPlayTime(), before);
}

TEST(GameFlowQueues, ProgressionFeedbackBecomesIntroductionsOnceAndMissingObjectsKeepTheirFlag) {
    FlowRoom r;
    r.definitions->wenloObjects[0].configValues.introductionTutorial = MakeTutorial("CandleIntro", {"a candle"});
    ProgressionItemState& item = GameState::Instance().progressionState.calendarState;
    // The three names cover an object with an introduction, one without and one that the room
    // lacks.
    item.wenloObjects = {{"Candle Button", true}, {"Cat Button", true}, {"Nowhere", true}};
    // Pausing keeps the new introduction in its queue, where it can be counted, instead of letting
    // it start.
    r.flow->pauseIntroductionTutorials = true;
    r.flow->QueueProgressionFeedback(item);
    r.flow->QueueProgressionFeedback(item);
    r.Step();
    EXPECT_TRUE(r.flow->progressionFeedbackQueue.empty());
    ASSERT_EQ(r.flow->introductionTutorialQueue.size(), 1u) << "one introduction, however often queued";
    EXPECT_EQ(r.flow->introductionTutorialQueue[0].tutorialID, "CandleIntro");
    EXPECT_FALSE(item.wenloObjects[0].needsFeedback);
    EXPECT_TRUE(item.wenloObjects[1].needsFeedback) << "the cat has no introduction texts";
    EXPECT_TRUE(item.wenloObjects[2].needsFeedback) << "no such object in the room";

    r.flow->QueueProgressionFeedback(item);
    // Cancelled before a frame could turn the entry into an introduction.
    r.flow->TryCancelProgressionFeedback(item);
    EXPECT_TRUE(r.flow->progressionFeedbackQueue.empty());
}

TEST(GameFlowQueues, AnInteractionReportsTheRoomTimeAndStartsItOver) {
    FlowRoom r;
    // Two seconds in the room and three in the menu: a clock that ran on through the menu would
    // report about 5 instead of 2.
    r.Wait(2);
    r.flow->StartMainMenu();
    r.Wait(3);
    r.flow->PreCloseMainMenu();
    r.flow->CloseMainMenu();
    // Drops the events recorded so far, so a BedroomEnd found below must come from the tap.
    r.services.analytics.events.clear();
    r.TapCandle();
    const engine::RecordingAnalytics::Event* found = nullptr;
    for (auto& e : r.services.analytics.events)
        if (e.name == "BedroomEnd") found = &e;
    ASSERT_NE(found, nullptr);
    const auto& end = *found;
    // A missing key or a value that is not a double throws here, which also fails the test.
    double played = std::get<double>(end.parameters.at("playDuration"));
    EXPECT_NEAR(played, 2.0, 0.05) << "the main menu's time is not the room's";
    EXPECT_TRUE(end.parameters.count("bedroomDuvet") && end.parameters.count("bedroomRug"));
    EXPECT_EQ(r.flow->BedroomPlayTime(), 0);
}
