/*
 * Runs a planning agent in a stepped scene and checks when it asks for a plan, which goal it
 * picks, in what order the steps run and what happens on failure. The agent sends a request in one
 * frame and gets the answer in a later one, so the tests step frames between asking and checking.
 * Test actions write their names to a shared log, which shows the order they ran in. The later
 * tests call the journal and message actions directly, without a scene, and then build the room's
 * own planner.
 */
#include <gtest/gtest.h>

#include "PlannerTestSupport.h"
#include "planner/CompanionAgent.h"
#include "planner/CompanionDoJournalPromptAction.h"
#include "planner/CompanionGiveJournalPromptAction.h"
#include "planner/CompanionPlanManager.h"
#include "planner/CompanionPlannerScene.h"
#include "planner/CompanionShowMessageAction.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;
using namespace wenlo::plannertest;

namespace {

constexpr auto Mood = CompanionGoalType::Mood;
constexpr auto Strength = CompanionGoalType::Strength;
constexpr float FRAME = 0.1f;

// A single-threaded plan manager and an agent whose object holds two goals ("mood", reached by
// grow then raise; "other", reached by "fix") and a memory. Nothing runs until Begin.
struct AgentScene {
    engine::FakeServices services;
    engine::Scene scene;
    // Keeps the tree out of the scene so that a test can change goals and actions before anything
    // starts. Begin gives it away and can be called only once; the raw pointers below stay good
    // because the scene then owns the tree.
    std::unique_ptr<engine::SceneObject> pending = std::make_unique<engine::SceneObject>("Root");
    std::vector<std::string> log;
    CompanionGoalValuePtr moodGood = Value(Mood);
    CompanionGoalValuePtr strong = Value(Strength);
    // Has the type Mood like moodGood but is another record. Values match by record, so fix cannot
    // satisfy the mood goal, nor raise the other one.
    CompanionGoalValuePtr fixed = Value(Mood);
    TestGoal* mood = nullptr;
    TestGoal* other = nullptr;
    TestAction* raise = nullptr;
    TestAction* grow = nullptr;
    TestAction* fix = nullptr;
    CompanionAgent* agent = nullptr;

    AgentScene() {
        auto* manager = pending->AddComponent<CompanionPlanManager>();
        manager->nodeWarmupCount = 50;
        manager->statesWarmupCount = 200;
        engine::SceneObject* companion = pending->CreateChild("Companion");
        agent = companion->AddComponent<CompanionAgent>();
        companion->AddComponent<TestMemory>();
        // The number is the goal's priority, so mood at 2 is chosen before other at 1.
        mood = companion->AddComponent<TestGoal>("mood", 2);
        mood->conditions->Set(Mood, moodGood);
        other = companion->AddComponent<TestGoal>("other", 1);
        other->conditions->Set(Mood, fixed);
        raise = companion->AddComponent<TestAction>("raise", &log);
        raise->Effects().Set(Mood, moodGood);
        // This precondition forces the order: only grow supplies the strong record, so it has to
        // run before raise.
        raise->Preconditions().Set(Strength, strong);
        grow = companion->AddComponent<TestAction>("grow", &log);
        grow->Effects().Set(Strength, strong);
        fix = companion->AddComponent<TestAction>("fix", &log);
        fix->Effects().Set(Mood, fixed);
        // An action is disabled again when its step exits, so all three begin in that same state.
        for (TestAction* action : {raise, grow, fix}) action->SetEnabled(false);
    }

    void Begin() { scene.Add(std::move(pending)); }
    void Frames(int n) {
        for (int i = 0; i < n; i++) scene.Step(FRAME);
    }
};

}  // namespace

