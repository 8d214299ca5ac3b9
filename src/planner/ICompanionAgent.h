#pragma once
#include <vector>

#include "planner/CompanionActionState.h"

namespace wenlo {

class ICompanionAction;
class ICompanionGoal;
class ICompanionMemory;

// The one who acts on plans.
class ICompanionAgent {
public:
    virtual ~ICompanionAgent() = default;

    // None when the agent has no memory.
    virtual ICompanionMemory* GetMemory() = 0;
    virtual ICompanionGoal* GetCurrentGoal() = 0;
    virtual void WarnPossibleGoal(ICompanionGoal* goal) = 0;
    virtual bool IsActive() const = 0;
    virtual const CompanionPlan& GetStartingPlan() const = 0;
    virtual CompanionGoalValuePtr GetPlanValue(CompanionGoalType key) const = 0;
    virtual void SetPlanValue(CompanionGoalType key, CompanionGoalValuePtr value) = 0;
    virtual bool HasPlanValue(CompanionGoalType key) const = 0;
    // Its goals less the blacklisted ones.
    virtual const std::vector<ICompanionGoal*>& GetGoalsSet() = 0;
    virtual const std::vector<ICompanionAction*>& GetActionsSet() = 0;
    virtual CompanionGoalState::Ptr InstantiateNewState() = 0;
};

}  // namespace wenlo
