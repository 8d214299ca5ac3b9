/*
 * Turns warnings and results into a loop of planning and acting. CalculateNewGoal keeps at most
 * one request out at the plan manager, OnDonePlanning takes the answer as the current goal, and
 * PushAction runs the front step of that goal's plan. A step's done callback leads back to
 * PushAction, while a failure, an ended goal or an empty plan leads to CalculateNewGoal. A step
 * leaves through ExitCurrentStep, or through PushAction when the next one takes over.
 */
#include "planner/CompanionAgent.h"

#include "planner/CompanionPlanManager.h"
#include "planner/ICompanionAction.h"
#include "planner/ICompanionGoal.h"
#include "planner/ICompanionMemory.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace wenlo {

void CompanionAgent::Awake() {
    // At -1 the first unforced request passes the delay test even at game time 0: 0 - (-1) is 1,
    // more than the default 0.5.
    lastCalculationTime = -1;
    goalBlacklist.clear();
    RefreshGoalsSet();
    RefreshActionsSet();
    RefreshMemory();
}

void CompanionAgent::Start() {
    if (calculateNewGoalOnStart) CalculateNewGoal(true);
}

void CompanionAgent::OnDisable() {
    ExitCurrentStep(nullptr);
    currentGoal = nullptr;
    // A request must not outlive the agent that waits for it, nor stay out for ever.
    if (startedPlanning) {
        if (CompanionPlanManager* manager = CompanionPlanManager::Instance()) manager->ForgetAgent(this);
        startedPlanning = false;
        currentPlanWork.reset();
    }
}

void CompanionAgent::RefreshGoalsSet() {
    goals = Owner()->GetComponents<ICompanionGoal>();
    possibleGoalsDirty = true;
}

void CompanionAgent::RefreshActionsSet() { actions = Owner()->GetComponents<ICompanionAction>(); }

void CompanionAgent::RefreshMemory() { memory = Owner()->GetComponent<ICompanionMemory>(); }

CompanionGoalValuePtr CompanionAgent::GetPlanValue(CompanionGoalType key) const {
    auto it = planValues.find(key);
    return it == planValues.end() ? nullptr : it->second;
}

void CompanionAgent::SetPlanValue(CompanionGoalType key, CompanionGoalValuePtr value) {
    planValues[key] = std::move(value);
}

bool CompanionAgent::HasPlanValue(CompanionGoalType key) const { return planValues.count(key) > 0; }

const std::vector<ICompanionGoal*>& CompanionAgent::GetGoalsSet() {
    if (possibleGoalsDirty) UpdatePossibleGoals();
    return possibleGoals;
}

void CompanionAgent::UpdatePossibleGoals() {
    possibleGoalsDirty = false;
    if (goalBlacklist.empty()) {
        possibleGoals = goals;
        return;
    }
    double now = engine::Time::GameTime();
    possibleGoals.clear();
    for (ICompanionGoal* goal : goals) {
        auto it = goalBlacklist.find(goal);
        if (it != goalBlacklist.end()) {
            // An entry holds through its expiry time: a goal that fails at 10 with a delay of 5 is
            // still out at 15 and returns at the first update after that.
            if (it->second >= now) continue;
            goalBlacklist.erase(it);
        }
        possibleGoals.push_back(goal);
    }
}

bool CompanionAgent::CalculateNewGoal(bool forceStart) {
    if (startedPlanning) return false;
    double now = engine::Time::GameTime();
    // Forcing skips only this delay; a request that is still out refuses both kinds.
    if (!forceStart && now - lastCalculationTime <= calculationDelay) return false;
    CompanionPlanManager* manager = CompanionPlanManager::Instance();
    if (!manager || !manager->IsRunning()) {
        engine::LogWarning("CompanionAgent " + ID + ": no plan manager in the scene, no plan requested");
        return false;
    }
    // The new request answers the interruption; left set, the flag would keep PushAction from
    // starting the new plan's steps.
    interruptOnNextTransition = false;
    lastCalculationTime = now;
    UpdatePossibleGoals();
    startedPlanning = true;
    currentPlanWork = manager->Plan(this, blackListGoalOnFailure ? currentGoal : nullptr,
                                    currentGoal ? &currentGoal->GetPlan() : nullptr,
                                    [this](ICompanionGoal* goal) { OnDonePlanning(goal); });
    return true;
}

