#pragma once
#include "platform/Math.h"

namespace wenlo {

// The companion's saved skin colour and the rule for its palms.
namespace skincolour {

// The saved colour, each part held within 0..1, alpha 1.
engine::Color Saved();
void Store(engine::Color color);
// ITU-R BT.601 luma of the colour.
float Luma(engine::Color color);
// Light palms show on skins no lighter than this.
inline constexpr float PALM_MAX_LUMA = 0.85f;

}  // namespace skincolour

}  // namespace wenlo
