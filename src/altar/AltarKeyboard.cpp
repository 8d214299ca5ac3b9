/*
 * Plays the shelf from the keyboard by driving a simulated finger, so that things move through the
 * same drag handlers a touch would reach. Each Update decides whether the pointer may take keys,
 * makes sure the chosen thing is still on the shelf, and then acts on the phase: Choosing,
 * Carrying or PuttingBack. Lift and Tap both ask FingerPoint where the thing can be touched, and
 * that call may change the choice. chosen_ is a bare pointer to one of the game's spawnedThings,
 * so Update checks it against that list before the phase code dereferences it.
 */
#include "altar/AltarKeyboard.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "altar/AltarGame.h"
#include "altar/AltarThingDetailView.h"
#include "altar/AltarThingController.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

// Room above the highest board for a carried thing, local units.
constexpr float ABOVE_TOP_BOARD = 160;
// A second for the detail view to open after a tap.
constexpr int DETAIL_FOCUS_FRAMES = 60;

}  // namespace

// The component goes on the game's owner and the finger on the panel. OnEnable touches neither
// game nor pointer, so it may run before they are set here, and Update does nothing until both
// are.
AltarKeyboard* AltarKeyboard::AddTo(AltarGame& game, engine::SceneObject& panel, float hintAbove) {
    auto* keys = game.Owner()->AddComponent<AltarKeyboard>();
    keys->game = &game;
    keys->pointer = panel.AddComponent<engine::KeyboardPointer>();
    keys->pointer->playArea = game.thingsParent;
    keys->pointer->hint =
        "Arrows choose a thing, Return lifts it and puts it down\nEscape puts it back, Space opens it";
    keys->hintAbove = hintAbove;
    return keys;
}

void AltarKeyboard::OnEnable() {
    phase_ = Phase::Choosing;
    chosen_ = nullptr;
}

void AltarKeyboard::OnDisable() {
    chosen_ = nullptr;
    phase_ = Phase::Choosing;
}

// Compares addresses without dereferencing, so a pointer to a thing that has since gone can be
// tested. Null gives false.
bool AltarKeyboard::IsOnShelf(const AltarThingController* thing) const {
    return thing &&
           std::find(game->spawnedThings.begin(), game->spawnedThings.end(), thing) != game->spawnedThings.end();
}

// The picture rises above its thing while dragged, so the ring is measured from the picture when
// there is one.
engine::Rect AltarKeyboard::PictureBounds(const AltarThingController& thing) const {
    return thing.thingImage ? thing.thingImage->Transform().WorldBounds() : thing.Transform().WorldBounds();
}

engine::Vec2 AltarKeyboard::Centre(const AltarThingController& thing) const { return thing.Transform().WorldCenter(); }

void AltarKeyboard::ChooseFirst() {
    // The first in reading order: the highest, then the leftmost.
    chosen_ = nullptr;
    for (AltarThingController* thing : game->spawnedThings) {
        if (!chosen_) {
            chosen_ = thing;
            continue;
        }
        const engine::Vec2 a = Centre(*thing), b = Centre(*chosen_);
        // Middles less than 1 unit apart in height count as one row. With b at y 100, a thing at
        // 100.5 wins only if it is further left, while one at 102 wins outright.
        if (a.y > b.y + 1 || (a.y > b.y - 1 && a.x < b.x)) chosen_ = thing;
    }
}

void AltarKeyboard::ChooseToward(engine::Vec2 direction) {
    // Filled in the order of spawnedThings, so the index that comes back also names the thing. A
    // negative index leaves the choice as it is.
    std::vector<engine::Vec2> centres;
    for (AltarThingController* thing : game->spawnedThings) centres.push_back(Centre(*thing));
    const int next = engine::KeyboardPointer::Nearest(Centre(*chosen_), direction, centres);
    if (next >= 0) chosen_ = game->spawnedThings[static_cast<size_t>(next)];
}

