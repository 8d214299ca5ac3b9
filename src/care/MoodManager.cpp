/*
 * Carries the saved mood into the room's pose, dust, glow, mood bar and music. Start sets the room
 * to that mood while still paused; once unpaused, each Update reads the level and ratio afresh and
 * moves the values by steps scaled from the frame time. Pose changes run beside this: UpdatePose
 * or ChangePose starts a cross-fade, and changePoseTimer blocks another until Update has run it
 * down. Level changes come in through OnUpdateMoodLevel and go out as OnMoodLevelChange.
 */
#include "care/MoodManager.h"

#include "audio/AudioManager.h"
#include "care/Bloom.h"
#include "care/CareFlow.h"
#include "care/CareRules.h"
#include "care/MoodBarController.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// The pose images start from and fade to this alpha, never quite invisible.
constexpr float POSE_FADED_ALPHA = 0.1f;

float MoodRatio() { return GameState::Instance().state.GetMood() / DefinitionManager::MAX_MOOD; }

// Without a CareFlow the state counts as Room, so dust and glow still follow the mood.
GameFlowState FlowState() {
    CareFlow* flow = CareFlow::Instance();
    return flow ? flow->FlowState() : GameFlowState::Room;
}

void FadePoseImages(engine::SceneObject* pose, float from, float to, float duration) {
    for (engine::Image* image : pose->GetComponentsInChildren<engine::Image>(true)) {
        // A negative `from` skips the reset, and the fade carries on from the image's present
        // alpha.
        if (from >= 0) image->SetCrossFadeAlpha(from);
        image->CrossFadeAlpha(to, duration);
    }
}

}  // namespace

MoodManager* MoodManager::Instance() { return engine::FindSceneInstance<MoodManager>(); }

void MoodManager::Awake() { CareRules::Install(); }

void MoodManager::Start() {
    currentPose = nullptr;
    pause = true;
    MoodLevel level = GameState::Instance().state.CalculateCurrentMoodLevel();
    // Picking a pose starts changePoseTimer, which only runs down in Update, so further pose
    // requests are ignored until the pause ends.
    ChangePose(level);
    // The room's air, the bar and its face show the saved mood from the first frame, even while
    // the welcome holds the rest back: nothing glides under the first bubble, and a happy full
    // bar over a crying companion would be a lie.
    float r = MoodRatio();
    UpdateDust(r, 100);
    UpdateBloom(r, 100);
    UpdateMoodBar(level, r, 100);
    // The music starts with the very good mix whatever the saved mood; after the pause, Update
    // slides it to the real level.
    UpdateMusic(MoodLevel::VeryGoodMood, 100);
}

void MoodManager::Update(float dt) {
    if (pause) return;
    UpdatePoseChange(dt);
    MoodLevel level = GameState::Instance().state.CalculateCurrentMoodLevel();
    float r = MoodRatio();
    // The step sets each part's pace. The bar may move 15 fill steps a second, so the 21 steps
    // from empty to full take about 1.4 seconds. Glow values move by at most a third per second,
    // and a music layer needs 30 seconds to move by 1, or 60 for rising thunder.
    UpdateDust(r, dt);
    UpdateBloom(r, dt / 3);
    UpdateMoodBar(level, r, dt * 15);
    UpdateMusic(level, dt / 30);
}

void MoodManager::OnUpdateMoodLevel(MoodLevel moodLevel, MoodLevel oldMoodLevel) {
    if (moodLevel != oldMoodLevel) OnMoodLevelChange.Raise(moodLevel, oldMoodLevel);
}

const std::vector<engine::SceneObject*>& MoodManager::GetPoses(MoodLevel moodLevel) const {
    switch (NormalizedMoodLevel(moodLevel)) {
        case MoodLevel::VeryGoodMood: return veryGoodMoodCharacterPoses;
        case MoodLevel::GoodMood: return goodMoodCharacterPoses;
        case MoodLevel::BadMood: return badMoodCharacterPoses;
        case MoodLevel::VeryBadMood: return veryBadMoodCharacterPoses;
        default: return neutralMoodCharacterPoses;
    }
}

void MoodManager::UpdatePose() {
    float r = MoodRatio();
    engine::Random* random = engine::Services::Current().random;
    float draw = random ? random->Value() : 0.0f;
    // At r = 0.5 the limit is 0.75: a draw of 0.8 keeps the pose, 0.7 goes on to ChangePose. At r
    // = 1 any draw above 0 keeps it. Without a random source the draw is 0, which asks for a
    // change.
    if (draw > 1 - r * r) return;
    ChangePose(GameState::Instance().state.CalculateCurrentMoodLevel());
}

