#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

// Shows the companion's light palms only on skins dark enough for them to be seen (luma at
// most 0.85); checks again whenever the saved colour changes.
class SkinPalmController : public engine::Component {
public:
    // The colour last applied.
    engine::Color skinColor{-1, -1, -1, -1};

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Apply();
};

}  // namespace wenlo
