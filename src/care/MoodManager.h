#pragma once
#include <vector>

#include "config/MoodLevel.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

class Bloom;

// Drives the room's answer to the mood each frame (the companion's pose, the dust, the glow,
// the mood bar and the music mix) and announces every change of mood level.
class MoodManager : public engine::Component {
public:
    using MoodLevelChangeEvent = engine::Event<MoodLevel /*moodLevel*/, MoodLevel /*oldMoodLevel*/>;

    // Seconds.
    static constexpr float CHANGE_POSE_FADE_TIME_GRUMPY = 0.5f;
    static constexpr float CHANGE_POSE_FADE_TIME = 1.0f;

    // Scene data.
    engine::SceneObject* dust = nullptr;
    Bloom* bloom = nullptr;
    float bloomThresholdVeryGood = 0.333f;
    float bloomThresholdVeryBad = 1.5f;
    float bloomIntensityVeryGood = 0.5f;
    float bloomIntensityVeryBad = 0;
    std::vector<engine::SceneObject*> veryGoodMoodCharacterPoses;
    std::vector<engine::SceneObject*> goodMoodCharacterPoses;
    std::vector<engine::SceneObject*> neutralMoodCharacterPoses;
    std::vector<engine::SceneObject*> badMoodCharacterPoses;
    std::vector<engine::SceneObject*> veryBadMoodCharacterPoses;
    engine::SceneObject* moodBar = nullptr;
    // 0..1.
    float maxMusicVolume = 1;
    // Kept with the scene; not played.
    const engine::AudioClip* badMoodMusicSyncA = nullptr;
    const engine::AudioClip* goodMoodMusicSyncA = nullptr;

    // Raised from inside WenloState::SetMood, before its caller continues.
    MoodLevelChangeEvent OnMoodLevelChange;

    engine::SceneObject* currentPose = nullptr;
    engine::SceneObject* lastPose = nullptr;
    // Seconds left of the running pose cross-fade.
    float changePoseTimer = 0;

    // The instance in the current scene, or null.
    static MoodManager* Instance();

    // While paused the per-frame update does nothing. Starts paused.
    bool Pause() const { return pause; }
    void SetPause(bool paused) { pause = paused; }

    void OnUpdateMoodLevel(MoodLevel moodLevel, MoodLevel oldMoodLevel);
    // Keeps the pose with a chance that grows with the mood, else picks one for the level.
    void UpdatePose();
    void ChangePose(MoodLevel moodLevel);

    void UpdatePoseChange(float dt);
    // `r` is the mood as a fraction of the scale; `step` the most a value may move.
    void UpdateDust(float r, float step);
    void UpdateBloom(float r, float step);
    void UpdateMusic(MoodLevel moodLevel, float step);

    // The pose list of a level; Unset and unknown levels give the neutral list.
    const std::vector<engine::SceneObject*>& GetPoses(MoodLevel moodLevel) const;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    void UpdateMoodBar(MoodLevel moodLevel, float r, float delta);

    bool pause = true;
};

}  // namespace wenlo
