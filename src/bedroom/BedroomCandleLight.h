#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The room's candle burns once the player has lit it in its game today; before that, and from the
// next morning on, it stands cold. Read from the candle's saved entries, so a restart on the same
// day finds it as it was. The drawing, its highlight and the warm glow on the wall follow.
class BedroomCandleLight : public engine::Component {
public:
    // Scene data.
    engine::Image* shape = nullptr;
    engine::Image* highlight = nullptr;
    // The glow on the wall; off while the candle is cold or not in the room.
    engine::SceneObject* glow = nullptr;

    // Whether a candle lit at `litUtc` (saved time stamp, 0 for never) still burns at `nowUtc`:
    // both fall on the same local day.
    static bool BurnsAt(int64_t litUtc, int64_t nowUtc);
    bool Lit() const { return lit_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    // How often the day is looked at again, so the candle goes out soon after midnight.
    static constexpr float RECHECK_SECONDS = 5;

    void Refresh();
    void Show(bool lit);

    engine::Sprite litShape_, coldShape_, litHighlight_, coldHighlight_;
    bool lit_ = false;
    bool shown_ = false;
    size_t seenEntries_ = 0;
    float sinceCheck_ = 0;
};

}  // namespace wenlo
