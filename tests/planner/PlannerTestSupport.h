/*
 * Gives planner tests a goal, a memory, an action and an agent whose answers are mostly plain
 * fields that a test sets, plus counters that show what was asked of them. A test puts values in
 * the actions and the goal, points the agent at them and passes it to a planner. The agent owns
 * none of the objects it points to, so they must outlive its use.
 */
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "planner/CompanionAction.h"
#include "planner/CompanionGoalState.h"
#include "planner/ICompanionAgent.h"
#include "planner/ICompanionGoal.h"
#include "planner/ICompanionMemory.h"
#include "platform/Component.h"

namespace wenlo::plannertest {

// Each call makes a distinct object; to let one action's effect meet another's precondition, a
// test gives both the same pointer.
inline CompanionGoalValuePtr Value(CompanionGoalType type = CompanionGoalType::Mood) {
    auto value = std::make_shared<CompanionGoalValue>();
    value->type = type;
    return value;
}

// A goal with fixed conditions and priority; a component so an agent can find it.
class TestGoal : public engine::Component, public ICompanionGoal {
public:
    TestGoal(std::string name, float priority) : name(std::move(name)), priority(priority) {}

    // Does not finish by itself: the callback is kept in onEnd, where a test can call it to end
    // the run.
    void Run(std::function<void(ICompanionGoal*)> callback) override {
        runs++;
        onEnd = std::move(callback);
    }
    std::string GetName() const override { return name; }
    CompanionPlan& GetPlan() override { return plan; }
    void SetPlan(CompanionPlan path) override {
        plan = std::move(path);
        // Counted apart from the plan, so a test can tell no delivery from the delivery of an
        // empty plan.
        plansSet++;
    }
    void Precalculations(ICompanionPlanner&) override { precalculations++; }
    bool IsGoalPossible() override { return possible; }
    const CompanionGoalState& GetGoalState() override { return *conditions; }
    float GetPriority() override { return priority; }
    float GetErrorDelay() override { return errorDelay; }

    std::string name;
    float priority;
    float errorDelay = 1;
    bool possible = true;
    CompanionGoalState::Ptr conditions = CompanionGoalState::Instantiate();
    CompanionPlan plan;
    std::function<void(ICompanionGoal*)> onEnd;
    int runs = 0;
    int plansSet = 0;
    int precalculations = 0;
};

class TestMemory : public engine::Component, public ICompanionMemory {
public:
    const CompanionGoalState& GetWorldState() override { return *world; }
    CompanionGoalState::Ptr world = CompanionGoalState::Instantiate();
};

// An action with fixed preconditions and effects; it records its runs and succeeds unless told.
class TestAction : public CompanionAction {
public:
    explicit TestAction(std::string id, std::vector<std::string>* log = nullptr) : log(log) { ID = std::move(id); }

    // These three open the base class's records for changes, so a test can refill them even while
    // searches are running.
    CompanionGoalState& Preconditions() { return *preconditions; }
    CompanionGoalState& Effects() { return *effects; }
    CompanionGoalState& Settings() { return *settings; }

    bool succeed = true;
    int postPlanCalculations = 0;
    // Each condition query waits this long, to make searches slow.
    std::chrono::microseconds queryDelay{0};
    // Atomic because a worker counts while the test's thread reads.
    std::atomic<int> queries{0};
    // Asked for only when a search expands a node.
    std::atomic<int> settingsQueries{0};

    void PostPlanCalculations(ICompanionAgent* planAgent) override {
        CompanionAction::PostPlanCalculations(planAgent);
        postPlanCalculations++;
    }
    float GetCost(const CompanionActionStackData& stackData) override {
        // Counted before the wait, so a test polling the counter sees the search as soon as its
        // first query begins.
        queries++;
        if (queryDelay.count() > 0) std::this_thread::sleep_for(queryDelay);
        return CompanionAction::GetCost(stackData);
    }

protected:
    // Leaves the settings as the test filled them and only counts the call.
    void CalculateSettings(const CompanionActionStackData&) override { settingsQueries++; }
    bool DoRun(const CompanionGoalState&) override {
        // Logged even when the run is told to fail, so the log lists attempts in order.
        if (log) log->push_back(ID);
        return succeed;
    }

private:
    std::vector<std::string>* log;
};

// An agent without a scene, for the planner alone.
class TestAgent : public ICompanionAgent {
public:
    ICompanionMemory* GetMemory() override { return memory; }
    ICompanionGoal* GetCurrentGoal() override { return nullptr; }
    void WarnPossibleGoal(ICompanionGoal*) override {}
    bool IsActive() const override { return true; }
    const CompanionPlan& GetStartingPlan() const override { return startingPlan; }
    // Plan values are not kept: setting one has no effect, and reading one gives null.
    CompanionGoalValuePtr GetPlanValue(CompanionGoalType) const override { return nullptr; }
    void SetPlanValue(CompanionGoalType, CompanionGoalValuePtr) override {}
    bool HasPlanValue(CompanionGoalType) const override { return false; }
    const std::vector<ICompanionGoal*>& GetGoalsSet() override { return goals; }
    const std::vector<ICompanionAction*>& GetActionsSet() override { return actions; }
    CompanionGoalState::Ptr InstantiateNewState() override { return CompanionGoalState::Instantiate(); }

    ICompanionMemory* memory = nullptr;
    std::vector<ICompanionGoal*> goals;
    std::vector<ICompanionAction*> actions;
    CompanionPlan startingPlan;
};

}  // namespace wenlo::plannertest
