/*
 * Calls the planner directly on one thread with an agent of two actions, and checks which goal it
 * picks, the steps of the plan and the callback. Plan returns the goal that it also hands to the
 * callback, or null for none, and gives the steps to the goal itself. Values are matched by
 * object, so a new value of the same type is one that neither action can give.
 */
#include <gtest/gtest.h>

#include "PlannerTestSupport.h"
#include "planner/CompanionPlanner.h"
#include "planner/CompanionPlannerNode.h"

using namespace wenlo;
using namespace wenlo::plannertest;

namespace {

constexpr auto Mood = CompanionGoalType::Mood;
constexpr auto Strength = CompanionGoalType::Strength;

// "raise" gives the mood value and needs the strength value; "grow" gives the strength value.
struct PlannerChoice : ::testing::Test {
    CompanionGoalValuePtr moodGood = Value(Mood);
    CompanionGoalValuePtr strong = Value(Strength);
    CompanionGoalValuePtr setting = Value(Mood);
    TestMemory memory;
    TestAction raise{"raise"};
    TestAction grow{"grow"};
    TestAgent agent;
    ICompanionGoal* delivered = nullptr;
    int callbacks = 0;
    ICompanionPlanner::Callback callback = [this](ICompanionGoal* goal) {
        delivered = goal;
        callbacks++;
    };

    PlannerChoice() {
        raise.Effects().Set(Mood, moodGood);
        raise.Preconditions().Set(Strength, strong);
        grow.Effects().Set(Strength, strong);
        grow.Settings().Set(Mood, setting);
        agent.memory = &memory;
        agent.actions = {&raise, &grow};
    }

    std::unique_ptr<TestGoal> Goal(const char* name, float priority, CompanionGoalValuePtr wanted) {
        auto goal = std::make_unique<TestGoal>(name, priority);
        goal->conditions->Set(Mood, std::move(wanted));
        return goal;
    }

    static std::vector<std::string> Ids(const CompanionPlan& plan) {
        std::vector<std::string> ids;
        for (const auto& step : plan) ids.push_back(step.action->GetID());
        return ids;
    }
};

}  // namespace

TEST_F(PlannerChoice, AnAgentWithNoGoalsIsCalledBackWithNone) {
    CompanionPlanner planner;
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(delivered, nullptr);
    EXPECT_FALSE(planner.IsPlanning());
}

TEST_F(PlannerChoice, ATwoStepChainComesOutInTheOrderItRuns) {
    auto goal = Goal("mood", 1, moodGood);
    agent.goals = {goal.get()};
    CompanionPlanner planner;
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), goal.get());
    EXPECT_EQ(delivered, goal.get());
    EXPECT_EQ(Ids(goal->plan), (std::vector<std::string>{"grow", "raise"}));
    EXPECT_EQ(goal->precalculations, 1);
    // The feasibility test worked on a copy: the goal's own conditions are untouched.
    EXPECT_EQ(goal->conditions->Count(), 1);
    EXPECT_EQ(goal->conditions->Get(Mood), moodGood);
}

TEST_F(PlannerChoice, AGoalTheWorldAlreadyHoldsIsPassedOver) {
    memory.world->Set(Mood, moodGood);
    auto goal = Goal("mood", 1, moodGood);
    agent.goals = {goal.get()};
    CompanionPlanner planner;
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), nullptr);
    EXPECT_EQ(goal->plansSet, 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PlannerChoice, AGoalNoActionCanReachIsRejectedWithoutASearch) {
    auto goal = Goal("unreachable", 1, Value(Mood));
    agent.goals = {goal.get()};
    CompanionPlanner planner;
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), nullptr);
    // Settings are computed only when a node is expanded, so zero means that the feasibility test
    // alone rejected the goal: raise gives moodGood and grow gives strong, but neither gives the
    // new value.
    EXPECT_EQ(raise.settingsQueries + grow.settingsQueries, 0);

    auto dynamic = std::make_shared<CompanionPlannerSettings>();
    // With dynamic actions a search is made anyway, and it comes back empty.
    dynamic->usingDynamicActions = true;
    CompanionPlanner searching(dynamic);
    EXPECT_EQ(searching.Plan(&agent, nullptr, nullptr, callback), nullptr);
    EXPECT_GT(raise.settingsQueries + grow.settingsQueries, 0);
}

