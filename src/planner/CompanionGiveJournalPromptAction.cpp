/*
 * Demands one strength at one level, then adds a prompt to the journal state; its effects and
 * settings stay empty.
 */
#include "planner/CompanionGiveJournalPromptAction.h"

#include <memory>

#include "journal/JournalStateUtil.h"

namespace wenlo {

void CompanionGiveJournalPromptAction::CalculatePreconditions(const CompanionActionStackData&) {
    preconditions->Clear();
    // A new object on every query leaves a value handed out earlier unchanged.
    auto value = std::make_shared<CompanionGoalValue>();
    value->type = CompanionGoalType::Strength;
    value->strength = strength;
    value->strengthLevel = strengthLevel;
    preconditions->Set(CompanionGoalType::Strength, std::move(value));
}

void CompanionGiveJournalPromptAction::CalculateEffects(const CompanionActionStackData&) { effects->Clear(); }
void CompanionGiveJournalPromptAction::CalculateSettings(const CompanionActionStackData&) { settings->Clear(); }

bool CompanionGiveJournalPromptAction::DoRun(const CompanionGoalState& /*goalState*/) {
    JournalState::JournalPrompt prompt;
    prompt.strength = strength;
    prompt.promptID = journalPrompt;
    JournalStateUtil::State().prompts.push_back(std::move(prompt));
    // True makes Run call the done callback before it returns.
    return true;
}

}  // namespace wenlo
