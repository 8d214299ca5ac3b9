#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "config/MelodyDefinition.h"
#include "config/MoodLevel.h"
#include "games/calm/crystals/CrystalsGameDefinition.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class AudioClip;
class CanvasGroup;
class ParticleSystem;
class SceneObject;
}  // namespace engine

class CrystalBackgroundController;
class CrystalController;

// Listen and repeat on seven singing crystals: a random melody plays, lighting each crystal as
// it sounds, and the player taps it back. A slip or eight quiet seconds play the melody again;
// the whole melody repeated makes every crystal glow with a final chord, gives the care effect
// and starts a new round with a new melody.
class CrystalGame : public engine::Component {
public:
    enum class State : int32_t {
        Initialize = 0,
        WaitToStart = 1,
        PlayMelody = 2,
        Active = 3,
        FailureGlow = 4,
        SuccessGlow = 5,
        Success = 6,
        Cancel = 7,
        Wait = 8
    };
    enum class PlayMelodyState : int32_t { Initialize = 0, PlayNote = 1, PlaySilence = 2 };
    enum class SuccessGlowState : int32_t { Initialize = 0, FinishNote = 1, PreGlowSilence = 2, Glow = 3, PostGlowSilence = 4 };
    static const char* ToString(State state);

    static constexpr int CRYSTAL_COUNT = 7;
    // Seconds.
    static constexpr float WAIT_TO_START_TIME = 2;

    // Scene data.
    WenloMiniGame* host = nullptr;
    CrystalsGameDefinition definition;
    engine::CanvasGroup* moodFeedback = nullptr;
    engine::CanvasGroup* boostMoodFeedback = nullptr;
    CrystalBackgroundController* background = nullptr;
    engine::ParticleSystem* particles = nullptr;
    // Index 0 ... 6.
    std::vector<engine::SceneObject*> crystals;
    int maxMelodyNotes = 10;
    std::shared_ptr<const engine::AudioClip> finalSuccessClip;
    float finalSuccessVolume = 1;
    float idleBeforeRepeat = 8;

    State state = State::Wait;
    PlayMelodyState playMelodyState = PlayMelodyState::Initialize;
    SuccessGlowState successGlowState = SuccessGlowState::Initialize;
    Melody activeMelody;
    int activeNoteIndex = -1;
    float waitToStartTimer = 0;
    float melodyTimer = 0;
    float failureGlowTimer = 0;
    float successGlowTimer = 0;
    int customizationIndex = 0;
    // Game seconds of the last tap or of the melody's end.
    double becameActiveAt = 0;

    // Melody length by the number of recent uses: 2 notes at first, growing to `maxNotes`.
    static int CalculateMelodyLength(int level, int maxNotes = 10);
    // The crystal of a melody note: note k on crystal (k - 1) mod 7, never negative.
    static int CrystalOfNote(int note);
    // Particles per second for a mood level, uniform in its range.
    static float ChooseParticlesRate(MoodLevel level);

    // A tap on a crystal (any of `crystals`).
    void PlayCrystal(engine::SceneObject* crystal);
    // Plays the melody again at once; a fresh one when there is none yet.
    void StartPlayMelody();
    void OnCloseButton();
    void OnCustomizationButton(int index);
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    const std::vector<engine::SceneObject*>& GetCrystals() const { return crystals; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void Step(float dt);
    void UpdateInitialize();
    void UpdatePlayMelody(float dt);
    void UpdateSuccessGlow(float dt);
    void StartMelody();
    void PlayNote();
    void StartActive();
    void StartWaitToStart(float wait);
    void ApplyPack();
    // The crystals to tap, for whoever reads the log.
    void LogMelody() const;
    int RecentUses() const;
    CrystalController* Controller(int index) const;
    float NotePitch(int noteIndex) const;

    engine::Subscription closeSubscription_;
    engine::Subscription customizationSubscription_;
    engine::Subscription tutorialSubscription_;
};

}  // namespace wenlo
