#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "readings/moon/LoopTimer.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
}  // namespace engine

// The moon in the night sky: its disc, the phase picture over it, and the glow that breathes
// around it and fades as the moon comes close.
class MoonController : public engine::Component {
public:
    static constexpr float GLOW_FADE_OUT_POINT = 0.6f;
    static constexpr float GLOW_FADE_OUT_POINT_RECIPROCAL = 1.66667f;
    // Seconds.
    static constexpr float ZOOM_TIME = 4.5f;
    static constexpr float ZOOM_TIME_RECIPROCAL = 0.22222f;
    // The disc's scale before the zoom, as a share of its full scale.
    static constexpr float FAR_SCALE = 0.35f;

    // Scene data. The disc's click is the game's tap on the moon.
    engine::Button* moon = nullptr;
    engine::Image* overlay = nullptr;
    engine::Image* glow = nullptr;
    engine::Image* bloom = nullptr;

    std::string phaseDefinitionID;
    std::string imageDefinitionID;
    // x is negative when the picture is mirrored.
    engine::Vec3 fullScale{1, 1, 1};
    // Seconds into the zoom.
    float moonTimer = 0;
    LoopTimer glowRotationTimer{0, 0};
    LoopTimer glowSizeTimer{0, 0};
    LoopTimer glowAlphaTimer{0, 0};

    // Disc and overlay at `factor` times the full scale.
    void SetMoonScale(float factor);
    // Whether the disc takes taps at all, and whether a tap clicks.
    void SetMoonInput(bool takesInput, bool clickable);
    // `moonProgress` 0 far away .. 1 fully zoomed; steps the glow's timers by `dt`.
    void UpdateGlow(float moonProgress, float dt);

private:
    float discScale_ = FAR_SCALE;
};

}  // namespace wenlo
