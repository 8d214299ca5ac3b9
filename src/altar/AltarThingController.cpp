/*
 * Moves one thing on the shelf and keeps its saved record in step. The drag handlers set the state
 * and the target, and Update does the motion: first the picture's lift, then a fall or a chase
 * after the finger, then the limits. The thing's place is its owner's anchoredPosition, while the
 * lift shifts only the picture until release merges the two. Flip, prompt and notes reach the
 * record through ThingState, which can return null, so each use checks it.
 */
#include "altar/AltarThingController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "altar/AltarGame.h"
#include "altar/AltarShelfRules.h"
#include "altar/AltarThingUtil.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "state/GameState.h"

namespace wenlo {

namespace {
// The picture's own size in canvas units (every thing's art is drawn at this size).
constexpr float THING_ART_SIZE = 96;
constexpr float THING_SCALE = 1.25f;
}  // namespace

// Keeps a pointer to the definition, which must therefore outlive the thing. recordIndex_ has to
// be set before ThingState is called, and AdjustForFlipState comes last because it needs the type,
// the flip state and the picture. Without a record the thing keeps its default flip, prompt and
// position.
void AltarThingController::Init(const AltarThingDefinition& definition, size_t recordIndex) {
    thingDef = &definition;
    recordIndex_ = recordIndex;
    const AltarState::AltarThing* record = ThingState();
    if (record) {
        isFlipped = record->isFlipped;
        prompt = record->prompt;
    }
    title = definition.title;
    tarot = definition.tarot;
    // 96 * 1.25 gives a square of 120 units.
    const float side = THING_ART_SIZE * THING_SCALE;
    if (record) SetLocalPosition({record->x, record->y});
    if (thingImage) {
        thingImage->sprite = definition.sprite;
        thingImage->color = definition.color;
        thingImage->Owner()->Transform().SetSize({side, side});
        thingImage->Owner()->Transform().anchoredPosition = {0, definition.yOffset * Owner()->Transform().localScale.y};
    }
    Owner()->Transform().SetSize({std::max(side, 40.f), std::max(side, 40.f)});
    AdjustForFlipState();
}

AltarState::AltarThing* AltarThingController::ThingState() const {
    auto& things = GameState::Instance().state.altarState.altarThings;
    return recordIndex_ < things.size() ? &things[recordIndex_] : nullptr;
}

AltarThingDefinition::AltarThingType AltarThingController::Type() const {
    return thingDef ? thingDef->type : AltarThingDefinition::AltarThingType::Default;
}

engine::Vec2 AltarThingController::LocalPosition() const { return Owner()->Transform().anchoredPosition; }

void AltarThingController::SetLocalPosition(engine::Vec2 position) {
    // A NaN or infinite position is dropped, so the last good one stays and never reaches the
    // record.
    if (std::isfinite(position.x) && std::isfinite(position.y)) Owner()->Transform().anchoredPosition = position;
}

engine::Vec2 AltarThingController::ToLocal(engine::Vec2 canvasPosition) const {
    engine::SceneObject* parent = Owner()->Parent();
    return parent ? parent->Transform().WorldToLocal().Apply(canvasPosition) : canvasPosition;
}

float AltarThingController::PictureHeight() const {
    if (!thingImage) return 0;
    const auto& t = thingImage->Owner()->Transform();
    return t.Size().y * std::fabs(t.localScale.y);
}

void AltarThingController::SaveThingState() {
    AltarState::AltarThing* record = ThingState();
    if (!record) return;
    const engine::Vec2 p = LocalPosition();
    record->x = p.x;
    record->y = p.y;
    record->siblingIndex = altarGame ? altarGame->DrawingIndex(*this) : Owner()->SiblingIndex();
}

// A negative index leaves the drawing order alone.
void AltarThingController::ApplySiblingIndexFromThingState() {
    if (const AltarState::AltarThing* record = ThingState(); record && record->siblingIndex >= 0)
        Owner()->SetSiblingIndex(record->siblingIndex);
}

void AltarThingController::AdjustForFlipState() {
    if (!thingImage) return;
    auto& picture = thingImage->Owner()->Transform();
    // Starting from the absolute scale makes the result depend on the flip state alone, so calling
    // this twice does not turn the picture back.
    const float sx = std::fabs(picture.localScale.x);
    switch (Type()) {
        case AltarThingDefinition::AltarThingType::Default:
            picture.localScale.x = isFlipped ? -sx : sx;
            break;
        case AltarThingDefinition::AltarThingType::Moon:
            picture.localScale.x = AltarThingUtil::IsMoonFlipped(isFlipped) ? -sx : sx;
            break;
        case AltarThingDefinition::AltarThingType::Tarot:
            // The whole thing is turned, not just its picture mirrored. The picture's own y axis
            // then points down the screen, so a lift of 70 is stored as -70.
            Owner()->Transform().rotation = isFlipped ? 180.f : 0.f;
            // A reversed card still lifts upwards on the screen.
            desiredLevitation = isFlipped ? -std::fabs(desiredLevitation) : std::fabs(desiredLevitation);
            break;
    }
}

// Stores the state only; the caller must follow with AdjustForFlipState to make it visible.
void AltarThingController::SetFlipped(bool flipped) {
    isFlipped = flipped;
    if (AltarState::AltarThing* record = ThingState()) record->isFlipped = flipped;
}

void AltarThingController::SetPrompt(int promptId) {
    prompt = promptId;
    if (AltarState::AltarThing* record = ThingState()) record->prompt = promptId;
}

void AltarThingController::RemoveFromAltar() {
    SaveThingState();
    if (AltarState::AltarThing* record = ThingState()) record->onAltar = false;
}

std::string AltarThingController::GetCurrentNote() const {
    const AltarState::AltarThing* record = ThingState();
    const std::string* note = record ? record->personalNotes.TryGetValue(prompt) : nullptr;
    return note ? *note : std::string();
}

bool AltarThingController::SetNote(const std::string& note) {
    AltarState::AltarThing* record = ThingState();
    if (!record) return false;
    if (const std::string* old = record->personalNotes.TryGetValue(prompt)) {
        // Compared before Set, which may overwrite the text that old points to. Clearing a note
        // stores the empty text but returns false.
        const bool changed = !note.empty() && note != *old;
        record->personalNotes.Set(prompt, note);
        return changed;
    }
    record->personalNotes.Set(prompt, note);
    return true;
}

// Under prompt 0 the thing gets a newly composed default meaning; under any other prompt the note
// is just emptied.
void AltarThingController::ResetNote(bool usePrimaryMeaning) {
    AltarState::AltarThing* record = ThingState();
    if (!record) return;
    if (prompt != 0) record->personalNotes.Set(prompt, "");
    else RandomizeDefaultMeaning(usePrimaryMeaning);
}

// Always writes under prompt 0, whatever the current prompt is. The text is returned even when
// there is no record to keep it.
std::string AltarThingController::RandomizeDefaultMeaning(bool usePrimaryMeaning) {
    std::string meaning = thingDef ? thingDef->ComposeDefaultMeaning(usePrimaryMeaning) : std::string();
    if (AltarState::AltarThing* record = ThingState()) record->personalNotes.Set(0, meaning);
    return meaning;
}

bool AltarThingController::UsePrimaryMeaning() const {
    return !(Type() == AltarThingDefinition::AltarThingType::Tarot && isFlipped);
}

void AltarThingController::OnBeginDrag(engine::PointerEventData& data) {
    isLevitating = true;
    levitationStartPos = thingImage ? thingImage->Owner()->Transform().anchoredPosition.y : 0;
    levitationProgress = 0;
    if (altarGame) altarGame->SetActiveThing(this);
    // The event gives canvas coordinates, but the thing moves in its parent's space. Setting the
    // target now gives the first Update a valid point to chase, even if OnDrag has not run yet.
    startPosition = targetPosition = ToLocal(data.position);
    speed = 0;
    // The drag is no tap.
    if (button) button->interactable = false;
    Owner()->SetAsLastSibling();
    state = State::Dragging;
}

void AltarThingController::OnDrag(engine::PointerEventData& data) { targetPosition = ToLocal(data.position); }

void AltarThingController::OnEndDrag(engine::PointerEventData&) {
    if (altarGame) altarGame->ClearActiveThing();
    if (button) button->interactable = true;
    // It drops from rest.
    speed = 0;
    state = State::Idle;
    // The lift is not merged in yet, and isLevitating stays true so that the next Update does it.
    // UpdateFalling saves again once the thing has settled.
    SaveThingState();
}

void AltarThingController::Update(float dt) {
    // Nothing moves while a menu or a tutorial covers the shelf.
    if (!altarGame || altarGame->Paused()) return;
    // Must run before the fall. On the first frame after release it raises the thing to its lifted
    // picture, so the fall can find a board that only the picture had cleared.
    UpdateLevitation(dt);
    if (state == State::Idle) UpdateFalling(dt);
    else UpdateDragging(dt);
    ApplyLimits();
}

void AltarThingController::UpdateLevitation(float dt) {
    if (!isLevitating || !thingImage) return;
    auto& picture = thingImage->Owner()->Transform();
    if (state == State::Dragging) {
        if (dt > 0 && std::isfinite(dt)) levitationProgress = std::min(timeToMaxLevitate, levitationProgress + dt);
        const float t = timeToMaxLevitate > 0 ? levitationProgress / timeToMaxLevitate : 1;
        // A quarter sine wave rises fast and eases out at the top: halfway through the time, a
        // lift of 70 has already reached about 49.5.
        picture.anchoredPosition.y =
            levitationStartPos + std::sin(std::numbers::pi_v<float> / 2 * t) * desiredLevitation;
        return;
    }
    // Released: the thing catches up with its lifted picture, and falls from there.
    levitationProgress = 0;
    isLevitating = false;
    float lift = picture.anchoredPosition.y - levitationStartPos;
    // A reversed card's lift is negative in its own turned space but upwards in the parent's, so
    // -70 becomes 70. The thing gains what its picture then gives up, and nothing jumps on the
    // screen.
    if (Type() == AltarThingDefinition::AltarThingType::Tarot && isFlipped) lift = -lift;
    SetLocalPosition(LocalPosition() + engine::Vec2{0, lift});
    picture.anchoredPosition.y = levitationStartPos;
}

void AltarThingController::UpdateFalling(float dt) {
    const engine::Vec2 p = LocalPosition();
    const float height = Owner()->Transform().localScale.y * Owner()->Transform().Size().y;
    const float bottom = p.y - height / 2;
    const float rest = AltarShelfRules::CalculateShelfHeight(altarGame->GetShelves(), altarGame->Floor(), p.x, bottom);
    // The target is the thing's middle, not its bottom. With height 120 and y = 100 the bottom is
    // at 40; if the rest is at -20, the target is y = 40. A bottom already at or below the rest
    // stays where it is.
    const engine::Vec2 target = bottom > rest ? engine::Vec2{p.x, rest + height / 2} : p;
    const engine::Vec2 d = target - p;
    // Below noFallLine the thing stays put even if the floor is lower. This branch runs each frame
    // at rest, so the record also picks up a changed drawing index.
    if (std::sqrt(d.x * d.x + d.y * d.y) <= 0.1f || bottom < noFallLine) {
        speed = 0;
        SaveThingState();
        return;
    }
    SetLocalPosition(AltarShelfRules::Step(p, target, speed, dt, altarGame->maxAcceleration, altarGame->maxSpeed));
}

void AltarThingController::UpdateDragging(float dt) {
    const engine::Vec2 p = LocalPosition();
    const engine::Vec2 d = targetPosition - p;
    // Uses the same 0.1 as Step, so movement is reported only when the thing is far enough from
    // the finger to move.
    if (std::sqrt(d.x * d.x + d.y * d.y) > 0.1f) altarGame->OnThingMoved();
    SetLocalPosition(AltarShelfRules::Step(p, targetPosition, speed, dt, altarGame->maxAcceleration, altarGame->maxSpeed));
}

void AltarThingController::ApplyLimits() {
    engine::Vec2 p = LocalPosition();
    const float maxX = altarGame->MaxX();
    // MaxX must not be negative, as std::clamp needs its lower bound to be no greater than the
    // upper.
    p.x = std::clamp(p.x, -maxX, maxX);
    const float h = PictureHeight();
    // Keeps the picture above bottomLine, treating one under 40 high as if it were 40. A height of
    // 120 gives -297 + 60 = -237, and a height of 20 gives -297 + 10 + 10 = -277. After a second
    // of dragging, a levitation of 70 lowers the first to -307, since the picture is that much
    // higher than the thing.
    const float lowest = bottomLine + h / 2 + std::max(40 - h, 0.f) / 2 - levitationProgress * desiredLevitation;
    p.y = std::max(p.y, lowest);
    SetLocalPosition(p);
}

}  // namespace wenlo
