#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Graphic;
}

// Lets a decoration appear and fade exactly as another graphic does: a tap icon beside a pulsing
// hint, a title on a popup whose box cross-fades. The target's cross-fade alpha follows the
// source's drawn alpha after every frame; a source text without text counts as hidden.
class FollowAlpha : public engine::Component {
public:
    engine::Graphic* source = nullptr;
    engine::Graphic* target = nullptr;

protected:
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    void Follow();
};

}  // namespace wenlo
