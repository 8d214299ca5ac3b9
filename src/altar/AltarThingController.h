#pragma once
#include <cstddef>
#include <string>

#include "config/AltarThingDefinition.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"
#include "state/AltarState.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
}  // namespace engine

class AltarGame;

// One found thing on the shelf: it falls onto the highest board under it, lifts off a little
// while it is dragged and drops again where its lifted picture was.
class AltarThingController : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    enum class State { Idle = 0, Dragging = 1 };

    // Scene data.
    AltarGame* altarGame = nullptr;
    engine::Image* thingImage = nullptr;
    engine::Button* button = nullptr;

    const AltarThingDefinition* thingDef = nullptr;
    std::string title;
    std::string tarot;
    State state = State::Idle;
    bool isFlipped = false;
    int prompt = 0;
    bool shouldRemoveFromAltar = false;
    engine::Vec2 startPosition;
    engine::Vec2 targetPosition;
    float speed = 0;
    float noFallLine = -210;
    float bottomLine = -297;
    bool isLevitating = false;
    float levitationStartPos = 0;
    float levitationProgress = 0;
    float timeToMaxLevitate = 1;
    float desiredLevitation = 70;

    // `recordIndex` is the thing's place in the saved list. The record is looked up through it
    // each time, so a find recorded meanwhile never leaves the thing pointing at freed memory.
    void Init(const AltarThingDefinition& definition, size_t recordIndex);
    // The record this thing shows, or null when the saved list no longer holds it.
    AltarState::AltarThing* ThingState() const;
    size_t RecordIndex() const { return recordIndex_; }
    AltarThingDefinition::AltarThingType Type() const;

    void SaveThingState();
    void ApplySiblingIndexFromThingState();
    void AdjustForFlipState();
    void SetFlipped(bool flipped);
    void SetPrompt(int promptId);
    // Kept in the inventory: the record leaves the shelf (its position saved first).
    void RemoveFromAltar();

    // The note under the current prompt; empty when there is none.
    std::string GetCurrentNote() const;
    // True when the note changed (a new note, or a different non-empty text).
    bool SetNote(const std::string& note);
    void ResetNote(bool usePrimaryMeaning);
    std::string RandomizeDefaultMeaning(bool usePrimaryMeaning);
    // False only for a reversed tarot card.
    bool UsePrimaryMeaning() const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update(float dt) override;

private:
    void UpdateLevitation(float dt);
    void UpdateFalling(float dt);
    void UpdateDragging(float dt);
    void ApplyLimits();
    float PictureHeight() const;
    engine::Vec2 LocalPosition() const;
    void SetLocalPosition(engine::Vec2 position);
    // The pointer's canvas position in the space the thing moves in.
    engine::Vec2 ToLocal(engine::Vec2 canvasPosition) const;

    size_t recordIndex_ = 0;
};

}  // namespace wenlo
