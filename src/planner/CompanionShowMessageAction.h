#pragma once
#include <string>

#include "planner/CompanionAction.h"

namespace wenlo {

// Meant for the companion saying something; it has no way to show it yet and fails.
class CompanionShowMessageAction : public CompanionAction {
public:
    std::string message;

protected:
    void CalculatePreconditions(const CompanionActionStackData& stackData) override;
    void CalculateEffects(const CompanionActionStackData& stackData) override;
    void CalculateSettings(const CompanionActionStackData& stackData) override;
};

}  // namespace wenlo
