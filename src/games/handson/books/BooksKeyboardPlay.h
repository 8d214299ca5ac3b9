#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
}  // namespace engine

class BooksGame;
class LetterController;
class LetterSlotController;

// The books with keys: the arrows choose a loose letter, Return or Space lifts it, the arrows
// choose a gap (or the place it came from) and Return or Space puts it down; the back key puts
// it back where it came from. The keyboard's
// finger does what a finger would: it goes down on the letter, glides to the gap and lifts, so
// the drop follows the game's own rules.
class BooksKeyboardPlay : public engine::Component {
public:
    // Canvas units per second of the finger's glide to a gap.
    static constexpr float GLIDE_SPEED = 700;
    // How far the finger moves to lift a letter: past the drag threshold.
    static constexpr float LIFT_DISTANCE = 16;
    static constexpr const char* HINT = "Arrows choose a letter, then a gap\nReturn or Space lifts it and puts it down";

    BooksGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;

protected:
    void Update(float dt) override;

private:
    enum class Step { Choose, Lift, Place, PutDown };

    void Choose();
    void Lift();
    void Place();
    void PutDown();
    // Into the kept lists below, so a frame of play allocates nothing once they have grown.
    void FindLooseLetters();
    // The free gaps and the place the letter came from.
    void FindPlaceStops();

    Step step_ = Step::Choose;
    LetterController* letter_ = nullptr;
    engine::Vec2 liftedFrom_;
    engine::Vec2 stop_;
    engine::Rect stopBounds_;
    std::vector<LetterController*> loose_;
    std::vector<engine::Vec2> points_;
    std::vector<engine::Rect> bounds_;
};

}  // namespace wenlo
