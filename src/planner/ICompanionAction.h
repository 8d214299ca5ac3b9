#pragma once
#include <functional>
#include <string>
#include <vector>

#include "planner/CompanionActionState.h"

namespace wenlo {

// An action the planner may put into a plan. The condition queries run on a planner thread;
// Run, Exit and PostPlanCalculations on the main thread.
class ICompanionAction {
public:
    using Callback = std::function<void(ICompanionAction*)>;

    virtual ~ICompanionAction() = default;

    // The settings to try, each a record the action owns; the list stays the action's.
    virtual const std::vector<const CompanionGoalState*>& GetSettings(const CompanionActionStackData& stackData) = 0;
    virtual const std::string& GetID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsInterruptable() const = 0;
    virtual void AskForInterruption() = 0;
    virtual void Run(ICompanionAction* previousAction, ICompanionAction* nextAction, const CompanionGoalState* settings,
                     const CompanionGoalState& goalState, Callback done, Callback fail) = 0;
    virtual void Exit(ICompanionAction* nextAction) = 0;
    virtual void PostPlanCalculations(ICompanionAgent* agent) = 0;
    virtual void Precalculations(const CompanionActionStackData& stackData) = 0;
    // The action's own records, refilled on each call.
    virtual const CompanionGoalState& GetPreconditions(const CompanionActionStackData& stackData) = 0;
    virtual const CompanionGoalState& GetEffects(const CompanionActionStackData& stackData) = 0;
    virtual bool CheckProceduralCondition(const CompanionActionStackData& stackData) = 0;
    virtual float GetCost(const CompanionActionStackData& stackData) = 0;
};

}  // namespace wenlo
