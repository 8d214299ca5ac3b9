/*
 * Turns trigger contacts with the game's toucher into paired OnReact and OnReleaseReact calls. A
 * reaction can end by trigger exit, by the toucher being disabled or by this component being
 * disabled; all three lead to Release, which acts once per reaction.
 */
#include "games/handson/cat/CatReactionCollider.h"

#include "games/handson/cat/CatGame.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace wenlo {

void CatReactionCollider::Start() {
    if (!game)
        engine::LogWarning(
            "CatRectionController's Cat Game reference isn't set. Reactions won't display until reference is fixed.");
}

void CatReactionCollider::OnDisable() { Release(); }

bool CatReactionCollider::IsToucher(const engine::Collider2D* other) const {
    return game && other && other->Owner() == game->catToucher;
}

void CatReactionCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsToucher(other) || reacting_) return;
    reacting_ = true;
    toucherDisabled_ = game->OnCatToucherDisabled.Subscribe([this] { Release(); });
    game->OnReact(reactor, reactorId);
}

void CatReactionCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsToucher(other)) Release();
}

// Reads reactor and reactorId again, so they must not change during a reaction or the game is told
// to release a different part.
void CatReactionCollider::Release() {
    if (!reacting_) return;
    reacting_ = false;
    // Cancelling inside the event's own raise is safe: the event skips removed listeners.
    toucherDisabled_.Cancel();
    if (game) game->OnReleaseReact(reactor, reactorId);
}

}  // namespace wenlo
