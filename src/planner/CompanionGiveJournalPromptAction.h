#pragma once
#include <string>

#include "config/StrengthType.h"
#include "planner/CompanionAction.h"

namespace wenlo {

// Offers the player a journal prompt of its strength; it needs that strength to hold.
class CompanionGiveJournalPromptAction : public CompanionAction {
public:
    StrengthType strength = StrengthType::Creativity;
    StrengthLevel strengthLevel = StrengthLevel::Safety;
    std::string journalPrompt;

protected:
    void CalculatePreconditions(const CompanionActionStackData& stackData) override;
    void CalculateEffects(const CompanionActionStackData& stackData) override;
    void CalculateSettings(const CompanionActionStackData& stackData) override;
    bool DoRun(const CompanionGoalState& goalState) override;
};

}  // namespace wenlo
