#pragma once
#include <functional>

#include "planner/CompanionActionState.h"
#include "planner/CompanionPlannerSettings.h"

namespace wenlo {

class ICompanionAgent;
class ICompanionGoal;

class ICompanionPlanner {
public:
    using Callback = std::function<void(ICompanionGoal*)>;

    virtual ~ICompanionPlanner() = default;
    virtual ICompanionGoal* GetCurrentGoal() const = 0;
    virtual ICompanionAgent* GetCurrentAgent() const = 0;
    virtual const CompanionPlannerSettings& GetSettings() const = 0;
    // True until the last request has been calculated.
    virtual bool IsPlanning() const = 0;
    // Chooses the goal and its plan, hands the plan to the goal and calls back with the goal
    // (none when nothing can be reached); returns the goal too.
    virtual ICompanionGoal* Plan(ICompanionAgent* agent, ICompanionGoal* blacklistGoal, const CompanionPlan* currentPlan,
                                 const Callback& callback) = 0;
};

}  // namespace wenlo
