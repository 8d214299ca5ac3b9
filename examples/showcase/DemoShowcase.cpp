/*
 * Runs the showcase once its scene is built: each frame moves the ring's fill and the burst's
 * colour blend, and every second frame repaints the ripple. The control handlers play a sound,
 * change the music or write the status line. Most scene pointers are tested before use, so a part
 * left unset is skipped. The texture and material are owned here and must outlive the parts that
 * show them.
 */
#include "showcase/DemoShowcase.h"

#include <cmath>

#include "platform/Material.h"
#include "platform/Texture2D.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

using namespace engine;

namespace {
// D major pentatonic, two octaves up from D5: every bell fits with the music.
const float BELL_NOTES[] = {587.3f, 659.3f, 740.0f, 880.0f, 987.8f, 1174.7f, 1318.5f, 1480.0f};
}  // namespace

DemoShowcase::DemoShowcase()
    : rippleTexture_(std::make_unique<Texture2D>(96, 96, "Ripple")),
      burstMaterial_(std::make_unique<Material>(MaterialKind::ColorBlend, "Burst")) {
    burstMaterial_->SetColor("_BlendColor", Color::Hex(0xff9ecf));
}

DemoShowcase::~DemoShowcase() = default;

void DemoShowcase::Start() {
    // Gives the texture a picture before the first Update, which paints only on even frames.
    PaintRipple(0);
    if (music) SetMusic(true);
}

void DemoShowcase::Update(float dt) {
    time_ += dt;
    // Every other frame is smooth enough and shows the upload on version change.
    if (Time::FrameCount() % 2 == 0) PaintRipple(time_);
    if (ring) ring->fillAmount = 0.5f + 0.5f * std::sin(time_ * 0.8f);
    burstMaterial_->SetFloat("_BlendT", 0.5f + 0.5f * std::sin(time_ * 1.7f));
}

void DemoShowcase::PaintRipple(float t) {
    Texture2D& tex = *rippleTexture_;
    int w = tex.Width(), h = tex.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to measure from pixel centres. After doubling, d is 0 in the
            // middle, 1 at the middle of each side and about 1.4 in the corners.
            float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2;
            float wave = 0.5f + 0.5f * std::sin(d * 18 - t * 3);
            // Cuts out a soft disc: opaque up to d = 5/6, 0.6 at d = 0.9, and clear from 1
            // outwards.
            float edge = Clamp01((1 - d) * 6);
            Color c = Color::Lerp(Color::Hex(0x6fb7d9), Color::Hex(0xd8f3ff), wave);
            tex.SetPixel(x, y, c.WithAlpha(edge));
        }
    tex.Apply();
}

void DemoShowcase::RingBell() {
    // The 8 must match the number of notes above; the ninth bell starts again at the lowest.
    float hz = BELL_NOTES[bells_ % 8];
    ++bells_;
    if (effects) effects->PlayOneShot(SynthLibrary::Bell(hz), 0.8f);
    if (status) status->text = "Bells rung: " + std::to_string(bells_);
}

void DemoShowcase::TapMoon() {
    if (effects) effects->PlayOneShot(SynthLibrary::Get("chime"), 0.7f);
    if (burst) burst->Emit(40);
    if (moonAnimator) moonAnimator->SetTrigger("spin");
}

void DemoShowcase::SetMusic(bool on) {
    if (!music) return;
    // Music that is already playing is left to run on, not started again.
    if (on && !music->IsPlaying()) music->Play();
    if (!on) music->Stop();
}

void DemoShowcase::SetLayer(int layer) {
    if (!music || layer < 0 || layer > 3) return;
    // Read before the clip is changed, so that a new layer starts only if the music was on.
    bool playing = music->IsPlaying();
    music->SetClip(SynthLibrary::Music(static_cast<synth::MusicLayer>(layer)));
    if (playing) music->Play();
    Click();
}

void DemoShowcase::SetVolume(float volume) { AudioMixer::SetMasterVolume(volume); }

void DemoShowcase::Wish(const std::string& text) {
    if (effects) effects->PlayOneShot(SynthLibrary::Get("pop"));
    if (status && !text.empty()) status->text = "You wished: " + text;
}

void DemoShowcase::Click() {
    if (effects) effects->PlayOneShot(SynthLibrary::Get("click"), 0.6f);
}

}  // namespace wenlo
