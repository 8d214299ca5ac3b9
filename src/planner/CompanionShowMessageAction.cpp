/*
 * An action without preconditions, effects or settings: each calculation empties its record, so
 * nothing from an earlier call remains.
 */
#include "planner/CompanionShowMessageAction.h"

namespace wenlo {

void CompanionShowMessageAction::CalculatePreconditions(const CompanionActionStackData&) { preconditions->Clear(); }
void CompanionShowMessageAction::CalculateEffects(const CompanionActionStackData&) { effects->Clear(); }
void CompanionShowMessageAction::CalculateSettings(const CompanionActionStackData&) { settings->Clear(); }

}  // namespace wenlo
