/*
 * Copies the source's drawn alpha to the target on enabling as well as in each late update, so a
 * decoration shown again keeps no stale alpha.
 */
#include "flow/FollowAlpha.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace wenlo {

void FollowAlpha::OnEnable() { Follow(); }

void FollowAlpha::LateUpdate(float) { Follow(); }

void FollowAlpha::Follow() {
    if (!source || !target) return;
    float alpha = source->DrawColor().a;
    if (auto* text = dynamic_cast<const engine::Text*>(source); text && text->text.empty()) alpha = 0;
    target->SetCrossFadeAlpha(alpha);
}

}  // namespace wenlo
