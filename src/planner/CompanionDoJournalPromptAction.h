#pragma once
#include <string>

#include "config/StrengthType.h"
#include "planner/CompanionAction.h"

namespace wenlo {

// Meant for the companion writing to a prompt itself; it has nothing to do yet and fails.
class CompanionDoJournalPromptAction : public CompanionAction {
public:
    StrengthType strength = StrengthType::Creativity;
    StrengthLevel strengthLevel = StrengthLevel::Safety;
    std::string journalPrompt;

protected:
    void CalculatePreconditions(const CompanionActionStackData& stackData) override;
    void CalculateEffects(const CompanionActionStackData& stackData) override;
    void CalculateSettings(const CompanionActionStackData& stackData) override;
};

}  // namespace wenlo
