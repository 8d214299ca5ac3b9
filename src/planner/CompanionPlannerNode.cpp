/*
 * Grows the backward search one action at a time. Init takes the parent's open conditions, strikes
 * those the action's effects meet and adds its preconditions. Expand makes a child for each action
 * and setting that meets an open condition without breaking another, and CalculatePath reads the
 * finished chain. Recycle cuts the parent link, so the path must be read before the nodes are
 * recycled.
 */
#include "planner/CompanionPlannerNode.h"

#include <climits>

#include "planner/CompanionPlanner.h"
#include "planner/ICompanionAction.h"
#include "planner/ObjectPool.h"

namespace wenlo {

CompanionPlannerNode* CompanionPlannerNode::Instantiate(CompanionPlanner* planner, CompanionPlannerNode* parent,
                                                        ICompanionAction* action,
                                                        const CompanionGoalState* actionSettings,
                                                        const CompanionGoalState& goal) {
    CompanionPlannerNode* node = ObjectPool<CompanionPlannerNode>::Shared().Take();
    node->Init(planner, parent, action, actionSettings, goal);
    return node;
}

void CompanionPlannerNode::Warmup(int32_t count) { ObjectPool<CompanionPlannerNode>::Shared().Warmup(count); }

size_t CompanionPlannerNode::PoolCount() { return ObjectPool<CompanionPlannerNode>::Shared().Count(); }

void CompanionPlannerNode::Init(CompanionPlanner* owner, CompanionPlannerNode* parentNode, ICompanionAction* nodeAction,
                                const CompanionGoalState* settings, const CompanionGoalState& goal) {
    expandList.clear();
    planner = owner;
    parent = parentNode;
    action = nodeAction;
    // A copy, so the node does not depend on how long the action keeps its settings record.
    actionSettings = settings ? settings->Clone() : nullptr;

    const CompanionGoalState& world = planner->GetWorldState();
    if (parent) {
        currentState = parent->currentState->Clone();
        pathCost = parent->pathCost;
    } else {
        currentState = world.Clone();
        pathCost = 0;
    }

    goalState = goal.Clone();
    if (action) {
        CompanionActionStackData stackData{currentState.get(), goalState.get(), planner->GetCurrentAgent(), action,
                                           actionSettings.get()};
        const CompanionGoalState& preconditions = action->GetPreconditions(stackData);
        const CompanionGoalState& effects = action->GetEffects(stackData);
        pathCost += action->GetCost(stackData);
        currentState->AddFromState(effects);
        // Effects are struck before preconditions are added, so a precondition stays open even if
        // an effect has the same entry. With Mood=a open, effect Mood=a and precondition
        // Strength=b, the count goes from 1 to 0 to 1. From a parent path cost of 0 and an action
        // cost of 2, cost becomes 2 + 1 * 1 = 3.
        goalState->ReplaceWithMissingDifference(effects);
        goalState->AddFromState(preconditions);
    }

    // Counts conditions the world already holds too; IsGoal uses the narrower set built below.
    heuristicCost = static_cast<float>(goalState->Count());
    cost = pathCost + heuristicCost * heuristicMultiplier;

    goalMergedWithWorld = CompanionGoalState::Instantiate();
    goalState->MissingDifference(world, goalMergedWithWorld.get(), INT_MAX);
}

int CompanionPlannerNode::CompareTo(const IAStarNode& other) const {
    float otherCost = other.GetCost();
    return cost < otherCost ? -1 : (cost > otherCost ? 1 : 0);
}

bool CompanionPlannerNode::IsGoal(const State& /*goal*/) const { return goalMergedWithWorld->Count() == 0; }

// The returned list belongs to this node and is emptied by its next Expand, Init or Recycle.
const std::vector<IAStarNode<CompanionPlannerNode::State>*>& CompanionPlannerNode::Expand() {
    expandList.clear();
    ICompanionAgent* agent = planner->GetCurrentAgent();
    const std::vector<ICompanionAction*>& actions = planner->GetActions();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        ICompanionAction* candidate = *it;
        // This node's action is the one that will follow the candidate.
        CompanionActionStackData stackData{currentState.get(), goalState.get(), agent, action, nullptr};
        candidate->Precalculations(stackData);
        for (const CompanionGoalState* settings : candidate->GetSettings(stackData)) {
            stackData.actionSettings = settings;
            const CompanionGoalState& preconditions = candidate->GetPreconditions(stackData);
            const CompanionGoalState& effects = candidate->GetEffects(stackData);
            if (!effects.HasAny(*goalState)) continue;
            // A precondition may differ from an open condition only if the effects supply that
            // condition: needing Mood=b while Mood=a is open passes only when the action gives
            // Mood=a.
            if (goalState->HasAnyConflict(effects, preconditions)) continue;
            // Drops an action that would undo another open condition: with Mood=a and Strength=b
            // open, the effects Mood=a and Strength=c are refused.
            if (goalState->HasAnyConflict(effects)) continue;
            if (!candidate->CheckProceduralCondition(stackData)) continue;
            expandList.push_back(Instantiate(planner, this, candidate, settings, *goalState));
        }
    }
    return expandList;
}

CompanionPlan CompanionPlannerNode::CalculatePath() const {
    CompanionPlan path;
    // The root has no action and is left out. A chain of root, B, A gives the plan A, B, and the
    // root alone gives an empty plan.
    for (const CompanionPlannerNode* node = this; node && node->parent; node = node->parent) {
        std::shared_ptr<const CompanionGoalState> settings;
        // A copy, because the node's own record goes back to the pool in Recycle while the plan
        // lives on.
        if (node->actionSettings) settings = node->actionSettings->Clone();
        path.push_back(CompanionActionState{node->action, std::move(settings)});
    }
    return path;
}

void CompanionPlannerNode::Recycle() {
    currentState.reset();
    goalState.reset();
    actionSettings.reset();
    goalMergedWithWorld.reset();
    parent = nullptr;
    action = nullptr;
    planner = nullptr;
    expandList.clear();
    // Must come last: once in the shared pool, the node may be taken by another planner.
    ObjectPool<CompanionPlannerNode>::Shared().Give(this);
}

}  // namespace wenlo
