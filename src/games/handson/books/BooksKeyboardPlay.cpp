/*
 * Plays the books puzzle from the keyboard by steering a simulated finger through four steps:
 * choose a letter, lift it, pick a gap, put it down. Each frame Update runs the current step,
 * which reads the keys from the pointer and moves the finger or its cursor. Letters are not moved
 * or judged here; the steps watch LetterController's state to learn whether a drag has begun or
 * ended. The candidate letters and stops are gathered afresh whenever a step needs them, since
 * both change during play.
 */
#include "games/handson/books/BooksKeyboardPlay.h"

#include <algorithm>

#include "games/handson/books/BooksGame.h"
#include "games/handson/books/LetterController.h"
#include "games/handson/books/LetterSlotController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

using engine::Rect;
using engine::Vec2;

Rect BoundsOf(const engine::Component* c) { return c->Owner()->Transform().WorldBounds(); }
Vec2 CentreOf(const engine::Component* c) { return c->Owner()->Transform().WorldCenter(); }

// Idle and Failure are the states from which OnBeginDrag accepts a drag. Letters that are not in
// play are inactive and drop out here.
bool IsLoose(const LetterController* letter) {
    return letter && letter->Owner()->ActiveInHierarchy() &&
           (letter->state == LetterController::State::Idle || letter->state == LetterController::State::Failure);
}

}  // namespace

void BooksKeyboardPlay::Update(float) {
    if (!game || !pointer) return;
    const bool paused = game->host && game->host->_pauseMiniGame;
    pointer->acceptsKeys = game->state == BooksGame::State::Active && !paused;
    // Once the keyboard is no longer engaged, the choice is forgotten, so the next use starts
    // again from the first loose letter.
    if (!pointer->Engaged()) {
        step_ = Step::Choose;
        letter_ = nullptr;
        pointer->takesBackKey = false;
        return;
    }
    switch (step_) {
        case Step::Choose: Choose(); break;
        case Step::Lift: Lift(); break;
        case Step::Place: Place(); break;
        case Step::PutDown: PutDown(); break;
    }
    // A lifted letter is put back with the back key, instead of the game pausing.
    pointer->takesBackKey = step_ != Step::Choose;
}

void BooksKeyboardPlay::FindLooseLetters() {
    loose_.clear();
    for (LetterSlotController* slot : game->eligibleSlots)
        if (IsLoose(slot->GetPrimaryTargetLetter())) loose_.push_back(slot->GetPrimaryTargetLetter());
}

void BooksKeyboardPlay::Choose() {
    FindLooseLetters();
    const std::vector<LetterController*>& loose = loose_;
    if (loose.empty()) {
        letter_ = nullptr;
        pointer->CursorAtFinger();
        return;
    }
    // The choice survives from frame to frame while its letter is loose. Once it has been placed,
    // letter_ still points to it, which is how the search knows to start at the finger instead of
    // the top.
    if (std::find(loose.begin(), loose.end(), letter_) == loose.end()) {
        // The first loose letter in reading order, or the one nearest where the last one went.
        const Vec2 from = letter_ ? pointer->Position() : Vec2{0, 1334};
        letter_ = *std::min_element(loose.begin(), loose.end(), [&](LetterController* a, LetterController* b) {
            return Vec2::Distance(CentreOf(a), from) < Vec2::Distance(CentreOf(b), from);
        });
    }
    const Vec2 step = pointer->ArrowStep();
    if (step != Vec2{}) {
        points_.clear();
        for (LetterController* l : loose) points_.push_back(CentreOf(l));
        const int next = engine::KeyboardPointer::Nearest(CentreOf(letter_), step, points_);
        if (next >= 0) letter_ = loose[static_cast<size_t>(next)];
    }
    pointer->JumpTo(CentreOf(letter_));
    pointer->SetCursor(BoundsOf(letter_));
    // The finger presses on the centre and moves 16 units up at 175 units per second, about 0.09
    // s, to start a drag. The old place becomes the first stop, so putting down without choosing a
    // gap returns the letter.
    if (pointer->PressedSelect()) {
        liftedFrom_ = CentreOf(letter_);
        pointer->Press();
        pointer->GlideTo(liftedFrom_ + Vec2{0, LIFT_DISTANCE}, GLIDE_SPEED / 4);
        stop_ = liftedFrom_;
        stopBounds_ = BoundsOf(letter_);
        step_ = Step::Lift;
    }
}