TEST_F(PlannerChoice, TheMostImportantReachableGoalIsChosenAndTheSkippedOneIsLeftOut) {
    auto high = Goal("high", 2, moodGood);
    auto low = Goal("low", 1, moodGood);
    auto impossible = Goal("impossible", 5, moodGood);
    impossible->possible = false;
    agent.goals = {high.get(), impossible.get(), low.get()};
    CompanionPlanner planner;
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), high.get());
    EXPECT_EQ(low->plansSet, 0);
    EXPECT_EQ(impossible->plansSet, 0);
    // The second argument names a goal to leave out, so priority 1 wins over the skipped 2, and
    // high keeps its single precalculation from the first call.
    EXPECT_EQ(planner.Plan(&agent, high.get(), nullptr, callback), low.get());
    EXPECT_EQ(high->precalculations, 1);
}

TEST_F(PlannerChoice, PlanStepsKeepTheirSettingsAndThePoolsComeBackWhole) {
    auto goal = Goal("mood", 1, moodGood);
    agent.goals = {goal.get()};
    CompanionPlannerNode::Warmup(20);
    CompanionGoalState::Warmup(100);
    // Taken after the warm-up, so that the searches can draw on the pools and the counts can
    // return to the same numbers.
    size_t nodes = CompanionPlannerNode::PoolCount();
    size_t states = CompanionGoalState::PoolCount();
    {
        CompanionPlanner planner;
        ASSERT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), goal.get());
        // The second search overwrites goal->plan, so the first plan is kept as a copy to check
        // that its settings survive.
        CompanionPlan first = goal->plan;
        // The next search recycles the nodes the first plan came from.
        ASSERT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), goal.get());
        ASSERT_EQ(first.size(), 2u);
        ASSERT_TRUE(first[0].settings);
        EXPECT_EQ(first[0].settings->Get(Mood), setting);
        // The planner holds on to nodes of its last search until it is destroyed at the end of
        // this block.
        EXPECT_LT(CompanionPlannerNode::PoolCount(), nodes);
    }
    EXPECT_EQ(CompanionPlannerNode::PoolCount(), nodes);
    // Plan steps own their settings states but no nodes, so the nodes are back already, while the
    // states return only when the plan is dropped.
    goal->plan.clear();
    EXPECT_EQ(CompanionGoalState::PoolCount(), states);
}

TEST_F(PlannerChoice, ASearchThatWouldOverflowItsFrontierFindsNoPlan) {
    auto goal = Goal("mood", 1, moodGood);
    agent.goals = {goal.get()};
    // Many ways to the strength value, and no room for them.
    std::vector<std::unique_ptr<TestAction>> more;
    for (int i = 0; i < 8; i++) {
        more.push_back(std::make_unique<TestAction>("grow" + std::to_string(i)));
        more.back()->Effects().Set(Strength, strong);
        // Each of these needs a value of its own that nothing gives. The feasibility test would
        // reject the goal for that, so dynamic actions are switched on below to get as far as the
        // search.
        more.back()->Preconditions().Set(Mood, Value(Mood));
        agent.actions.push_back(more.back().get());
    }
    agent.actions.erase(agent.actions.begin() + 1);  // no "grow" without preconditions
    auto tiny = std::make_shared<CompanionPlannerSettings>();
    // Going back through raise leads to strong, which eight actions give, and eight nodes do not
    // fit in a frontier of 4.
    tiny->aStarMaxNodesToExpand = 4;
    tiny->usingDynamicActions = true;
    CompanionPlanner planner(tiny);
    EXPECT_EQ(planner.Plan(&agent, nullptr, nullptr, callback), nullptr);
    // Tells a search that was cut short from one that ran out of possibilities; both return null.
    EXPECT_TRUE(planner.LastSearchOverflowed());
}
