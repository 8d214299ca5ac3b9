#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Animator;
class AudioSource;
class Image;
class Material;
class ParticleSystem;
class Text;
class Texture2D;
}  // namespace engine

// The moving parts of the engine's showcase scene: a picture painted in code every frame, a
// fill that goes round, a colour that drifts, the sounds behind each control.
class DemoShowcase : public engine::Component {
public:
    DemoShowcase();
    ~DemoShowcase() override;

    // Set by the builder; the scene owns them.
    engine::Image* ripple = nullptr;
    engine::Image* ring = nullptr;
    engine::Text* status = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::Animator* moonAnimator = nullptr;

    // Painted here, shown by `ripple`.
    engine::Texture2D& RippleTexture() { return *rippleTexture_; }
    engine::Material& BurstMaterial() { return *burstMaterial_; }

    void RingBell();
    void TapMoon();
    void SetMusic(bool on);
    void SetLayer(int layer);
    void SetVolume(float volume);
    void Wish(const std::string& text);
    void Click();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void PaintRipple(float time);

    std::unique_ptr<engine::Texture2D> rippleTexture_;
    std::unique_ptr<engine::Material> burstMaterial_;
    float time_ = 0;
    int bells_ = 0;
};

}  // namespace wenlo
