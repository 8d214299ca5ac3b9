#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
class SceneObject;
}  // namespace engine

class AltarGame;
class AltarThingController;

// The shelf played with keys, through the keyboard's finger. The arrows choose a thing (the
// ring goes round it); Return puts the finger down on it and lifts it a little, so it is dragged
// as a finger drags it; the arrows then carry it at a steady speed, Return puts it down where it
// is and the back key carries it back to where it was taken from and puts it down there. Space
// taps the chosen thing, which opens it as a tap would.
class AltarKeyboard : public engine::Component {
public:
    // Canvas units per second of the finger carrying a thing.
    static constexpr float CARRY_SPEED = 320;
    // How far the finger moves up on lifting: past the drag threshold, so the drag begins.
    static constexpr float LIFT = 14;

    enum class Phase { Choosing, Carrying, PuttingBack };

    AltarGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;
    // Canvas units from the things' middle up to the hint's lower edge.
    float hintAbove = 0;

    // Adds the keys to the game: the keyboard's finger on `panel`, standing in for the things,
    // with its hint's lower edge `hintAbove` canvas units above the things' middle (below,
    // when negative).
    static AltarKeyboard* AddTo(AltarGame& game, engine::SceneObject& panel, float hintAbove);

    AltarThingController* Chosen() const { return chosen_; }
    Phase CurrentPhase() const { return phase_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    bool IsOnShelf(const AltarThingController* thing) const;
    void ChooseFirst();
    void ChooseToward(engine::Vec2 direction);
    // Where a finger would take the chosen thing: its middle, or failing that (another thing
    // lies over it) another point of it; when it is covered all over, the thing on top is
    // chosen instead, as the finger would take that one.
    engine::Vec2 FingerPoint();
    void Lift();
    void Tap();
    // The detail view opened by a key starts on its first button, as a page opened by Tab would.
    void FocusDetailView();
    void Carry(engine::Vec2 held, float dt);
    // The things' space the finger may carry a thing within, in canvas units.
    engine::Rect CarryArea() const;
    engine::Rect PictureBounds(const AltarThingController& thing) const;
    engine::Vec2 Centre(const AltarThingController& thing) const;

    AltarThingController* chosen_ = nullptr;
    Phase phase_ = Phase::Choosing;
    engine::Vec2 takenFrom_;
    // Frames left for the detail view a key opened to show itself and take the focus.
    int detailFocusFrames_ = 0;
};

}  // namespace wenlo
