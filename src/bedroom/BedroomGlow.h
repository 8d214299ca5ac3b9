#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

// Shows the room's bloom as a soft glow picture: the brighter the mood manager's bloom, the
// more the glow shows. The renderer draws no bloom of its own, so this is the room's glow.
class BedroomGlow : public engine::Component {
public:
    // The glow; the image on this object when not set.
    engine::Image* image = nullptr;
    // The glow's alpha at the bloom of a very good mood.
    float maxAlpha = 1;

protected:
    void Awake() override;
    void LateUpdate(float dt) override;
};

}  // namespace wenlo
