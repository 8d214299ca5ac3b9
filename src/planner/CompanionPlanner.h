#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "planner/AStar.h"
#include "planner/CompanionPlanInputs.h"
#include "planner/ICompanionPlanner.h"

namespace wenlo {

class CompanionPlannerNode;

// Chooses the most important goal the agent can reach and finds its plan with a backward A*
// search from the goal's conditions to the world state. One planner serves one thread at a time.
class CompanionPlanner : public ICompanionPlanner {
public:
    // Without settings: 1000 iterations and a frontier of 10000.
    explicit CompanionPlanner(std::shared_ptr<const CompanionPlannerSettings> settings = nullptr);
    ~CompanionPlanner() override;

    ICompanionGoal* GetCurrentGoal() const override { return currentGoal; }
    ICompanionAgent* GetCurrentAgent() const override { return currentAgent; }
    const CompanionPlannerSettings& GetSettings() const override { return *settings; }
    bool IsPlanning() const override { return !calculated.load(); }
    // The whole request on the calling thread, which must be the main thread.
    ICompanionGoal* Plan(ICompanionAgent* agent, ICompanionGoal* blacklistGoal, const CompanionPlan* currentPlan,
                         const Callback& callback) override;

    // Main thread: the agent's goals worth trying (precalculated, possible, lowest priority
    // first), its actions and a copy of its world state.
    CompanionPlanInputs PrepareInputs(ICompanionAgent* agent, ICompanionGoal* goalToSkip);
    // Any thread: the search over prepared inputs. Touches the goals not at all.
    CompanionPlanResult Search(const CompanionPlanInputs& inputs);
    // Main thread: the plan goes to its goal, then the callback hears the goal.
    static ICompanionGoal* Deliver(CompanionPlanResult& result, const Callback& callback);

    std::vector<ICompanionGoal*> CalculatePossibleGoals(ICompanionGoal* goalToSkip);
    // Every condition is produced by some usable action or already holds.
    bool CalculateCurrentGoalPossible(const CompanionGoalState& currentState, const CompanionGoalState& goalState);

    // What the nodes of the running search read.
    const CompanionGoalState& GetWorldState() const { return *inputs->worldState; }
    const std::vector<ICompanionAction*>& GetActions() const { return inputs->actions; }
    // A search ends soon after this flag is raised (for shutting down).
    void SetCancelFlag(const std::atomic<bool>* flag) { astar.SetCancelFlag(flag); }
    bool LastSearchOverflowed() const { return astar.Overflowed(); }

private:
    std::shared_ptr<const CompanionPlannerSettings> settings;
    AStar<const CompanionGoalState*> astar;
    const CompanionPlanInputs* inputs = nullptr;
    ICompanionAgent* currentAgent = nullptr;
    ICompanionGoal* currentGoal = nullptr;
    std::atomic<bool> calculated{true};
};

}  // namespace wenlo
