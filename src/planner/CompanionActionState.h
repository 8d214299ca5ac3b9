#pragma once
#include <deque>
#include <memory>

#include "planner/CompanionGoalState.h"

namespace wenlo {

class ICompanionAction;
class ICompanionAgent;

// One step of a plan. The settings are shared, so a step stays whole after the search node it
// came from has gone back to its pool.
struct CompanionActionState {
    ICompanionAction* action = nullptr;
    std::shared_ptr<const CompanionGoalState> settings;
};

// A plan: its steps in the order they run.
using CompanionPlan = std::deque<CompanionActionState>;

// What an action is told while it is planned.
struct CompanionActionStackData {
    const CompanionGoalState* currentState = nullptr;
    const CompanionGoalState* goalState = nullptr;
    ICompanionAgent* agent = nullptr;
    ICompanionAction* action = nullptr;
    const CompanionGoalState* actionSettings = nullptr;
};

}  // namespace wenlo
