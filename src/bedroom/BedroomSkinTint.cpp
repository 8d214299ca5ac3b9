/*
 * Copies the saved skin colour, clamped to 0..1 with full alpha, onto the listed pictures at start
 * and in each late update. Null entries are skipped, and pictures already in that colour aren't
 * written.
 */
#include "bedroom/BedroomSkinTint.h"

#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

engine::Color SavedSkin() {
    const WenloState& s = GameState::Instance().state;
    return {engine::Clamp01(s.skinColorR), engine::Clamp01(s.skinColorG), engine::Clamp01(s.skinColorB), 1};
}

}  // namespace

void BedroomSkinTint::Start() { Paint(); }

void BedroomSkinTint::LateUpdate(float) { Paint(); }

void BedroomSkinTint::Paint() {
    const engine::Color skin = SavedSkin();
    for (engine::Image* body : bodies)
        if (body && body->color != skin) body->color = skin;
}

}  // namespace wenlo