void MoodManager::ChangePose(MoodLevel moodLevel) {
    // A request during a running fade is dropped, not queued. Replacing lastPose mid-fade would
    // leave the older pose active, as UpdatePoseChange switches off only the latest one.
    if (changePoseTimer > 0) return;
    const auto& poses = GetPoses(moodLevel);
    lastPose = currentPose;
    // An empty list leaves the companion without a pose rather than reading past the list.
    currentPose = nullptr;
    if (!poses.empty()) {
        engine::Random* random = engine::Services::Current().random;
        int index = random ? random->Range(0, static_cast<int>(poses.size())) : 0;
        currentPose = poses[static_cast<size_t>(index)];
    }
    // Drawing the same pose again must not start a fade, or it would fade out and in at once.
    if (currentPose == lastPose) return;
    // The fade lasts 0.5 seconds at mood 0 and 1 second at mood 100.
    changePoseTimer = CHANGE_POSE_FADE_TIME_GRUMPY + GameState::Instance().state.GetMood() / 100 *
                                                         (CHANGE_POSE_FADE_TIME - CHANGE_POSE_FADE_TIME_GRUMPY);
    if (lastPose) FadePoseImages(lastPose, -1, POSE_FADED_ALPHA, changePoseTimer);
    if (currentPose) {
        // Poses are built inactive, so the new one is switched on before its images fade in.
        currentPose->SetActive(true);
        FadePoseImages(currentPose, POSE_FADED_ALPHA, 1, changePoseTimer);
    }
}

void MoodManager::UpdatePoseChange(float dt) {
    if (changePoseTimer <= 0) return;
    changePoseTimer -= dt;
    // The old pose stays active until the timer runs out, so its fade can be seen. This also
    // clears away the last pose when the new list was empty and currentPose is null.
    if (changePoseTimer <= 0 && lastPose && lastPose != currentPose) lastPose->SetActive(false);
}

void MoodManager::UpdateDust(float r, float step) {
    // During an interaction the dust keeps the alpha it had.
    if (FlowState() == GameFlowState::Interaction) return;
    engine::ParticleSystem* particles = dust ? dust->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    float target = WenloUtil::AsinFeedbackCurve(r * 100);
    // The current alpha is read from the colour range's lower end, and both ends are then set
    // alike, so the range adds no variation in alpha.
    float alpha = WenloUtil::CalculateParameter(target, particles->startColor.min.a, step, step);
    particles->startColor.min.a = alpha;
    particles->startColor.max.a = alpha;
}

void MoodManager::UpdateBloom(float r, float step) {
    if (!bloom) return;
    // Outside the room the glow heads for the very bad values whatever the mood. In the room it
    // blends: with the default settings, r = 0.5 gives a threshold of about 0.92 and an intensity
    // of 0.25.
    float thresholdTarget = bloomThresholdVeryBad;
    float intensityTarget = bloomIntensityVeryBad;
    if (FlowState() == GameFlowState::Room) {
        thresholdTarget = bloomThresholdVeryGood + (1 - r) * (bloomThresholdVeryBad - bloomThresholdVeryGood);
        intensityTarget = bloomIntensityVeryGood + (1 - r) * (bloomIntensityVeryBad - bloomIntensityVeryGood);
    }
    bloom->threshold = WenloUtil::CalculateParameter(thresholdTarget, bloom->threshold, step, step);
    bloom->intensity = WenloUtil::CalculateParameter(intensityTarget, bloom->intensity, step, step);
}

void MoodManager::UpdateMusic(MoodLevel moodLevel, float step) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    float v = maxMusicVolume;
    audio->SetMusicMainVolume(v);
    float thunder = 0, waves = 0, chimes = 0;
    switch (moodLevel) {
        case MoodLevel::VeryGoodMood: waves = v * 4 / 3; chimes = v; break;
        case MoodLevel::GoodMood: waves = v * 2 / 3; chimes = v * 0.75f; break;
        case MoodLevel::NeutralMood: chimes = v * 0.5f; break;
        case MoodLevel::BadMood: thunder = v * 0.25f; chimes = v * 0.25f; break;
        case MoodLevel::VeryBadMood: thunder = v * 0.5f; break;
        // An unset level leaves the three layers where they are; only the main volume has been
        // set.
        default: return;
    }
    // Thunder gathers slowly and clears quickly.
    audio->SetMusicSyncThunderVolume(
        WenloUtil::CalculateParameter(thunder, audio->GetMusicSyncThunderVolume(), step / 2, step));
    audio->SetMusicSyncWavesVolume(WenloUtil::CalculateParameter(waves, audio->GetMusicSyncWavesVolume(), step, step));
    audio->SetMusicSyncChimesVolume(
        WenloUtil::CalculateParameter(chimes, audio->GetMusicSyncChimesVolume(), step, step));
}

void MoodManager::UpdateMoodBar(MoodLevel moodLevel, float r, float delta) {
    // The search includes inactive children, so a hidden bar keeps up with the mood.
    MoodBarController* bar = moodBar ? moodBar->GetComponentInChildren<MoodBarController>(true) : nullptr;
    if (bar) bar->UpdateMoodBar(moodLevel, r, delta);
}

}  // namespace wenlo
