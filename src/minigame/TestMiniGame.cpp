/*
 * Plays one round as a small state machine: the first unpaused update makes it active, then a tap
 * finishes it or the close button cancels it through the host. Both paths end in Wait, where taps
 * and closes are ignored until the object is enabled again.
 */
#include "minigame/TestMiniGame.h"

#include "minigame/MiniGameFlow.h"
#include "minigame/WenloMiniGame.h"

namespace wenlo {

void TestMiniGame::OnEnable() {
    state = State::Initialize;
    if (MiniGameFlow* flow = MiniGameFlow::Instance()) {
        flow->ClearCurrentInteraction();
        closeSubscription_ = flow->CloseInteractionEvent().Subscribe([this] { OnCloseButton(); });
    }
}

void TestMiniGame::OnDisable() { closeSubscription_.Cancel(); }

void TestMiniGame::Update(float) {
    if (!host || host->_pauseMiniGame) return;
    if (state == State::Initialize) state = State::Active;
}

void TestMiniGame::Tap() {
    if (!host || host->_pauseMiniGame || state != State::Active) return;
    // Leaves Active before calling the host, so a tap arriving during the call does nothing.
    state = State::Success;
    host->FinishMiniGame(restartAfterFinish, host->_firstRound, factor);
    state = State::Wait;
}

void TestMiniGame::OnCloseButton() {
    // Unlike a tap, closing also works while paused and before the first update.
    if (!host || (state != State::Initialize && state != State::Active)) return;
    state = State::Cancel;
    host->CancelMiniGame();
    state = State::Wait;
}

void TestMiniGame::OnPointerClick(engine::PointerEventData&) { Tap(); }

}  // namespace wenlo
