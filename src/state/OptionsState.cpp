/*
 * Keeps the sound and music switches and a list of option texts searched by type. OnSelect
 * overwrites the first match or appends, so it adds no second entry for a type.
 */
#include "state/OptionsState.h"

namespace wenlo {

const char* ToString(OptionsItemType type) {
    switch (type) {
        case OptionsItemType::BreathePattern: return "BreathePattern";
        case OptionsItemType::MoonHemisphere: return "MoonHemisphere";
        case OptionsItemType::TarotReversals: return "TarotReversals";
        case OptionsItemType::CandleDuration: return "CandleDuration";
        case OptionsItemType::PlantReadingChance: return "PlantReadingChance";
        case OptionsItemType::Undefined: return "Undefined";
    }
    // Reached by a value outside the enum, such as 9 cast from a number.
    return "Undefined";
}

void OptionsState::OnSelect(OptionsItemType type, const std::string& option) {
    for (auto& item : options) {
        if (item.type == type) {
            item.option = option;
            return;
        }
    }
    options.push_back({type, option});
}

// The pointer leads into the vector: an OnSelect that appends, or a Reset, can invalidate it.
const OptionsItemState* OptionsState::Find(OptionsItemType type) const {
    for (auto& item : options)
        if (item.type == type) return &item;
    return nullptr;
}

// Leaves `ver` as it was.
void OptionsState::Reset() {
    soundOn = true;
    musicOn = true;
    options.clear();
}

}  // namespace wenlo
