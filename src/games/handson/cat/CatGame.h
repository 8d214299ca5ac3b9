#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "audio/HeartManager.h"
#include "config/MoodLevel.h"
#include "config/MoodValue.h"
#include "games/MiniGameMenuLink.h"
#include "games/handson/cat/CatGameDefinition.h"
#include "games/handson/cat/CatReactor.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Animator;
class AudioClip;
class Collider2D;
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

class CatPartingFurController;
class HeartBeatSyncController;
class ImagePulse;
class WenloMiniGame;

// The cat's face under the player's finger. Stroking fills a hidden purr bar; past five seconds
// the cat purrs, its head follows the finger more eagerly the happier the companion is, parts of
// the face react where they are touched, and every few seconds of stroking give the care effect.
// The round ends only when the player closes it.
class CatGame : public engine::Component {
public:
    enum class State : int32_t {
        WaitToInitialize = 0,
        Initialize = 1,
        Active = 2,
        ActiveWait = 3,
        Success = 4,
        Cancel = 5,
        Wait = 6,
    };
    static const char* ToString(State state);

    using PartingFurTemplate = std::function<std::unique_ptr<engine::SceneObject>()>;

    static constexpr float FEEDBACK_BOOST = 1;
    // Timers here run on game time, so a paused application or a clock set back changes nothing.
    static constexpr double EARLIEST_TIME = -1e12;
    static constexpr float BREATH_IN_SHARE_OF_BREATHRATE = 0.5f;
    static constexpr float BREATH_OUT_SHARE_OF_BREATHRATE = 0.5f;
    static constexpr float BREATH_SCALE_FACTOR = 0.005f;

    // Scene data.
    WenloMiniGame* host = nullptr;
    CatGameDefinition definition;
    // The cat's own trigger; the toucher on it means the finger is on the cat.
    engine::Collider2D* catCollider = nullptr;
    engine::SceneObject* catToucher = nullptr;
    engine::Event<> OnCatToucherDisabled;

    State state = State::Wait;

    // Touch and purr. Seconds.
    double touchToApplyMood = 5;
    bool didTouchInPrevFrame = false;
    double touchTime = 0;
    bool isTouchingCat = false;
    float purrBar = 0;
    float minTimeToPurr = 5;
    float maxTimeToPurr = 15;
    float purrDuration = 0;
    // Game seconds; the earliest time lets the next purr start at once.
    double lastPurr = EARLIEST_TIME;
    bool isPurring = false;
    std::shared_ptr<const engine::AudioClip> purrSound;
    MoodValue purrVolume;
    // Purr bar seconds lost per second without stroking.
    MoodValue purrDecay;
    std::shared_ptr<const engine::AudioClip> furSound;
    float furVolume = 1;
    float minDistanceToFurSound = 45;
    engine::Vec2 lastFurSoundLocations;
    bool doPlayAutoFurSound = true;

    // Particles in the mood colour trail the finger.
    engine::ParticleSystem* particles = nullptr;
    float particlesPerSecond = 3;
    float secondsPerParticle = 1.0f / 3;
    double lastParticle = EARLIEST_TIME;

    // Looks.
    engine::Image* collar = nullptr;
    engine::Image* trinket = nullptr;
    std::vector<engine::Image*> eyeImages;
    int eyesIndex = 0;
    int collarIndex = 0;
    int trinketIndex = 0;

    // Parting fur.
    std::vector<PartingFurTemplate> partingFurs;
    engine::SceneObject* furParticleHolder = nullptr;
    CatPartingFurController* currentPartingFur = nullptr;
    bool isPartingFur = false;
    bool releasedPartingFur = false;

    // Blinking and reactions.
    float minBlinkTime = 15;
    float maxBlinkTime = 25;
    double nextBlinkTime = 0;
    engine::Animator* eyeLeft = nullptr;
    engine::Animator* eyeRight = nullptr;
    engine::Animator* tongue = nullptr;
    std::vector<engine::Animator*> whiskersLeft;
    std::vector<engine::Animator*> whiskersRight;
    // The two paws, left then right; their pace follows the heartbeat.
    HeartBeatSyncController* paws[2] = {nullptr, nullptr};
    engine::Animator* pawAnimators[2] = {nullptr, nullptr};
    float heartbeatAnimationMultiplier = 1.0f / 60;
    MoodValue heartbeatFactorPerMood;
    bool isKneadingDueToTouch = false;

    // Feedback.
    float currentMoodFeedback = 0;
    float catMood = 0;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    ImagePulse* moodFeedbackPulse = nullptr;
    float colorFrequencyMood = 3;
    float lastColorUpdateMood = 0;

    // Breathing with the heartbeat.
    float heartRate = 60;
    float breathRate = 4;
    float breathTime = 0;
    BreathState breathState = BreathState::None;
    float breathbasedBoost = 0;

    // Head.
    engine::SceneObject* catHead = nullptr;
    engine::SceneObject* catCollar = nullptr;
    engine::SceneObject* catWhiskersParent = nullptr;
    engine::Vec2 catHeadDefaultScale{1, 1};
    engine::Vec2 catHeadOriginPosition;
    engine::Vec2 catCollarOriginPosition;
    engine::Vec2 catWhiskersOriginPosition;
    float maxHeadFollowSpeed = 40;
    float maxXShift = 35;
    float maxYShift = 20;
    float minXInput = -290;
    float maxXInput = 290;
    float minYInput = -140;
    float maxYInput = 270;
    float maxZRotation = 15;

    // Applies the care effect without ending the round; unset, the care object's own.
    std::function<void()> applyCare;

    void OnCustomizationButton(int index);
    void OnCloseButton();
    void OnReact(CatReactor reactor, int reactorId);
    void OnReleaseReact(CatReactor reactor, int reactorId);
    // One frame's head placement for `catMood`; public for the tests.
    void PositionHead(float dt);
    void OnHeartBeat(float rate, BreathState breath);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void Initialize();
    void ApplyLooks();
    void ActiveStep(float dt);
    void AddTouchTime(float dt);
    void ApplyCare();
    void PlayPurrSound();
    void StopPurrSound();
    void Blink(bool autoOpen);
    void UpdateMood();
    void KneadFor(float seconds);
    void ResetKneadSpeed();
    void KneadDueToTouch();
    void SetPawMultiplier(float multiplier);
    void ShowOrMovePartingFur(engine::Vec2 hitPoint);
    void ForgetPartingFur(CatPartingFurController* fur);
    void Breathe(float dt);
    void StartBreathIn();
    void DoMoodFeedback();
    void DoCatFeedback(float dt);
    MoodLevel CurrentLevel() const;
    float CurrentMood() const;
    static void RectTransformMove(engine::SceneObject* part, engine::Vec2 target, float step);
    static engine::Sequence Reopen(CatGame* self);
    static engine::Sequence Knead(CatGame* self, float seconds);

    MiniGameMenuLink menuLink_;
    engine::Subscription heartBeat_;
    engine::Subscription toucherEnter_;
    engine::Subscription toucherExit_;
    engine::SequenceHandle knead_;
};

}  // namespace wenlo
