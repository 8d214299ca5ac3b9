#pragma once

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

// A flower on the yes/no plant in the room while its last reading is still fresh.
class PlantReadingFeedbackController : public engine::Component {
public:
    // Scene data.
    engine::Image* flower = nullptr;
    // Seconds.
    float fadeTime = 1;

    bool flowerShown = false;

protected:
    void OnEnable() override;
    void Update(float dt) override;
};

}  // namespace wenlo
