#pragma once
#include <vector>

#include "planner/CompanionActionState.h"
#include "planner/CompanionGoalState.h"

namespace wenlo {

class ICompanionAction;
class ICompanionAgent;
class ICompanionGoal;

// What one search reads of the agent, taken on the main thread when the request is made, so a
// planner thread never walks the agent's lists or its goals.
struct CompanionPlanInputs {
    struct Candidate {
        ICompanionGoal* goal = nullptr;
        CompanionGoalState::Ptr goalState;
    };

    ICompanionAgent* agent = nullptr;
    std::vector<ICompanionAction*> actions;
    CompanionGoalState::Ptr worldState;
    // By priority, lowest first.
    std::vector<Candidate> candidates;
};

// The chosen goal and its plan, handed to the goal on the main thread.
struct CompanionPlanResult {
    ICompanionGoal* goal = nullptr;
    CompanionPlan plan;
};

}  // namespace wenlo
