/*
 * Passes the finger's approach and stroke on to the leaf of a stalk slot, and keeps a state of its
 * own for bare slots too. No method checks the state before it, so keeping the calls in order is
 * up to the caller.
 */
#include "readings/plantreading/PlantReadingNodeController.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "readings/plantreading/PlantReadingLeafController.h"

namespace wenlo {

const char* PlantReadingNodeController::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::Idle: return "Idle";
        case State::WaitingForStroke: return "WaitingForStroke";
        case State::Stroked: return "Stroked";
    }
    return "Initialize";
}

// A disabled leaf counts as none: the slot still changes state but leaves that leaf alone.
bool PlantReadingNodeController::HasLeaf() const { return leaf && leaf->Enabled(); }

void PlantReadingNodeController::Initialize() {
    if (text) text->text.clear();
    state = State::Idle;
}

void PlantReadingNodeController::StartIdle() {
    if (animator) animator->Play("Stalk");
    state = State::Idle;
}

void PlantReadingNodeController::StartWaitingForStroke() {
    if (HasLeaf()) leaf->StartBud();
    state = State::WaitingForStroke;
}

void PlantReadingNodeController::StartStroked() {
    if (HasLeaf()) leaf->StartUnfurling();
    state = State::Stroked;
}

}  // namespace wenlo
