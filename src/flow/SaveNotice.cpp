/*
 * Shows a card when a save fails. Start subscribes to the failure event, and each event runs Show,
 * which plays a sequence of 0.5 seconds in, 5 seconds held and 0.5 seconds out.
 */
#include "flow/SaveNotice.h"

#include "platform/SceneObject.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "state/GameStateManager.h"

namespace wenlo {

namespace {

// Real time: a paused mini-game or a menu must not hold the notice on screen.
engine::Sequence FadeRoutine(engine::CanvasGroup* group, float from, float to) {
    double start = engine::Time::RealTime();
    for (double t = 0; t < SaveNotice::FADE_SECONDS; t = engine::Time::RealTime() - start) {
        group->alpha = from + (to - from) * static_cast<float>(t / SaveNotice::FADE_SECONDS);
        co_await engine::NextFrame{};
    }
    // The loop ends once the time reaches 0.5 without writing that last step, so the exact end
    // value is set here.
    group->alpha = to;
}

engine::Sequence ShowRoutine(engine::CanvasGroup* group, engine::SceneObject* card) {
    // Begins at the current alpha, so a card that is already partly visible does not jump to 0.
    co_await FadeRoutine(group, group->alpha, 1);
    co_await engine::WaitRealSeconds{SaveNotice::SHOW_SECONDS};
    co_await FadeRoutine(group, 1, 0);
    card->SetActive(false);
}

}  // namespace

void SaveNotice::Start() {
    if (GameStateManager* manager = GameStateManager::Instance())
        saveFailed_ = manager->onSaveFailed.Subscribe([this] { Show(); });
}

void SaveNotice::Show() {
    if (!card || !group) return;
    card->SetActive(true);
    engine::Fades::Start(this, group, ShowRoutine(group, card));
}

}  // namespace wenlo
