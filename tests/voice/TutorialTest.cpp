/*
 * Exercises tutorials from matching and start conditions through to the bubble that shows them.
 * The bubble tests start or queue a tutorial on a FlowRoom's flow, move time with Wait or Step,
 * tap with NextStep, then read the controller, the canvases and the shared GameState. Waits
 * matter, because closing takes time: a room state checked straight after the last tap would still
 * be the old one. The done list and object uses live in GameState::Instance(), so exact
 * comparisons there need a clean start.
 */
#include <gtest/gtest.h>

#include "debug/ScrollRectPinchAndZoom.h"
#include "flow/FlowRoom.h"
#include "platform/ui/ScrollRect.h"
#include "voice/TextFader.h"
#include "voice/TextTyper.h"
#include "voice/TutorialUtil.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// Builds a tutorial from full TutorialText values, for tests that set flags on single texts;
// MakeTutorial is given plain strings here.
Tutorial WithTexts(const std::string& id, std::vector<TutorialText> texts) {
    Tutorial t;
    t.tutorialID = id;
    t.tutorialTexts = std::move(texts);
    return t;
}

TutorialText Text(const std::string& text, TextDisplayType type = TextDisplayType::Normal) {
    TutorialText t;
    t.tutorialText = text;
    t.displayType = type;
    return t;
}

int Events(const FlowRoom& r, const std::string& name) {
    int n = 0;
    for (auto& e : r.services.analytics.events) n += e.name == name;
    return n;
}

// Taps the bubble until it closes.
void TapThrough(FlowRoom& r) {
    // The cap of 20 taps ends the loop even if the bubble never closes, so a broken close shows up
    // as a failed expectation in the caller and not as a hang.
    for (int i = 0; i < 20 && r.flow->tutorialCanvas->ActiveSelf(); ++i) {
        r.Wait(0.5);
        r.tutorial->NextStep();
    }
    // Leaves time for what follows the close before the caller looks at the result.
    r.Wait(0.6);
}

}  // namespace

TEST(TutorialMatching, SameIDsMatchAndUnnamedTutorialsMatchByTheirFirstText) {
    struct Case {
        std::vector<Tutorial> listed;
        Tutorial tutorial;
        bool matches;
    };
    const Tutorial named = MakeTutorial("Hello", {"hi"});
    // IDs compare by exact case, so "hello" misses "Hello". Two empty IDs count as the same ID,
    // which is why "a" matches "b". The first text decides when only one side has a name: unnamed
    // "hi" finds the named tutorial, "bye" does not.
    for (const Case& c : std::vector<Case>{
             {{named}, MakeTutorial("Hello", {"other"}), true},
             {{named}, MakeTutorial("hello", {"hi"}), false},
             {{MakeTutorial("", {"a"})}, MakeTutorial("", {"b"}), true},
             {{named}, MakeTutorial("", {"hi"}), true},
             {{named}, MakeTutorial("", {"bye"}), false},
             {{}, named, false},
         })
        EXPECT_EQ(TutorialUtil::ContainsMatchingTutorial(c.listed, c.tutorial), c.matches) << c.tutorial.tutorialID;

    // This overload sees only IDs, so there is no text to fall back on and an unnamed tutorial
    // finds no match.
    std::vector<std::string> done = {"A", "B"};
    EXPECT_TRUE(TutorialUtil::ContainsMatchingTutorial(done, MakeTutorial("B", {"x"})));
    EXPECT_FALSE(TutorialUtil::ContainsMatchingTutorial(done, MakeTutorial("C", {"x"})));
    EXPECT_FALSE(TutorialUtil::ContainsMatchingTutorial(done, MakeTutorial("", {"x"})));
}

TEST(TutorialMatching, TheMiniGameConditionHoldsOnlyWhileTheGameNeedsItsTutorial) {
    FlowRoom r;
    Tutorial t = MakeTutorial("T", {"t"});
    EXPECT_TRUE(TutorialUtil::CheckConditions(t, nullptr)) << "no conditions hold";
    t.tutorialConditions = {TutorialCondition::OnlyIfMiniGameTutorialNeeded};
    // The condition needs a host to ask: a null host fails it, and so does a host whose tutorial
    // isn't needed.
    EXPECT_FALSE(TutorialUtil::CheckConditions(t, nullptr));
    EXPECT_FALSE(TutorialUtil::CheckConditions(t, r.host));
    r.host->_tutorialNeeded = true;
    EXPECT_TRUE(TutorialUtil::CheckConditions(t, r.host));
}