void CompanionAgent::OnDonePlanning(ICompanionGoal* newGoal) {
    startedPlanning = false;
    currentPlanWork.reset();
    // An empty answer leaves the current goal and its step as they are.
    if (!newGoal) return;
    ExitCurrentStep(nullptr);
    currentGoal = newGoal;
    // Copied before PushAction starts taking steps off the goal's own plan.
    startingPlan = newGoal->GetPlan();
    // Cleared before the loop, so that values the steps store in PostPlanCalculations survive.
    ClearPlanValues();
    for (const CompanionActionState& step : newGoal->GetPlan()) step.action->PostPlanCalculations(this);
    newGoal->Run([this](ICompanionGoal* goal) { WarnGoalEnd(goal); });
    PushAction();
}

void CompanionAgent::PushAction() {
    if (!interruptOnNextTransition && currentGoal && !currentGoal->GetPlan().empty()) {
        CompanionPlan& plan = currentGoal->GetPlan();
        ICompanionAction* previous = currentActionState ? currentActionState->action : nullptr;
        currentActionState = std::move(plan.front());
        plan.pop_front();
        ICompanionAction* following = plan.empty() ? nullptr : plan.front().action;
        ICompanionAction* action = currentActionState->action;
        // Held here: the step may be replaced while its action runs.
        std::shared_ptr<const CompanionGoalState> settings = currentActionState->settings;
        if (previous) previous->Exit(action);
        // The callbacks may come before Run returns, as CompanionAction's do, so PushAction can
        // nest here and nothing after the call may rely on the current step.
        action->Run(previous, following, settings.get(), currentGoal->GetGoalState(),
                    [this](ICompanionAction* a) { WarnActionEnd(a); },
                    [this](ICompanionAction* a) { WarnActionFailure(a); });
        return;
    }
    // When an interruption leaves steps unstarted, the current step stays in place for
    // OnDonePlanning to exit.
    if ((!currentGoal || currentGoal->GetPlan().empty()) && currentActionState) ExitCurrentStep(nullptr);
    CalculateNewGoal(false);
}

void CompanionAgent::ExitCurrentStep(ICompanionAction* next) {
    if (!currentActionState) return;
    ICompanionAction* action = currentActionState->action;
    // Emptied first, so a done callback raised inside Exit finds no current step and is ignored.
    currentActionState.reset();
    action->Exit(next);
}

void CompanionAgent::WarnActionEnd(ICompanionAction* action) {
    // A late callback from an action that has been replaced must not advance the plan.
    if (currentActionState && currentActionState->action == action) PushAction();
}

void CompanionAgent::WarnActionFailure(ICompanionAction* action) {
    // With no current step, a failure from any action is accepted.
    if (currentActionState && currentActionState->action != action) return;
    if (blackListGoalOnFailure && currentGoal) {
        goalBlacklist[currentGoal] = engine::Time::GameTime() + currentGoal->GetErrorDelay();
        possibleGoalsDirty = true;
    }
    CalculateNewGoal(true);
}

void CompanionAgent::TryWarnActionFailure(ICompanionAction* action) {
    if (action->IsInterruptable())
        WarnActionFailure(action);
    else
        action->AskForInterruption();
}

void CompanionAgent::WarnGoalEnd(ICompanionGoal* goal) {
    if (goal == currentGoal) CalculateNewGoal(false);
}

void CompanionAgent::WarnPossibleGoal(ICompanionGoal* goal) {
    if (!goal) return;
    // Equal priority does not displace the current goal: against 3, a goal of 3 is dropped and one
    // of 4 goes on.
    if (currentGoal && currentGoal->GetPriority() >= goal->GetPriority()) return;
    if (!currentActionState || currentActionState->action->IsInterruptable()) {
        CalculateNewGoal(false);
        return;
    }
    // Makes PushAction ask for a new plan instead of starting the next step.
    interruptOnNextTransition = true;
    currentActionState->action->AskForInterruption();
}

}  // namespace wenlo
