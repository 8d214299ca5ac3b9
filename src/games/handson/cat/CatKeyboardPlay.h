#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
}  // namespace engine

class CatGame;

// The cat with keys: while Return or Space is held the keyboard's finger lies on the cat and
// strokes to and fro at a calm pace; the arrows move the hand over the face. The game sees a
// finger, so the purr, the care and the reactions follow its own rules.
class CatKeyboardPlay : public engine::Component {
public:
    // Canvas units per second.
    static constexpr float STROKE_SPEED = 200;
    static constexpr float HAND_SPEED = 260;
    // Half the length of one stroke.
    static constexpr float STROKE_REACH = 70;
    // The hand starts on the forehead, this far above the head's middle.
    static constexpr float FOREHEAD_HEIGHT = 90;
    static constexpr const char* HINT = "Hold Space or Return to stroke the cat\nThe arrows move the hand";

    CatGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;
    // Where the hand may go: the cat.
    engine::SceneObject* reach = nullptr;

protected:
    void Update(float dt) override;

private:
    bool placed_ = false;
    engine::Vec2 hand_;
    float stroke_ = 0;
    float strokeDirection_ = 1;
};

}  // namespace wenlo
