#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "planner/CompanionGoalState.h"
#include "planner/ICompanionAction.h"
#include "platform/Component.h"

namespace wenlo {

// The base of the companion's actions: a component that is switched on only while it is the
// running step of a plan. Its condition records are its own and refilled on every query.
class CompanionAction : public engine::Component, public ICompanionAction {
public:
    CompanionAction();

    const std::vector<const CompanionGoalState*>& GetSettings(const CompanionActionStackData& stackData) override;
    const std::string& GetID() const override { return ID; }
    bool IsActive() const override { return Enabled(); }
    bool IsInterruptable() const override { return true; }
    void AskForInterruption() override { interruptWhenPossible = true; }
    void Run(ICompanionAction* previous, ICompanionAction* next, const CompanionGoalState* runSettings,
             const CompanionGoalState& goalState, Callback done, Callback fail) override;
    void Exit(ICompanionAction* next) override;
    void PostPlanCalculations(ICompanionAgent* planAgent) override { agent = planAgent; }
    void Precalculations(const CompanionActionStackData& stackData) override { agent = stackData.agent; }
    const CompanionGoalState& GetPreconditions(const CompanionActionStackData& stackData) override;
    const CompanionGoalState& GetEffects(const CompanionActionStackData& stackData) override;
    bool CheckProceduralCondition(const CompanionActionStackData& /*stackData*/) override { return true; }
    float GetCost(const CompanionActionStackData& /*stackData*/) override { return cost; }

    bool InterruptRequested() const { return interruptWhenPossible; }
    ICompanionAgent* Agent() const { return agent.load(); }

    std::string ID = "CompanionAction";
    float cost = 1;

protected:
    virtual void CalculatePreconditions(const CompanionActionStackData& /*stackData*/) {}
    virtual void CalculateEffects(const CompanionActionStackData& /*stackData*/) {}
    virtual void CalculateSettings(const CompanionActionStackData& /*stackData*/) {}
    // True when the step succeeded.
    virtual bool DoRun(const CompanionGoalState& /*goalState*/) { return false; }

    CompanionGoalState::Ptr preconditions;
    CompanionGoalState::Ptr effects;
    CompanionGoalState::Ptr settings;
    Callback doneCallback;
    Callback failCallback;
    ICompanionAction* previousAction = nullptr;
    ICompanionAction* nextAction = nullptr;
    // Written by a planner thread while planning and by the main thread after it.
    std::atomic<ICompanionAgent*> agent{nullptr};
    bool interruptWhenPossible = false;

private:
    std::vector<const CompanionGoalState*> settingsList;
};

}  // namespace wenlo
