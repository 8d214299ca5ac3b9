/*
 * Runs one parting of fur from opening to removal. Show opens it at a point, and either a finger
 * that strays too far or one that lifts starts the same delayed closing. The doShow flag lets only
 * the first of these through, so one showing starts one closing sequence.
 */
#include "games/handson/cat/CatPartingFurController.h"

#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"

namespace wenlo {

namespace {

// Seconds the parted strands take to lie down again before the copy goes.
constexpr float CLOSE_TIME = 0.2f;
constexpr float LINGER_TIME = 1.0f;

}  // namespace

// Clears the callback, so a caller that wants one must set it after this call.
void CatPartingFurController::Show(engine::Vec2 position) {
    doShow = true;
    OnReleasePartingFur = nullptr;
    Owner()->SetActive(true);
    SetReact(true);
    Transform().SetWorldPosition(position);
}

void CatPartingFurController::OnFingerMoved(engine::Vec2 position) {
    if (!doShow) return;
    if (engine::Vec2::Distance(position, Transform().WorldPosition()) > distanceToRelease) Release(true, true);
}

void CatPartingFurController::ReleaseByLettingGo() {
    if (doShow) Release(false, false);
}

void CatPartingFurController::Hide() { Owner()->Destroy(); }

void CatPartingFurController::Release(bool moved, bool callBack) {
    doShow = false;
    StartSequence(DelayedHide(this, moved ? delayAfterMovingFinger : delayAfterRemovingFinger, callBack));
}

void CatPartingFurController::SetReact(bool react) {
    for (engine::Animator* sprite : sprites)
        if (sprite) sprite->SetBool("react", react);
}

engine::Sequence CatPartingFurController::DelayedHide(CatPartingFurController* self, float delay, bool callBack) {
    co_await engine::WaitSeconds{delay};
    self->SetReact(false);
    co_await engine::WaitSeconds{CLOSE_TIME};
    // After a move this is reached at 0.25 + 0.2 = 0.45 seconds and the object goes at 1.45; after
    // a lift the callback is skipped and it goes at 1.3.
    if (callBack && self->OnReleasePartingFur) self->OnReleasePartingFur(self);
    co_await engine::WaitSeconds{LINGER_TIME};
    self->Owner()->Destroy();
}

}  // namespace wenlo
