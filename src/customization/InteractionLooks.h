#pragma once
#include <cstdint>
#include <vector>

#include "config/CustomizationItemType.h"

namespace wenlo {

// One look of a mini-game as the catalogue lists it. The mini-game's own list of looks uses
// the same `id` as its customizationID, in the same order, so entry 0 is its default.
struct InteractionLook {
    const char* id;
    const char* name;
    const char* description;
    // Tint of the preview.
    uint32_t rgb;
    // The preview picture (drawn in greys, so the tint colours it).
    const char* preview;
};

class InteractionLooks {
public:
    // The looks of a mini-game type in menu order; empty for the bedroom's types.
    static const std::vector<InteractionLook>& Of(CustomizationItemType type);
    // The care object whose mini-game shows looks of this type ("candle" for CandleGlow), or
    // null for the bedroom's types.
    static const char* CareObjectOf(CustomizationItemType type);
};

}  // namespace wenlo
