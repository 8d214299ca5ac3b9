#include "planner/CompanionAction.h"

#include "platform/SceneObject.h"

namespace wenlo {

CompanionAction::CompanionAction()
    : preconditions(CompanionGoalState::Instantiate()),
      effects(CompanionGoalState::Instantiate()),
      settings(CompanionGoalState::Instantiate()),
      settingsList{settings.get()} {}

const std::vector<const CompanionGoalState*>& CompanionAction::GetSettings(const CompanionActionStackData& stackData) {
    CalculateSettings(stackData);
    return settingsList;
}

const CompanionGoalState& CompanionAction::GetPreconditions(const CompanionActionStackData& stackData) {
    CalculatePreconditions(stackData);
    return *preconditions;
}

const CompanionGoalState& CompanionAction::GetEffects(const CompanionActionStackData& stackData) {
    CalculateEffects(stackData);
    return *effects;
}

void CompanionAction::Run(ICompanionAction* previous, ICompanionAction* next, const CompanionGoalState* runSettings,
                          const CompanionGoalState& goalState, Callback done, Callback fail) {
    interruptWhenPossible = false;
    SetEnabled(true);
    previousAction = previous;
    nextAction = next;
    // Copied into the action's own record rather than replacing it: a planner thread may be
    // reading that record for another request.
    if (runSettings != settings.get()) {
        settings->Clear();
        if (runSettings) settings->AddFromState(*runSettings);
    }
    doneCallback = std::move(done);
    failCallback = std::move(fail);
    bool succeeded = DoRun(goalState);
    // Copies: the callback may run this action again and replace the stored ones.
    Callback callback = succeeded ? doneCallback : failCallback;
    if (callback) callback(this);
}

void CompanionAction::Exit(ICompanionAction* /*next*/) {
    if (Owner()) SetEnabled(false);
}

}  // namespace wenlo