void BooksKeyboardPlay::Lift() {
    pointer->SetCursor(BoundsOf(letter_));
    if (letter_->state == LetterController::State::Drag) {
        step_ = Step::Place;
        return;
    }
    // The letter would not come (it was placed meanwhile): the finger lets go.
    if (!pointer->Gliding()) {
        pointer->Lift();
        step_ = Step::Choose;
    }
}

// Fills points_ and bounds_ in step: the same index must mean the same stop in both, as Place
// looks up the ring by it.
void BooksKeyboardPlay::FindPlaceStops() {
    std::vector<Vec2>& points = points_;
    std::vector<Rect>& bounds = bounds_;
    points.clear();
    bounds.clear();
    for (LetterSlotController* slot : game->eligibleSlots) {
        if (slot->HasDroppedLetter() || !slot->Owner()->ActiveInHierarchy()) continue;
        points.push_back(CentreOf(slot));
        bounds.push_back(BoundsOf(slot));
    }
    // A letter lifted out of a wrong gap lay at that gap's centre, so the freed gap already stands
    // for the old place and a second stop there would be a duplicate.
    const bool fromAGap =
        std::any_of(points.begin(), points.end(), [&](Vec2 p) { return Vec2::Distance(p, liftedFrom_) < 1; });
    if (!fromAGap) {
        points.push_back(liftedFrom_);
        const Vec2 size = BoundsOf(letter_).Size();
        bounds.push_back({liftedFrom_.x - size.x / 2, liftedFrom_.y - size.y / 2, size.x, size.y});
    }
}

// If the drag has ended by other means, there is nothing left to put down and the choice starts
// over.
void BooksKeyboardPlay::Place() {
    if (letter_->state != LetterController::State::Drag) {
        step_ = Step::Choose;
        return;
    }
    FindPlaceStops();
    const std::vector<Vec2>& stops = points_;
    const std::vector<Rect>& bounds = bounds_;
    const Vec2 step = pointer->ArrowStep();
    if (step != Vec2{}) {
        // Measured from the chosen stop, not from the finger, so a second arrow press during a
        // glide goes on from the gap already chosen.
        const int next = engine::KeyboardPointer::Nearest(stop_, step, stops);
        if (next >= 0) {
            stop_ = stops[static_cast<size_t>(next)];
            pointer->GlideTo(stop_, GLIDE_SPEED);
        }
    }
    // A gap that takes the letter grows while it is held: the ring follows.
    stopBounds_ = BoundsOf(letter_);
    for (size_t i = 0; i < stops.size(); ++i)
        if (Vec2::Distance(stops[i], stop_) < 1) stopBounds_ = bounds[i];
    if (pointer->PressedBack()) {
        stop_ = liftedFrom_;
        stopBounds_ = BoundsOf(letter_);
        pointer->GlideTo(stop_, GLIDE_SPEED);
        step_ = Step::PutDown;
    }
    pointer->SetCursor(stopBounds_);
    // The finger may still be gliding here; PutDown waits for it to arrive.
    if (pointer->PressedSelect()) step_ = Step::PutDown;
}

void BooksKeyboardPlay::PutDown() {
    // The finger arrives first, then lifts over the gap (or where the letter lay: put down at
    // once, it goes back there).
    if (pointer->Gliding()) return;
    // If Return is pressed right after lifting, the finger is still up to 16 units above the stop
    // and has to glide back before it lets go.
    if (Vec2::Distance(pointer->Position(), stop_) > 0.5f) {
        pointer->GlideTo(stop_, GLIDE_SPEED / 4);
        return;
    }
    pointer->Lift();
    step_ = Step::Choose;
}

}  // namespace wenlo
