/*
 * Turns the stored options into engine settings; changing a field has no effect there until Apply
 * runs again.
 */
#include "state/AccessibilityOptions.h"

#include "platform/Motion.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/TextScale.h"

namespace wenlo {

float AccessibilityOptions::TextScaleFactor() const {
    // TextSizeChoice keeps the index within 0..2, so a stored 7 gives 1.0.
    static constexpr float FACTORS[TEXT_SIZE_COUNT] = {1.0f, 1.25f, 1.5f};
    return FACTORS[TextSizeChoice()];
}

void AccessibilityOptions::Apply() const {
    engine::Motion::SetReduced(reducedMotion);
    engine::TextScale::SetFactor(TextScaleFactor());
    engine::Contrast::SetHigh(highContrast);
}

}  // namespace wenlo
