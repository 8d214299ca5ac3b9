/*
 * Checks what the companion says when a game starts or its mood is updated, and that one tap on a
 * care object counts as one use. DoWelcomeMessage puts a tutorial entry into the flow's queue: the
 * introduction until its ID is among the finished tutorials in GameState, after that an
 * affirmation chosen by mood. DoMoodUpdate speaks its affirmation directly instead of queueing it.
 */
#include <gtest/gtest.h>

#include "CareTestSupport.h"
#include "care/WenloObjectController.h"
#include "care/WenloObjectControllerScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"

using namespace wenlo;
using wenlo::test::CareRoom;
using wenlo::test::EffectWithLines;

namespace {

struct Welcome : ::testing::Test, CareRoom {
    // Only the very bad and the good level get a text. The gap at neutral is what the test without
    // a line relies on.
    Welcome() {
        WenloDefinition& companion = definitions->wenloDefinition;
        companion.affirmationText.veryBadMoodText = {"Hello, [friend]."};
        companion.affirmationText.goodMoodText = {"Nice to see you."};
        companion.variables = {{"friend", {"dear"}}};
        companion.tutorial.tutorialID = "FirstWelcome";
        TutorialText text;
        text.tutorialText = "This is your room.";
        companion.tutorial.tutorialTexts = {text};
    }
    // Records the introduction as finished in the GameState singleton, which turns the next
    // welcome into an affirmation.
    void WelcomeDone() { GameState::Instance().tutorialState.tutorialsDone.push_back("FirstWelcome"); }
};

}  // namespace

TEST_F(Welcome, TheFirstStartQueuesTheIntroduction) {
    wenloManager->DoWelcomeMessage(false);
    ASSERT_EQ(flow->tutorialQueue.size(), 1u);
    EXPECT_EQ(flow->tutorialQueue[0].tutorialID, "FirstWelcome");
}

TEST_F(Welcome, LaterStartsQueueAnAffirmationTypedOrFaded) {
    WelcomeDone();
    SetMood(5);
    for (bool quick : {false, true}) {
        // The welcome is appended to the queue, so the entry of the first pass would break the
        // size check of the second.
        flow->tutorialQueue.clear();
        wenloManager->DoWelcomeMessage(quick);
        ASSERT_EQ(flow->tutorialQueue.size(), 1u);
        const Tutorial& line = flow->tutorialQueue[0];
        EXPECT_EQ(line.tutorialID, "Welcome");
        EXPECT_TRUE(line.playAlways);
        ASSERT_EQ(line.tutorialTexts.size(), 1u);
        EXPECT_EQ(line.tutorialTexts[0].tutorialText, "Hello, dear.");
        EXPECT_TRUE(line.tutorialTexts[0].showTopLevel);
        EXPECT_EQ(line.tutorialTexts[0].displayType, quick ? TextDisplayType::Fade : TextDisplayType::Type);
    }
}

TEST_F(Welcome, NoWelcomeWhileATutorialShowsOrWithoutALine) {
    WelcomeDone();
    flow->roomState = RoomState::Tutorial;
    wenloManager->DoWelcomeMessage(false);
    EXPECT_TRUE(flow->tutorialQueue.empty());
    // Puts the room back to its base state, so that the second empty queue is due to the missing
    // neutral line and not to the showing tutorial.
    flow->roomState = RoomState::Base;
    SetMood(60);
    wenloManager->DoWelcomeMessage(false);
    EXPECT_TRUE(flow->tutorialQueue.empty()) << "no affirmation for a neutral mood: no empty bubble";
}

TEST_F(Welcome, AMoodUpdateSpeaksAnAffirmationForTheLevel) {
    SetMood(75);
    wenloManager->DoMoodUpdate();
    EXPECT_EQ(SpokenLine(), "Nice to see you.");
}

TEST_F(Welcome, TheLoadedGameGetsItsWelcomeWhenTheStateManagerStarts) {
    auto owner = std::make_unique<engine::SceneObject>("GameState");
    owner->AddComponent<GameStateManager>();
    scene->Add(std::move(owner));
    Step();
    // The same Step may already have taken the entry out of the queue to show it, so a showing
    // tutorial counts as the one welcome too.
    ASSERT_EQ(flow->tutorialQueue.size() + (flow->roomState == RoomState::Tutorial ? 1u : 0u), 1u);
}

TEST_F(Welcome, AnObjectWithoutAButtonTakesThePointerClickAndOneWithAButtonOnlyTheButton) {
    AddCareObject("cat", {EffectWithLines("Cat")}, false);
    auto plain = std::make_unique<engine::SceneObject>("Cat");
    plain->AddComponent<WenloObjectController>()->definitionID = "cat";
    engine::SceneObject* cat = scene->Add(std::move(plain));
    engine::SceneObject* buttonCat = scene->Add(BuildWenloObject("Cat Button", "cat", {}, {50, 50}, {}));
    Step();

    engine::PointerEventData click;
    cat->GetComponent<WenloObjectController>()->OnPointerClick(click);
    EXPECT_EQ(State("cat").totalUses, 1);
    // Clears the first use's line, so that the unchanged count below cannot be put down to a voice
    // still on screen.
    DismissVoice();
    // The controller leaves the click to the object's Button. If both acted on a tap, it would
    // count twice and the total would go from 1 to 3.
    buttonCat->GetComponent<WenloObjectController>()->OnPointerClick(click);
    EXPECT_EQ(State("cat").totalUses, 1) << "the button delivers that object's tap; no second use";
    buttonCat->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(State("cat").totalUses, 2);
}
