#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

// The veil over the room: its alpha follows the mood, even while the mood manager is paused.
class MoodOverlayController : public engine::Component {
public:
    float multiplier = 1;
    // The veil; the image on this object when not set.
    engine::Image* image = nullptr;

    void UpdateMoodOverlay(float ratio, float delta);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
};

}  // namespace wenlo