// Spans the floor to ABOVE_TOP_BOARD over the highest board, or over the floor when there are no
// boards: with the floor at -200 and a board at 100, local y runs from -200 to 260. Minimum and
// absolute difference keep the size positive if the transform turns an axis round.
engine::Rect AltarKeyboard::CarryArea() const {
    float top = game->Floor();
    for (const auto& shelf : game->GetShelves()) top = std::max(top, shelf.top);
    const engine::Vec2 low{-game->MaxX(), game->Floor()}, high{game->MaxX(), top + ABOVE_TOP_BOARD};
    const engine::Affine2 toCanvas =
        game->thingsParent ? game->thingsParent->Transform().LocalToWorld() : engine::Affine2{};
    const engine::Vec2 a = toCanvas.Apply(low), b = toCanvas.Apply(high);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

engine::Vec2 AltarKeyboard::FingerPoint() {
    const engine::Vec2 centre = Centre(*chosen_);
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return centre;
    // A point counts only if the drag handler found there belongs to the chosen thing, so a point
    // covered by another thing fails.
    auto reaches = [&](engine::Vec2 p) {
        return engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(events->RaycastTop(p)) == chosen_->Owner();
    };
    if (reaches(centre)) return centre;
    // The bare point nearest the middle: the thing's middle comes to the finger as it is dragged.
    const engine::Rect r = chosen_->Transform().WorldBounds();
    constexpr int GRID = 7;
    std::optional<engine::Vec2> best;
    for (int y = 0; y < GRID; ++y)
        for (int x = 0; x < GRID; ++x) {
            // Samples the middle of each of 7 by 7 cells, never the very edge: across a width of
            // 70 the points lie at 5, 15 and so on up to 65. The distance is compared first, which
            // saves a raycast for points no nearer than the best.
            const engine::Vec2 p{r.x + r.width * (static_cast<float>(x) + 0.5f) / GRID,
                                 r.y + r.height * (static_cast<float>(y) + 0.5f) / GRID};
            if ((!best || (p - centre).Length() < (*best - centre).Length()) && reaches(p)) best = p;
        }
    if (best) return *best;
    // Covered all over: the choice passes to the thing on top. The point returned is still the old
    // thing's middle, which is where the new one was hit.
    engine::SceneObject* top = engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(events->RaycastTop(centre));
    for (AltarThingController* thing : game->spawnedThings)
        if (top && thing->Owner() == top) chosen_ = thing;
    return centre;
}

void AltarKeyboard::Lift() {
    // Must come before chosen_ is read, since FingerPoint may change the choice. Otherwise
    // takenFrom_ could hold the middle of a different thing.
    const engine::Vec2 at = FingerPoint();
    // A dragged thing's middle follows the finger, so the finger going back here takes it home.
    takenFrom_ = Centre(*chosen_);
    pointer->JumpTo(at);
    pointer->Press();
    pointer->GlideTo(at + engine::Vec2{0, LIFT}, CARRY_SPEED);
    phase_ = Phase::Carrying;
}

// Pressing and lifting at one point leaves no movement that could start a drag. The countdown then
// lets FocusDetailView wait for the view to open.
void AltarKeyboard::Tap() {
    pointer->JumpTo(FingerPoint());
    pointer->Press();
    pointer->Lift();
    detailFocusFrames_ = DETAIL_FOCUS_FRAMES;
}

// Tries once a frame, because the view may not be ready on the frame of the tap. It stops on
// success, when something it needs is missing, or when the frames run out.
void AltarKeyboard::FocusDetailView() {
    if (detailFocusFrames_ <= 0) return;
    --detailFocusFrames_;
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::Scene* scene = Owner()->GetScene();
    if (!events || !scene || !game->detailView) {
        detailFocusFrames_ = 0;
        return;
    }
    if (events->Keyboard().FocusFirstWithin(scene->Root(), *game->detailView->Owner())) detailFocusFrames_ = 0;
}

void AltarKeyboard::Carry(engine::Vec2 held, float dt) {
    // The thing stays over the shelf.
    pointer->JumpTo(engine::KeyboardPointer::Steer(pointer->Position(), held, CARRY_SPEED, dt, CarryArea()));
}

void AltarKeyboard::Update(float dt) {
    if (!game || !pointer) return;
    pointer->acceptsKeys = game->state == AltarGame::State::Active && !game->Paused() && !game->spawnedThings.empty();
    if (game->thingsParent)
        pointer->hintPosition = game->thingsParent->Transform().WorldCenter() + engine::Vec2{0, hintAbove};
    // Runs ahead of the early returns, so the countdown goes on when the opened view has paused
    // the shelf and the finger is no longer engaged.
    FocusDetailView();
    const bool back = pointer->PressedBack();
    if (!pointer->Engaged()) {
        // The keyboard let go (Tab, a touch, a page over the shelf): a finger down went with it.
        phase_ = Phase::Choosing;
        pointer->takesBackKey = false;
        return;
    }
    // The chosen thing is gone, or none was chosen yet. A press still held is cancelled before
    // another thing is picked, and only an empty shelf leaves chosen_ null.
    if (!IsOnShelf(chosen_)) {
        if (phase_ != Phase::Choosing) pointer->CancelPress();
        phase_ = Phase::Choosing;
        pointer->takesBackKey = false;
        ChooseFirst();
        if (!chosen_) return;
    }
    engine::Scene* scene = Owner()->GetScene();
    const engine::Input* input = scene ? &scene->Input() : nullptr;
    const bool ret = input && input->GetKeyDown(engine::Key::Return);
    const bool space = input && input->GetKeyDown(engine::Key::Space);
    switch (phase_) {
        case Phase::Choosing:
            // Arrows are handled first, so Return or Space in the same frame acts on the newly
            // chosen thing.
            if (const engine::Vec2 step = pointer->ArrowStep(); step.x != 0 || step.y != 0) ChooseToward(step);
            if (ret)
                Lift();
            else if (space)
                Tap();
            break;
        case Phase::Carrying:
            // Back wins over Return, and Return over the arrows, when they come in the same frame.
            if (back) {
                pointer->GlideTo(takenFrom_, CARRY_SPEED);
                phase_ = Phase::PuttingBack;
            } else if (ret) {
                pointer->Lift();
                phase_ = Phase::Choosing;
            } else if (const engine::Vec2 held = pointer->ArrowsHeld(); held.x != 0 || held.y != 0) {
                Carry(held, dt);
            }
            break;
        case Phase::PuttingBack:
            // The finger lifts only when the glide is over, as an earlier release would drop the
            // thing on the way. Other keys do nothing in this phase.
            if (!pointer->Gliding()) {
                pointer->Lift();
                phase_ = Phase::Choosing;
            }
            break;
    }
    // While a thing is held the back key puts it back instead of closing the shelf.
    pointer->takesBackKey = phase_ != Phase::Choosing;
    // Done last, because the switch may have changed chosen_.
    pointer->SetCursor(PictureBounds(*chosen_));
}

}  // namespace wenlo
