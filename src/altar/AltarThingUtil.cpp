/*
 * Settles mirroring by comparing the thing's flip with the stored hemisphere: Southern mirrors
 * flipped moons, another option mirrors unflipped ones.
 */
#include "altar/AltarThingUtil.h"

#include "state/GameState.h"

namespace wenlo {

bool AltarThingUtil::IsMoonFlipped(bool isFlipped) {
    const OptionsItemState* hemisphere = GameState::Instance().optionsState.Find(OptionsItemType::MoonHemisphere);
    const bool southern = (hemisphere ? hemisphere->option : std::string("Southern")) == "Southern";
    return southern == isFlipped;
}

}  // namespace wenlo
