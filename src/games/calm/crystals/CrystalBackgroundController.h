#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The glow behind the crystals: it brightens in a crystal's colour while the crystal sings and
// settles back to a faint white after.
class CrystalBackgroundController : public engine::Component {
public:
    enum class State : int32_t { Idle = 0, Glow = 1 };

    // Seconds.
    static constexpr float FADE_OUT_TIME = 0.5f;

    // Scene data: the images tinted by the glow. The canvas group is on the same object.
    std::vector<engine::Image*> glowImages;
    State state = State::Idle;
    float baseAlpha = 0.1f;
    float glowAlpha = 0.67f;
    float glowTimer = 0;

    void StartGlow(float glowTime, engine::Color glowColor, float glowAlpha, float baseAlpha);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    void FadeTo(float alpha, float alphaTime, engine::Color color, float colorTime);

    engine::CanvasGroup* group_ = nullptr;
    float alphaFrom_ = 0, alphaTo_ = 0, alphaTime_ = 0, alphaTimer_ = 0;
    std::vector<engine::Color> colorFrom_;
    engine::Color colorTo_ = engine::Color::White();
    float colorTime_ = 0, colorTimer_ = 0;
};

}  // namespace wenlo