TEST(TutorialDoneList, KeepsEachIDOnceReportsItAndNeverKeepsAnEmptyOne) {
    FlowRoom r;
    TutorialState& state = GameState::Instance().tutorialState;
    state.AddToDoneList("Welcome");
    state.AddToDoneList("Welcome");
    state.AddToDoneList("");
    EXPECT_EQ(state.tutorialsDone, std::vector<std::string>{"Welcome"});
    // The repeated "Welcome" and the empty ID must add neither an entry nor an event, so three
    // calls give one report.
    EXPECT_EQ(Events(r, "TutorialDone"), 1);
    state.ResetTutorials();
    EXPECT_TRUE(state.tutorialsDone.empty());
}

TEST(TutorialBubble, ATapWhileTypingCompletesTheTextAndTheNextTapMovesOn) {
    FlowRoom r;
    r.flow->StartTutorial(WithTexts("T", {Text("A long line typed slowly", TextDisplayType::Type), Text("second")}));
    // A tenth of a second is too short to type the line out, so the first tap lands during typing.
    // It fills in the text and leaves textIndex at 0; only the second tap raises it to 1.
    r.Wait(0.1);
    r.tutorial->NextStep();
    EXPECT_EQ(r.tutorial->voiceText->text, "A long line typed slowly");
    EXPECT_EQ(r.tutorial->textIndex, 0);
    EXPECT_EQ(r.tutorial->endFader->state, TextFader::FadeState::FadeOut) << "the hint starts";
    r.tutorial->NextStep();
    EXPECT_EQ(r.tutorial->textIndex, 1);
}