TEST(PlannerAgent, ARequestOnStartRunsTheWholePlanInOrder) {
    AgentScene s;
    s.Begin();
    // The first frame sends the request; the second delivers the plan and runs both steps to their
    // end.
    s.Frames(2);
    EXPECT_FALSE(s.agent->IsPlanning());
    EXPECT_EQ(s.agent->GetCurrentGoal(), s.mood);
    EXPECT_EQ(s.log, (std::vector<std::string>{"grow", "raise"}));
    EXPECT_EQ(s.mood->runs, 1);
    // The starting plan still holds both steps after they have run.
    EXPECT_EQ(s.agent->GetStartingPlan().size(), 2u);
    EXPECT_EQ(s.grow->postPlanCalculations, 1);
    EXPECT_EQ(s.raise->postPlanCalculations, 1);
    EXPECT_EQ(s.raise->Agent(), s.agent);
    // Every step has exited; the finished plan asked again too soon and was refused.
    EXPECT_FALSE(s.grow->Enabled());
    EXPECT_FALSE(s.raise->Enabled());
    EXPECT_EQ(s.agent->GetCurrentActionState(), nullptr);
}

// At 0.1 seconds a frame, 3 frames are too soon for another unforced request and 6 are enough, so
// the delay lies between 0.3 and 0.6 seconds.
TEST(PlannerAgent, UnforcedRequestsWaitForTheDelayAndForcedOnesForTheAnswer) {
    struct Case {
        int framesBetween;
        bool secondAccepted;
    };
    for (Case c : {Case{3, false}, Case{6, true}}) {
        SCOPED_TRACE(c.framesBetween);
        AgentScene s;
        // Otherwise the agent would ask by itself, and the first request below would be refused
        // because one is already running.
        s.agent->calculateNewGoalOnStart = false;
        s.Begin();
        s.Frames(1);
        ASSERT_TRUE(s.agent->CalculateNewGoal(false));
        EXPECT_FALSE(s.agent->CalculateNewGoal(true));  // one request at a time, even forced
        s.Frames(c.framesBetween);
        EXPECT_FALSE(s.agent->IsPlanning());
        EXPECT_EQ(s.agent->CalculateNewGoal(false), c.secondAccepted);
    }
}

// The mood goal fails in its last step and is put aside for 1 second. Meanwhile the forced request
// has to settle for other, despite its lower priority.
TEST(PlannerAgent, AFailedGoalIsSkippedUntilItsErrorDelayHasPassed) {
    AgentScene s;
    s.agent->blackListGoalOnFailure = true;
    s.raise->succeed = false;
    s.mood->errorDelay = 1;
    s.Begin();
    s.Frames(2);  // mood planned and delivered; raise fails, forcing a new request
    EXPECT_EQ(s.log, (std::vector<std::string>{"grow", "raise"}));
    EXPECT_TRUE(s.agent->IsBlacklisted(s.mood));
    s.Frames(2);
    EXPECT_EQ(s.agent->GetCurrentGoal(), s.other);
    EXPECT_EQ(s.log.back(), "fix");
    EXPECT_EQ(s.mood->runs, 1);
    // 11 frames are 1.1 seconds, just over the delay of 1.
    s.Frames(11);  // past the error delay
    s.raise->succeed = true;
    // Forced, so that the delay between requests cannot refuse it. With raise succeeding again,
    // mood is planned and run a second time.
    ASSERT_TRUE(s.agent->CalculateNewGoal(true));
    s.Frames(2);
    EXPECT_FALSE(s.agent->IsBlacklisted(s.mood));
    EXPECT_EQ(s.mood->runs, 2);
}

TEST(PlannerAgent, OnlyAMoreImportantGoalStartsANewRequest) {
    AgentScene s;
    s.Begin();
    s.Frames(8);  // the mood goal is current and the delay has passed
    ASSERT_EQ(s.agent->GetCurrentGoal(), s.mood);
    // These goals are not on the agent's object; what matters is their priority against the
    // current goal's 2. A tie is not enough to replace it.
    TestGoal lower("lower", 1), equal("equal", 2), higher("higher", 3);
    s.agent->WarnPossibleGoal(&lower);
    s.agent->WarnPossibleGoal(&equal);
    EXPECT_FALSE(s.agent->IsPlanning());
    s.agent->WarnPossibleGoal(&higher);
    EXPECT_TRUE(s.agent->IsPlanning());
}

