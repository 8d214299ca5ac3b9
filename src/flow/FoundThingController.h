#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

struct MoodText;

// The popup that shows what the companion found for the altar, until the player taps it away.
class FoundThingController : public engine::Component {
public:
    enum class State { Active = 0, Success = 1, Wait = 2 };

    // Seconds.
    static constexpr float FADE_IN_TIME = 0.33f;
    static constexpr float TIME_MIN = 0.3f;
    static constexpr float SUCCESS_TIME = 0.33f;

    engine::Image* backgroundImage = nullptr;
    engine::Image* foundThingBox = nullptr;
    engine::Image* foundThingImage = nullptr;
    engine::Text* foundThingText = nullptr;
    State state = State::Wait;
    float timer = 0;
    float successTimer = 0;

    // One of the thing's found lines for the current mood, and its picture.
    void SetFoundThing(const MoodText& foundMoodText, const engine::Sprite& image);
    // The popup's tap.
    void TryCloseFoundThing();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void CrossFadeAll(float alpha, float duration);
};

}  // namespace wenlo
