#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

// Paints its image in the saved skin colour, at start and every frame, so a colour chosen on
// the skin page shows at once wherever the companion is drawn.
class SkinColourController : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    void Paint();
    engine::Image* image_ = nullptr;
};

}  // namespace wenlo
