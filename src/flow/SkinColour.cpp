/*
 * Moves the skin colour between the game state and the UI, clamping both ways, so a stored 1.2
 * reads as 1.
 */
#include "flow/SkinColour.h"

#include "state/GameState.h"

namespace wenlo::skincolour {

engine::Color Saved() {
    const WenloState& s = GameState::Instance().state;
    return {engine::Clamp01(s.skinColorR), engine::Clamp01(s.skinColorG), engine::Clamp01(s.skinColorB), 1};
}

void Store(engine::Color color) {
    WenloState& s = GameState::Instance().state;
    s.skinColorR = engine::Clamp01(color.r);
    s.skinColorG = engine::Clamp01(color.g);
    s.skinColorB = engine::Clamp01(color.b);
}

// The weights add up to 1, so white gives 1 and pure green 0.587.
float Luma(engine::Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

}  // namespace wenlo::skincolour
