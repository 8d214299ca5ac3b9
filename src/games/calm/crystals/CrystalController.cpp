/*
 * Plays one crystal's sound and times its glow: Play or StartGlow sets playTimer and a state, and
 * Update counts down, then fades the glow out and returns to Idle. Taps go to CrystalGame, which
 * judges them and calls back with StartPlaySuccess or StartPlayFail. The returned length lets the
 * game time its own steps by the same sound.
 */
#include "games/calm/crystals/CrystalController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "games/calm/crystals/CrystalGame.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"

namespace wenlo {

void CrystalController::OnEnable() {
    if (background) background->color.a = 0.1f;
    appearTimer_ = 0;
    if (glow) glow->color.a = 0;
    glowFadeTimer_ = glowFadeTime_ = 0;
    state = State::Idle;
}

void CrystalController::OnPointerClick(engine::PointerEventData&) {
    if (game) game->PlayCrystal(Owner());
}

float CrystalController::StartPlaySuccess(float pitch) {
    // A clip made at pitch 1.5 and asked for 1.5 plays at 1, unshifted. A successClipPitch of 0 or
    // less skips the division.
    return Play(successClip, successVolume, successClipPitch > 0 ? pitch / successClipPitch : pitch, glowColor,
                State::PlaySuccess);
}

float CrystalController::StartPlayFail(float pitch, engine::Color failColor) {
    return Play(failClip, failVolume, pitch, failColor, State::PlayFail);
}

float CrystalController::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch,
                              engine::Color color, State next) {
    const float length = clip ? clip->Length() : 0;
    if (clip)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsA(clip, volume, pitch);
    // Restarts from a dim 0.1, so two hits in a row on one crystal show as two flashes.
    FadeGlow({color.r, color.g, color.b, 0.1f}, 1, FADE_IN_TIME);
    // Without a clip the length is 0 and the next Update ends the state.
    playTimer = length;
    state = next;
    return length;
}

void CrystalController::StartGlow(float glowTime) {
    FadeGlow({glowColor.r, glowColor.g, glowColor.b, 0.1f}, 1, glowTime * 0.5f);
    playTimer = glowTime;
    state = State::Glow;
}

void CrystalController::FadeGlow(engine::Color from, float toAlpha, float duration) {
    if (glow) glow->color = from;
    glowFrom_ = from;
    glowToAlpha_ = toAlpha;
    glowFadeTime_ = duration;
    glowFadeTimer_ = 0;
}

void CrystalController::Update(float dt) {
    if (background && appearTimer_ < FADE_IN_TIME) {
        appearTimer_ += dt;
        background->color.a = 0.1f + 0.9f * std::min(1.0f, appearTimer_ / FADE_IN_TIME);
    }
    if (glow && glowFadeTimer_ < glowFadeTime_) {
        glowFadeTimer_ += dt;
        const float t = std::min(1.0f, glowFadeTimer_ / glowFadeTime_);
        glow->color.a = glowFrom_.a + (glowToAlpha_ - glowFrom_.a) * t;
    }
    if (state == State::Idle) return;
    playTimer -= dt;
    if (playTimer <= 0) {
        // Starts from the alpha reached so far and goes on running after the state is Idle.
        if (glow) FadeGlow(glow->color, 0, FADE_IN_TIME);
        state = State::Idle;
    }
}

}  // namespace wenlo
