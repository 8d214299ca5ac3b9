#pragma once
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class CrystalGame;

// One singing crystal: it sounds a note or the failure tone and glows while it rings. A tap on
// it is the game's tap on this crystal.
class CrystalController : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class State : int32_t { Idle = 0, PlaySuccess = 1, PlayFail = 2, Glow = 3 };

    // Seconds.
    static constexpr float FADE_IN_TIME = 0.5f;

    // Scene data.
    CrystalGame* game = nullptr;
    engine::Image* background = nullptr;
    engine::Image* glow = nullptr;
    engine::Color glowColor = engine::Color::White();
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 1;
    // The pitch the success clip was made at: a clip synthesized at the crystal's own note
    // plays at the asked pitch divided by this.
    float successClipPitch = 1;
    std::shared_ptr<const engine::AudioClip> failClip;
    float failVolume = 1;

    State state = State::Idle;
    float playTimer = 0;

    // Each returns the length in seconds of the sound it plays.
    float StartPlaySuccess(float pitch);
    float StartPlayFail(float pitch, engine::Color failColor);
    void StartGlow(float glowTime);
    engine::Color GetGlowColor() const { return glowColor; }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    float Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch, engine::Color color,
               State next);
    void FadeGlow(engine::Color from, float toAlpha, float duration);

    // The glow's running fade.
    engine::Color glowFrom_;
    float glowToAlpha_ = 0;
    float glowFadeTime_ = 0;
    float glowFadeTimer_ = 0;
    // The crystal's own fade-in when it appears.
    float appearTimer_ = 0;
};

}  // namespace wenlo
