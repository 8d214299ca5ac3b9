#pragma once
#include <functional>
#include <string>

#include "planner/CompanionActionState.h"

namespace wenlo {

class ICompanionPlanner;

// Something the companion wants. Every operation runs on the main thread.
class ICompanionGoal {
public:
    virtual ~ICompanionGoal() = default;

    // Starts pursuing; calls back with the goal when it ends.
    virtual void Run(std::function<void(ICompanionGoal*)> callback) = 0;
    virtual std::string GetName() const = 0;
    virtual CompanionPlan& GetPlan() = 0;
    virtual void SetPlan(CompanionPlan path) = 0;
    virtual void Precalculations(ICompanionPlanner& planner) = 0;
    virtual bool IsGoalPossible() = 0;
    // The conditions to reach.
    virtual const CompanionGoalState& GetGoalState() = 0;
    // Larger is more important.
    virtual float GetPriority() = 0;
    // Seconds a failed goal stays blacklisted.
    virtual float GetErrorDelay() = 0;
};

}  // namespace wenlo