// After one frame the request is out but unanswered. Disabling has to drop it, or a late answer
// would start a plan on an agent that is switched off; the three frames give such an answer time
// to arrive.
TEST(PlannerAgent, DisablingTheAgentDropsItsGoalAndItsRequest) {
    AgentScene s;
    s.Begin();
    s.Frames(1);
    ASSERT_TRUE(s.agent->IsPlanning());
    s.agent->SetEnabled(false);
    EXPECT_FALSE(s.agent->IsPlanning());
    s.Frames(3);
    EXPECT_EQ(s.agent->GetCurrentGoal(), nullptr);
    EXPECT_TRUE(s.log.empty());
}

TEST(PlannerAgent, TheGivePromptActionOffersItsPromptEachTimeItRuns) {
    engine::FakeServices services;
    GameState::ResetInstance();
    CompanionGiveJournalPromptAction give;
    give.journalPrompt = "What made you smile today?";
    auto& prompts = GameState::Instance().state.journalState.prompts;
    size_t before = prompts.size();
    int done = 0, failed = 0;
    auto goal = CompanionGoalState::Instantiate();
    // The same prompt is added on both runs, since the action does not look for one already in the
    // list. The null arguments show that it can run without them.
    for (int i = 0; i < 2; i++)
        give.Run(nullptr, nullptr, nullptr, *goal, [&](ICompanionAction*) { done++; },
                 [&](ICompanionAction*) { failed++; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(prompts.size(), before + 2);
    EXPECT_EQ(prompts.back().strength, StrengthType::Creativity);
    EXPECT_EQ(prompts.back().promptID, "What made you smile today?");

    // The prompt asks for one thing, Creativity at the level Safety, and promises no effects in
    // return.
    const CompanionGoalState& needs = give.GetPreconditions({});
    ASSERT_EQ(needs.Count(), 1);
    CompanionGoalValuePtr value = needs.Get(Strength);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, Strength);
    EXPECT_EQ(value->strength, StrengthType::Creativity);
    EXPECT_EQ(value->strengthLevel, StrengthLevel::Safety);
    EXPECT_EQ(give.GetEffects({}).Count(), 0);
    GameState::ResetInstance();
}

// Both actions report failure within Run, so the counter can be checked straight after it. The
// done callback is null because success is not expected.
TEST(PlannerAgent, TheOtherTwoActionsFail) {
    CompanionDoJournalPromptAction write;
    CompanionShowMessageAction show;
    auto goal = CompanionGoalState::Instantiate();
    // A braced list needs a single element type, hence the casts to the common base.
    for (CompanionAction* action : {static_cast<CompanionAction*>(&write), static_cast<CompanionAction*>(&show)}) {
        int failed = 0;
        action->Run(nullptr, nullptr, nullptr, *goal, nullptr, [&](ICompanionAction*) { failed++; });
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(action->GetPreconditions({}).Count(), 0);
        EXPECT_EQ(action->GetSettings({}).size(), 1u);
    }
}

// The room's planner as the game builds it: without a goal it asks once and gets no plan.
TEST(PlannerAgent, TheRoomsCompanionAsksOnceAndRestsWithoutAGoal) {
    engine::FakeServices services;
    engine::Scene scene;
    auto managers = std::make_unique<engine::SceneObject>("Managers");
    CompanionAgent* agent = AddCompanionPlanner(*managers);
    scene.Add(std::move(managers));
    // The request goes out in this frame. The next two bring the empty answer, after which no goal
    // is current and none of the three actions has become active.
    scene.Step(FRAME);
    EXPECT_TRUE(agent->IsPlanning());
    scene.Step(FRAME);
    scene.Step(FRAME);
    EXPECT_FALSE(agent->IsPlanning());
    EXPECT_EQ(agent->GetCurrentGoal(), nullptr);
    EXPECT_EQ(agent->GetActionsSet().size(), 3u);
    for (ICompanionAction* action : agent->GetActionsSet()) EXPECT_FALSE(action->IsActive());
    // No worker threads are in use, so the planning above took place on the test's own thread.
    EXPECT_EQ(CompanionPlanManager::Instance()->ThreadCount(), 0u);
}
