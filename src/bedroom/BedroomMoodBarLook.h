#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

class MoodBarController;

// The mood bar's look beyond its controller: the fill's rectangle takes the height of the step's
// picture (each step is the lower part of the fill), and the face on top shows the level that
// the fill shows, so the two always agree while the fill glides.
class BedroomMoodBarLook : public engine::Component {
public:
    MoodBarController* bar = nullptr;
    engine::Image* face = nullptr;

protected:
    void LateUpdate(float dt) override;
};

}  // namespace wenlo
