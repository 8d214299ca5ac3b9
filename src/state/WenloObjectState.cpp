#include "state/WenloObjectState.h"

#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "state/FileTime.h"

namespace wenlo {

WenloObjectState::WenloObjectState(std::string id) : definitionID(std::move(id)) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || !definitions->FindWenloObjectDefinition(StringHash(definitionID)))
        DebugUI::Log("Creating WenloObjectState with invalid definition " + definitionID + ".");
}

void WenloObjectState::Reset() {
    currentState = State::Idle;
    uses.clear();
    customizations.clear();
    totalUses = 0;
    currentEffectIndex = 0;
    randomCount = 0;
    nextBaseEffect = 0;
    nextEffect = 0;
    progressionIndex = 0;
    progressionUses = 0;
    needsHighlight = true;
    randomEffectIndexDirty = true;
    randomCountDirty = true;
    ResetVariables();
}

void WenloObjectState::ResetVariables() {
    if (currentState == State::MiniGame) DebugUI::Log("Updating Variables in MiniGame state. This is bad.");
    variableSetTimeUtc = 0;
    currentVariables.clear();
}

void WenloObjectState::DoScheduledResets() {
    if (CheckNewWeek()) ResetVariables();
}

bool WenloObjectState::CheckNewWeek() const {
    engine::DateTime now = FileTime::ToLocalDate(FileTime::Now());
    engine::DateTime set = FileTime::ToLocalDate(variableSetTimeUtc);
    return (now - set).Days() > 7;
}

void WenloObjectState::EnforceIntegrity() { currentState = State::Idle; }

}  // namespace wenlo
