/*
 * Draws one sticker on the journal cover and lets the player drag it. Initialize places it from
 * its record, OnBeginDrag and OnDrag only set a target, and Update moves the sticker towards that
 * target frame by frame. OnEndDrag writes the place it reached back into the record. isSelected
 * links these steps: while it is false, OnDrag, OnEndDrag and Update do nothing.
 */
#include "journal/JournalStickerController.h"

#include <algorithm>
#include <cmath>

#include "care/WenloUtil.h"
#include "config/JournalGameDefinition.h"
#include "journal/JournalCover.h"
#include "journal/JournalGame.h"
#include "journal/JournalStateUtil.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

float RandomPitch() {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(0.7f, 1.4f) : 1;
}

// Looked up by id each time instead of keeping a pointer, because records move in memory when
// stickers are awarded or reordered.
JournalState::JournalSticker* FindRecord(int32_t stickerId) {
    for (JournalState::JournalSticker& sticker : JournalStateUtil::State().stickers)
        if (sticker.stickerId == stickerId) return &sticker;
    return nullptr;
}

}  // namespace

void JournalStickerController::Initialize(int32_t id, const JournalStickerDefinition& definition, float x, float y,
                                          float scale) {
    stickerId = id;
    // Only the address is kept, so the definition must outlive this controller.
    stickerDef = &definition;
    engine::RectTransform& t = Owner()->Transform();
    // The clamp affects only the drawn place, not the record: x = 2.5 becomes 250 and is held at
    // 200 with the default area.
    t.anchoredPosition = {std::clamp(x * CANVAS_UNITS_PER_WORLD_UNIT, -enabledHalfSize.x, enabledHalfSize.x),
                          std::clamp(y * CANVAS_UNITS_PER_WORLD_UNIT, -enabledHalfSize.y, enabledHalfSize.y)};
    t.localScale = {scale, scale};
    if (background) {
        background->sprite = definition.sprite;
        background->color = engine::Color::White();
        background->Owner()->SetActive(true);
    }
    Owner()->SetActive(scale > 0);
    // Comes last because it reads the id and definition set above.
    ApplyColoring();
}

void JournalStickerController::ApplyColoring() {
    const bool skinned = stickerDef && stickerId == 8;
    if (colorLayer) colorLayer->Owner()->SetActive(skinned);
    // Switched off first, so a highlight from an earlier, darker colour does not remain.
    if (brightenLayer) brightenLayer->Owner()->SetActive(false);
    if (!skinned) return;
    const WenloState& companion = GameState::Instance().state;
    if (colorLayer) {
        colorLayer->sprite = stickerDef->colorLayer;
        colorLayer->color = {companion.skinColorR, companion.skinColorG, companion.skinColorB, 1};
    }
    // A dark skin gets a soft highlight so the hand still reads on the cover.
    const float average = (companion.skinColorR + companion.skinColorG + companion.skinColorB) / 3;
    if (brightenLayer && average < 0.5f) {
        brightenLayer->sprite = stickerDef->brightenLayer;
        brightenLayer->color = engine::Color::White();
        brightenLayer->Owner()->SetActive(true);
    }
}

// The skin colour may have changed while the sticker was inactive.
void JournalStickerController::OnEnable() { ApplyColoring(); }

void JournalStickerController::OnPointerClick(engine::PointerEventData& data) {
    if (!data.dragging && cover && cover->journalGame) cover->journalGame->OnJournalOpen();
}

void JournalStickerController::OnBeginDrag(engine::PointerEventData& data) {
    if (!cover || !cover->CanDragStickers()) {
        // Gives up the drag. isSelected stays false, so later drag events would change nothing.
        data.pointerDrag = nullptr;
        return;
    }
    isSelected = true;
    speed = 0;
    targetPos = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
    // The sibling order and the record order are changed together, so the sticker on top is also
    // last in the saved list.
    Owner()->SetAsLastSibling();
    if (JournalState::JournalSticker* record = FindRecord(stickerId)) JournalStateUtil::MoveStickerToTop(record);
    cover->PlaySound(unstickSound, 0.25f, RandomPitch());
}

void JournalStickerController::OnDrag(engine::PointerEventData& data) {
    if (isSelected) targetPos = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
}

void JournalStickerController::OnEndDrag(engine::PointerEventData&) {
    if (!isSelected) return;
    isSelected = false;
    // The place reached is saved, not the target, so a sticker let go while lagging stays where it
    // is. 150 canvas units are stored as 1.5.
    const engine::Vec2 p = Owner()->Transform().anchoredPosition;
    if (JournalState::JournalSticker* record = FindRecord(stickerId)) {
        record->x = p.x / CANVAS_UNITS_PER_WORLD_UNIT;
        record->y = p.y / CANVAS_UNITS_PER_WORLD_UNIT;
    }
    if (cover) cover->PlaySound(stickSound, 0.5f, RandomPitch());
}

void JournalStickerController::Update(float dt) {
    // A dt of zero would divide by zero in the speed below.
    if (!isSelected || dt <= 0 || (cover && cover->IsPaused())) return;
    engine::RectTransform& t = Owner()->Transform();
    const engine::Vec2 d = (targetPos - t.WorldPosition()) * (1 / CANVAS_UNITS_PER_WORLD_UNIT);
    const float distance = d.Length();
    if (distance <= 0.0001f) return;
    // The middle term stops the sticker from overshooting. At dt 0.02 and a distance of 3, the
    // limits are 100, 150 and 200, so it moves 100 * 0.02 = 2 units; next frame the remaining 1
    // limits the speed to 50 and it arrives exactly.
    speed = std::min({speed + maxAcceleration, distance / dt, maxSpeed * dt});
    // A copy, because "after" below refers to the live field. Each axis is restored alone, so the
    // sticker slides along an edge.
    const engine::Vec2 before = t.anchoredPosition;
    t.SetWorldPosition(t.WorldPosition() + d * (speed * dt / distance) * CANVAS_UNITS_PER_WORLD_UNIT);
    // An axis that would leave the area keeps its old value.
    engine::Vec2& after = t.anchoredPosition;
    if (std::abs(after.x) > enabledHalfSize.x) after.x = before.x;
    if (std::abs(after.y) > enabledHalfSize.y) after.y = before.y;
}

}  // namespace wenlo
