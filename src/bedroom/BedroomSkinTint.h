#pragma once
#include <vector>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Image;
}

// Paints the companion's saved skin colour on its body pictures, at start and whenever the
// colour changes, so a new skin chosen in the menu shows at once.
class BedroomSkinTint : public engine::Component {
public:
    std::vector<engine::Image*> bodies;

protected:
    void Start() override;
    void LateUpdate(float dt) override;

private:
    void Paint();
};

}  // namespace wenlo
