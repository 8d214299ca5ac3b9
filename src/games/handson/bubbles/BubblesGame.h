#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "config/MoodValueInt.h"
#include "games/MiniGameConnections.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/particles/Particle.h"

namespace wenlo {

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

class FlockingAlgorithm;
class FlockingInfluencer;

// The bubbles' kaleidoscope: petals are emitted into the first wedge, move as a flock that
// swirls about its centres and follows the finger, and are drawn again in every wedge. A cycle
// lasts one petal lifetime; one in which the screen was touched finishes the round.
class BubblesGame : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, Active = 1, Success = 2, Cancel = 3, Wait = 4 };
    static const char* ToString(State state);

    // Scene data.
    WenloMiniGame* host = nullptr;
    // Its start lifetime is the length of a cycle. It is never drawn itself.
    engine::ParticleSystem* sourcePetal = nullptr;
    // One per wedge; their number sets the wedge angle.
    std::vector<engine::ParticleSystem*> syncPetals;
    MoodValueInt petalResolutions;
    float emitRate = 10;
    engine::Color baseColor{1, 1, 1, 0.5f};
    engine::Color drawColor{1, 1, 1, 0.5f};
    // Per channel per second.
    float deltaColor = 0.025f;
    float maxAlpha = 0.25f;
    FlockingAlgorithm* flocking_VeryGoodMood = nullptr;
    FlockingAlgorithm* flocking_GoodMood = nullptr;
    FlockingAlgorithm* flocking_NeutralMood = nullptr;
    FlockingAlgorithm* flocking_BadMood = nullptr;
    FlockingAlgorithm* flocking_VeryBadMood = nullptr;
    FlockingInfluencer* attractor = nullptr;
    float attractorGravityMultiplier = 10;
    std::shared_ptr<const engine::AudioClip> startClip;
    float startVolume = 1;
    // Share of a petal's speed lost per second, so the swirl stays a drift.
    float velocityDamping = 0;

    State state = State::Wait;
    std::vector<engine::Particle> sourceParticles;
    std::vector<engine::Color> sourceParticleColors;
    std::vector<int> sourceParticleRotationSteps;
    std::vector<std::vector<engine::Particle>> syncParticles;
    int customizationIndex = 0;
    float timeLeft = 0;
    int currentResolution = 0;
    bool touched = false;
    bool needsSound = false;

    void OnCloseButton();
    void OnCustomizationButton(int index);
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    // The flock of the current mood level; the very bad one while the level is unset.
    FlockingAlgorithm* ChooseFlockingAlgorithm() const;

    // The flock and petal count of the running cycle, kept for the whole of it.
    FlockingAlgorithm* CycleFlock() const { return cycleFlock_; }
    int CycleResolution() const { return cycleResolution_; }
    float CycleLength() const;
    // Seconds a petal lives past its cycle's end, so none dies before the cycle is cleared.
    static constexpr float LIFETIME_SLACK = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void StartInitialize();
    void StartActive();
    void UpdateActive(float dt);
    void EmitParticles(float dt);
    void TeleportSourceParticles();
    void TeleportAttractor();
    void UpdateFlocking(FlockingAlgorithm& flock, float dt);
    void MirrorParticles();
    void ClearEmitters();
    void SetPaused(bool paused);
    float WedgeAngle() const;

    FlockingAlgorithm* cycleFlock_ = nullptr;
    int cycleResolution_ = 0;
    int capacity_ = 0;
    bool paused_ = false;
    MiniGameConnections connections_;
};

}  // namespace wenlo
