#pragma once
#include <cstdint>
#include <vector>

#include "planner/CompanionActionState.h"
#include "planner/CompanionGoalState.h"
#include "planner/IAStarNode.h"

namespace wenlo {

class CompanionPlanner;
class ICompanionAction;

// A node of the backward search: the actions from it to the root run in order and lead to the
// goal; goalState is what must still hold before this node's action. Nodes come from a shared
// pool and go back to it when the search that made them is cleared.
class CompanionPlannerNode : public IAStarNode<const CompanionGoalState*> {
public:
    using State = const CompanionGoalState*;

    // A node from the pool (or a new one), initialised.
    static CompanionPlannerNode* Instantiate(CompanionPlanner* planner, CompanionPlannerNode* parent,
                                             ICompanionAction* action, const CompanionGoalState* actionSettings,
                                             const CompanionGoalState& goal);
    // Replaces the pool by one of count new nodes.
    static void Warmup(int32_t count);
    static size_t PoolCount();

    void Init(CompanionPlanner* planner, CompanionPlannerNode* parent, ICompanionAction* action,
              const CompanionGoalState* actionSettings, const CompanionGoalState& goal);
    // The steps from this node to the root, in the order they run.
    CompanionPlan CalculatePath() const;

    State GetState() const override { return currentState.get(); }
    IAStarNode* GetParent() const override { return parent; }
    int CompareTo(const IAStarNode& other) const override;
    float GetCost() const override { return cost; }
    float GetHeuristicCost() const override { return heuristicCost; }
    float GetPathCost() const override { return pathCost; }
    // Nothing is left that the world does not already hold.
    bool IsGoal(const State& goal) const override;
    void Recycle() override;
    const std::vector<IAStarNode*>& Expand() override;

    ICompanionAction* GetAction() const { return action; }
    const CompanionGoalState& GetGoalState() const { return *goalState; }
    const CompanionGoalState& GetCurrentState() const { return *currentState; }

    float heuristicMultiplier = 1;

private:
    CompanionPlanner* planner = nullptr;
    CompanionPlannerNode* parent = nullptr;
    ICompanionAction* action = nullptr;
    CompanionGoalState::Ptr actionSettings;
    CompanionGoalState::Ptr currentState;
    CompanionGoalState::Ptr goalState;
    CompanionGoalState::Ptr goalMergedWithWorld;
    float cost = 0;
    float pathCost = 0;
    float heuristicCost = 0;
    std::vector<IAStarNode*> expandList;
};

}  // namespace wenlo
