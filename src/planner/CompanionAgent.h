#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "planner/CompanionPlanWork.h"
#include "planner/ICompanionAgent.h"
#include "platform/Component.h"

namespace wenlo {

// Makes the companion act on plans: collects the goal, action and memory components on its own
// scene object, asks the plan manager for a plan and runs the plan's steps one after another.
// It has no per-frame work; it moves when a warning, a callback or a result arrives.
class CompanionAgent : public engine::Component, public ICompanionAgent {
public:
    ICompanionMemory* GetMemory() override { return memory; }
    ICompanionGoal* GetCurrentGoal() override { return currentGoal; }
    void WarnPossibleGoal(ICompanionGoal* goal) override;
    bool IsActive() const override { return Enabled(); }
    const CompanionPlan& GetStartingPlan() const override { return startingPlan; }
    CompanionGoalValuePtr GetPlanValue(CompanionGoalType key) const override;
    void SetPlanValue(CompanionGoalType key, CompanionGoalValuePtr value) override;
    bool HasPlanValue(CompanionGoalType key) const override;
    const std::vector<ICompanionGoal*>& GetGoalsSet() override;
    const std::vector<ICompanionAction*>& GetActionsSet() override { return actions; }
    CompanionGoalState::Ptr InstantiateNewState() override { return CompanionGoalState::Instantiate(); }

    // A request is out and has no answer yet.
    bool IsPlanning() const { return startedPlanning; }
    const CompanionActionState* GetCurrentActionState() const {
        return currentActionState ? &*currentActionState : nullptr;
    }
    bool IsBlacklisted(ICompanionGoal* goal) const { return goalBlacklist.count(goal) > 0; }

    void ClearPlanValues() { planValues.clear(); }
    void RefreshGoalsSet();
    void RefreshActionsSet();
    void RefreshMemory();

    // False when refused: a request is out, or (unless forced) the last one was too recent.
    bool CalculateNewGoal(bool forceStart);
    void OnDonePlanning(ICompanionGoal* newGoal);
    void PushAction();
    void WarnActionEnd(ICompanionAction* action);
    void WarnActionFailure(ICompanionAction* action);
    void TryWarnActionFailure(ICompanionAction* action);
    void WarnGoalEnd(ICompanionGoal* goal);
    void UpdatePossibleGoals();

    std::string ID;
    // Seconds of game clock between two unforced requests.
    float calculationDelay = 0.5f;
    bool blackListGoalOnFailure = false;
    bool calculateNewGoalOnStart = true;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void ExitCurrentStep(ICompanionAction* next);

    double lastCalculationTime = -1;
    std::vector<ICompanionGoal*> goals;
    std::vector<ICompanionAction*> actions;
    ICompanionMemory* memory = nullptr;
    ICompanionGoal* currentGoal = nullptr;
    std::optional<CompanionActionState> currentActionState;
    std::map<ICompanionGoal*, double> goalBlacklist;
    std::vector<ICompanionGoal*> possibleGoals;
    bool possibleGoalsDirty = true;
    CompanionPlan startingPlan;
    std::map<CompanionGoalType, CompanionGoalValuePtr> planValues;
    bool interruptOnNextTransition = false;
    bool startedPlanning = false;
    std::optional<CompanionPlanWork> currentPlanWork;
};

}  // namespace wenlo