TEST(TutorialBubble, PastTheLastTextAQueuedTutorialContinuesInTheSameBubble) {
    FlowRoom r;
    r.flow->StartTutorial(MakeTutorial("First", {"one"}));
    // Pushed straight onto the queue after "First" has started, so it is picked up only when the
    // tap runs past the last text.
    r.flow->tutorialQueue.push_back(MakeTutorial("Second", {"two"}));
    r.Wait(0.6);
    r.tutorial->NextStep();
    EXPECT_EQ(r.tutorial->state, TutorialController::State::Active) << "no fade-out between them";
    EXPECT_EQ(r.tutorial->tutorialTexts[0].tutorialText, "two");
    // "Second" is already listed while its text is still up: a tutorial counts as done from its
    // start, not from its close.
    EXPECT_EQ(GameState::Instance().tutorialState.tutorialsDone, (std::vector<std::string>{"First", "Second"}));
    r.tutorial->NextStep();
    EXPECT_EQ(r.tutorial->state, TutorialController::State::Success);
    r.Wait(0.55);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_FALSE(r.flow->tutorialCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(TutorialBubble, RevealingObjectsReportsEachUnlockOncePerRun) {
    FlowRoom r;
    // The lists hold the Shape children, while the unlocked flag is read from the controller on
    // the button above them.
    r.tutorialManager->tutorialObjectsA = {r.candleButton->Find("Shape"), r.catButton->Find("Shape")};
    TutorialText reveal = Text("Look around");
    reveal.showObjectsA = true;
    r.flow->StartTutorial(WithTexts("", {reveal, reveal}));
    r.tutorial->NextStep();
    // Two texts reveal the same two objects, which makes four reveals but only two events.
    EXPECT_EQ(Events(r, "ObjectUnlock"), 2);
    EXPECT_TRUE(r.candleButton->GetComponent<WenloObjectController>()->unlockedThisPlaySession);

    TutorialText hide = Text("Gone");
    hide.hideObjectsA = true;
    // Texts queued on a running tutorial follow its last one, so the next tap shows this text and
    // does not close the bubble.
    r.tutorial->QueueTutorialText({hide});
    r.tutorial->NextStep();
    EXPECT_FALSE(r.candleButton->Find("Shape")->ActiveSelf());
}

TEST(TutorialBubble, APauseWinsOverAnUnpauseOnTheSameText) {
    FlowRoom r;
    TutorialText both = Text("both");
    both.pauseIntroductionTutorials = both.unpauseIntroductionTutorials = true;
    both.pauseMoodManager = both.unpauseMoodManager = true;
    TutorialText unpause = Text("go on");
    unpause.unpauseIntroductionTutorials = unpause.unpauseMoodManager = true;
    // Starts from an unpaused mood, so the pause seen below can only come from the text.
    r.mood->SetPause(false);
    r.flow->StartTutorial(WithTexts("", {both, unpause}));
    EXPECT_TRUE(r.flow->pauseIntroductionTutorials);
    EXPECT_TRUE(r.mood->Pause());
    r.Step(5);
    EXPECT_TRUE(r.mood->Pause()) << "the room leaves the mood paused while a tutorial shows";
    r.tutorial->NextStep();
    EXPECT_FALSE(r.flow->pauseIntroductionTutorials);
    EXPECT_FALSE(r.mood->Pause());
}

TEST(TutorialBubble, ArrowsTopLevelAndScrollFollowTheText) {
    FlowRoom r;
    engine::SceneObject* view = r.room->CreateChild("RoomScroll");
    auto* scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->content = view->CreateChild("RoomContent");
    auto* scroller = view->AddComponent<ScrollRectPinchAndZoom>();
    scroller->scrollRect = scrollRect;
    // The scroller must be in place before StartTutorial, because the first text's scroll is
    // applied as the tutorial starts.
    r.tutorialManager->scroller = scroller;
    TutorialText pointing = Text("here");
    pointing.arrowIndex = 1;
    pointing.arrowPosition = {100, 200, 0};
    pointing.showTopLevel = true;
    pointing.scrollPosition = {0, 300, 0};
    TutorialText nowhere = Text("nowhere", TextDisplayType::Type);
    nowhere.arrowIndex = 7;
    r.flow->StartTutorial(WithTexts("", {pointing, nowhere}));
    auto* top = r.flow->topLevelUserInterfaceCanvas->GetComponent<engine::Canvas>();
    // One above the tutorial canvas puts the top level interface in front of the bubble for as
    // long as the text asks for it.
    EXPECT_EQ(top->sortingOrder, r.flow->tutorialCanvas->GetComponent<engine::Canvas>()->sortingOrder + 1);
    EXPECT_EQ(r.tutorial->activeArrow, r.tutorial->arrows[1]);
    EXPECT_TRUE(scroller->autoScroll);
    EXPECT_EQ(scroller->autoScrollEndPos.y, 300);
    r.Wait(0.5);
    r.tutorial->NextStep();
    EXPECT_EQ(r.tutorial->activeArrow, nullptr) << "an index outside the list shows no arrow";
    r.flow->CloseTutorial();
    EXPECT_EQ(top->sortingOrder, 301) << "cleared with the bubble";
}

TEST(TutorialBubble, AShareableTutorialShowsTheShareButtonWhileItIsUp) {
    for (bool shareable : {true, false}) {
        FlowRoom r;
        // Stands for how many times the share button is shown. A shareable tutorial goes 0, 1, 0.
        // The other case begins with the button up and goes 1, 0, 1, so the bubble hides it and
        // then brings it back.
        int count = shareable ? 0 : 1;
        auto& hooks = GameFlowManager::hooks;
        hooks.shareDisplayCount = [&] { return count; };
        hooks.showShareButton = [&] { ++count; };
        hooks.showShareButtonWith = [&](const std::string&, const std::string&, ImageShare) { ++count; };
        hooks.hideShareButton = [&] { --count; };
        Tutorial t = MakeTutorial("TarotReading", {"The Star"}, true);
        t.shareable = shareable;
        r.flow->StartTutorial(t);
        EXPECT_EQ(count, shareable ? 1 : 0);
        TapThrough(r);
        EXPECT_EQ(count, shareable ? 0 : 1) << "back to how it was";
    }
}

TEST(TutorialBubble, AStorysFinishWaitsForTheBubbleToClose) {
    FlowRoom r;
    // Registering the same name again below returns the existing entry, so the later calls just
    // read its use count.
    GameState::Instance().RegisterWenloObject("cat");
    TutorialText last = Text("and that was that");
    last.finishStory = true;
    r.flow->TryQueueStory(r.catButton, WithTexts("CatStory", {Text("once"), last}));
    r.Step();
    // Stops here on failure, since the taps below mean nothing without an open tutorial.
    ASSERT_TRUE(r.In(RoomState::Tutorial));
    r.Wait(0.5);
    r.tutorial->NextStep();
    // The finishing text is now on screen, but the use is neither counted nor voiced until the
    // bubble has closed; then totalUses goes from 0 to 1.
    EXPECT_TRUE(r.In(RoomState::Tutorial)) << "the use's line waits";
    EXPECT_EQ(GameState::Instance().RegisterWenloObject("cat").totalUses, 0);
    r.Wait(0.5);
    r.tutorial->NextStep();
    r.Wait(0.55);
    EXPECT_TRUE(r.In(RoomState::Voice));
    EXPECT_EQ(r.VoiceLine(), "Cat very bad");
    EXPECT_EQ(GameState::Instance().RegisterWenloObject("cat").totalUses, 1);
    EXPECT_FALSE(r.flow->tutorialCanvas->ActiveSelf());
    // The streamed front() is evaluated only if the check fails, which is when the list has an
    // entry to print.
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}
