/*
 * Picks a goal and builds its plan in three stages, which Plan runs in a row. PrepareInputs calls
 * the goals and copies their conditions and the world state, Search tries the candidates from the
 * highest priority down, and Deliver hands the plan over. Search keeps only a pointer to the
 * prepared inputs, through which the nodes read the world and the actions, so the inputs must
 * outlive the search.
 */
#include "planner/CompanionPlanner.h"

#include <algorithm>
#include <utility>

#include "planner/CompanionPlannerNode.h"
#include "planner/ICompanionAction.h"
#include "planner/ICompanionAgent.h"
#include "planner/ICompanionGoal.h"
#include "planner/ICompanionMemory.h"

namespace wenlo {

namespace {

std::shared_ptr<const CompanionPlannerSettings> OrDefaults(std::shared_ptr<const CompanionPlannerSettings> settings) {
    return settings ? std::move(settings) : std::make_shared<const CompanionPlannerSettings>();
}

}  // namespace

// settings is declared before astar and so is filled first, which lets astar take its limit from
// it. OrDefaults keeps it from being null.
CompanionPlanner::CompanionPlanner(std::shared_ptr<const CompanionPlannerSettings> plannerSettings)
    : settings(OrDefaults(std::move(plannerSettings))), astar(settings->aStarMaxNodesToExpand) {}

CompanionPlanner::~CompanionPlanner() { astar.ClearNodes(); }

ICompanionGoal* CompanionPlanner::Plan(ICompanionAgent* agent, ICompanionGoal* blacklistGoal,
                                       const CompanionPlan* /*currentPlan*/, const Callback& callback) {
    CompanionPlanInputs prepared = PrepareInputs(agent, blacklistGoal);
    CompanionPlanResult result = Search(prepared);
    return Deliver(result, callback);
}

CompanionPlanInputs CompanionPlanner::PrepareInputs(ICompanionAgent* agent, ICompanionGoal* goalToSkip) {
    currentAgent = agent;
    currentGoal = nullptr;
    CompanionPlanInputs prepared;
    prepared.agent = agent;
    if (!agent) {
        // worldState is set even without an agent, so GetWorldState can dereference it. With no
        // candidates, Search returns no goal.
        prepared.worldState = CompanionGoalState::Instantiate();
        return prepared;
    }
    prepared.actions = agent->GetActionsSet();
    ICompanionMemory* memory = agent->GetMemory();
    prepared.worldState = memory ? memory->GetWorldState().Clone() : CompanionGoalState::Instantiate();
    for (ICompanionGoal* goal : CalculatePossibleGoals(goalToSkip))
        prepared.candidates.push_back({goal, goal->GetGoalState().Clone()});
    return prepared;
}

std::vector<ICompanionGoal*> CompanionPlanner::CalculatePossibleGoals(ICompanionGoal* goalToSkip) {
    std::vector<std::pair<float, ICompanionGoal*>> possible;
    if (currentAgent) {
        for (ICompanionGoal* goal : currentAgent->GetGoalsSet()) {
            if (!goal || goal == goalToSkip) continue;
            // Runs before the possibility and priority are asked for, so both can use what it
            // works out.
            goal->Precalculations(*this);
            if (goal->IsGoalPossible()) possible.emplace_back(goal->GetPriority(), goal);
        }
    }
    // Stable, so among equal priorities the goal listed last is tried first.
    std::stable_sort(possible.begin(), possible.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ICompanionGoal*> goals;
    goals.reserve(possible.size());
    for (auto& [priority, goal] : possible) goals.push_back(goal);
    return goals;
}

// A quick test before the search. It strikes from a copy the conditions that a usable action
// produces, then those the current state holds, and passes when none is left. With Mood and
// Strength wanted, an action giving the same Mood record takes the count from 2 to 1, and a state
// holding the same Strength record takes it to 0. Passing does not promise a plan, since the
// actions' preconditions are not looked at.
bool CompanionPlanner::CalculateCurrentGoalPossible(const CompanionGoalState& currentState,
                                                    const CompanionGoalState& goalState) {
    if (settings->usingDynamicActions) return true;
    // A copy, so the goal's own conditions stay as they are.
    CompanionGoalState::Ptr remaining = goalState.Clone();
    CompanionActionStackData stackData{&currentState, &goalState, currentAgent, nullptr, nullptr};
    for (ICompanionAction* action : inputs ? inputs->actions : std::vector<ICompanionAction*>{}) {
        action->Precalculations(stackData);
        if (action->CheckProceduralCondition(stackData))
            remaining->ReplaceWithMissingDifference(action->GetEffects(stackData));
    }
    remaining->ReplaceWithMissingDifference(currentState);
    return remaining->Count() == 0;
}

CompanionPlanResult CompanionPlanner::Search(const CompanionPlanInputs& prepared) {
    calculated = false;
    inputs = &prepared;
    currentAgent = prepared.agent;
    currentGoal = nullptr;
    CompanionPlanResult result;
    // The index is tested before it is lowered, so the unsigned value is never used below 0; three
    // candidates run as 2, 1, 0.
    for (size_t i = prepared.candidates.size(); i-- > 0;) {
        const CompanionPlanInputs::Candidate& candidate = prepared.candidates[i];
        currentGoal = candidate.goal;
        if (CalculateCurrentGoalPossible(*prepared.worldState, *candidate.goalState)) {
            // Init reads the world state through inputs, so inputs must be set by now.
            CompanionPlannerNode* root =
                CompanionPlannerNode::Instantiate(this, nullptr, nullptr, nullptr, *candidate.goalState);
            auto* found = static_cast<CompanionPlannerNode*>(astar.Run(root, candidate.goalState.get(),
                                                                       settings->aStarMaxIterations,
                                                                       settings->aStarEarlyExit, true));
            if (found) {
                CompanionPlan path = found->CalculatePath();
                // An empty path means the root itself met the goal; there is nothing to do for it,
                // so the next candidate is tried.
                if (!path.empty()) {
                    result.goal = candidate.goal;
                    result.plan = std::move(path);
                    break;
                }
            }
        }
        currentGoal = nullptr;
    }
    inputs = nullptr;
    calculated = true;
    return result;
}

ICompanionGoal* CompanionPlanner::Deliver(CompanionPlanResult& result, const Callback& callback) {
    // The plan is set first, so the goal has it when the callback runs. Without a goal the
    // callback still runs, with null.
    if (result.goal) result.goal->SetPlan(std::move(result.plan));
    if (callback) callback(result.goal);
    return result.goal;
}

}  // namespace wenlo
