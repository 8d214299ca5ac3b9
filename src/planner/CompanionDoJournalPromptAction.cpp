/*
 * Leaves all three condition records empty on every query and keeps the base DoRun, whose false
 * makes Run call the fail callback.
 */
#include "planner/CompanionDoJournalPromptAction.h"

namespace wenlo {

void CompanionDoJournalPromptAction::CalculatePreconditions(const CompanionActionStackData&) { preconditions->Clear(); }
void CompanionDoJournalPromptAction::CalculateEffects(const CompanionActionStackData&) { effects->Clear(); }
void CompanionDoJournalPromptAction::CalculateSettings(const CompanionActionStackData&) { settings->Clear(); }

}  // namespace wenlo
