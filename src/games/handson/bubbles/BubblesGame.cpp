/*
 * Simulates one wedge of petals and draws it again, rotated, in every wedge. StartActive begins a
 * cycle by fixing its flock and petal count; each active frame then emits the petals due, reads
 * the finger, folds strays back into the first wedge, applies the flock's forces and mirrors the
 * result. Index i means the same petal in sourceParticles, the colour and rotation lists, the
 * flock's individuals and each wedge's copies, so these must grow together. timeLeft drives
 * emission, fading and the cycle's end, where a touched cycle finishes the round and an untouched
 * one starts over.
 */
#include "games/handson/bubbles/BubblesGame.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "games/handson/bubbles/FlockingInfluencer.h"
#include "games/handson/bubbles/Kaleidoscope.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/particles/ParticleSystem.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

constexpr float RAD2DEG = 57.2957795f;

BubblesGameDefinition* Definition() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.bubblesGameDefinition : nullptr;
}

void AllowScreenSleep(bool allowed) {
    if (engine::App* app = engine::Services::Current().app) app->SetScreenSleep(allowed);
}

}  // namespace

const char* BubblesGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::Active: return "Active";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Unknown";
}

void BubblesGame::Awake() {
    // Every list gets room for the most petals any level asks for, so cycles never allocate.
    capacity_ = std::max({petalResolutions.veryGoodMoodValue, petalResolutions.goodMoodValue,
                          petalResolutions.neutralMoodValue, petalResolutions.badMoodValue,
                          petalResolutions.veryBadMoodValue, 0});
    // The 0 in the maximum above keeps capacity_ from being negative, which this cast would turn
    // into a huge size.
    const size_t n = static_cast<size_t>(capacity_);
    sourceParticles.reserve(n);
    sourceParticleColors.reserve(n);
    sourceParticleRotationSteps.reserve(n);
    // One list per wedge, sized only here. Later loops index it by syncPetals, so the wedges must
    // be in place before this runs and must not grow afterwards.
    syncParticles.resize(syncPetals.size());
    for (auto& wedge : syncParticles) wedge.reserve(n);
    for (FlockingAlgorithm* flock : {flocking_VeryGoodMood, flocking_GoodMood, flocking_NeutralMood, flocking_BadMood,
                                     flocking_VeryBadMood})
        if (flock) flock->Reserve(n);
}

void BubblesGame::OnEnable() {
    AllowScreenSleep(false);
    connections_.Connect(host, "Bubbles", [this] { OnCloseButton(); }, [this](int i) { OnCustomizationButton(i); });
    state = State::Initialize;
    // Initialization runs straight through to Active, so the first petals' cycle is set up before
    // the next Update.
    StartInitialize();
}

void BubblesGame::Start() {
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
}

void BubblesGame::OnDisable() {
    AllowScreenSleep(true);
    connections_.Disconnect();
    ClearEmitters();
}

// Only an active round can be closed, so a second press, or one after success, does nothing. The
// host's flags are set before CancelMiniGame so they already hold when it runs.
void BubblesGame::OnCloseButton() {
    if (state != State::Active || !host) return;
    state = State::Cancel;
    host->_shouldRestart = false;
    host->_shouldExit = true;
    host->CancelMiniGame();
}

void BubblesGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::BubblesShape, "Bubbles");
}

WenloMiniGame::CustomizationSettings BubblesGame::GetCustomizationSettings() const {
    const BubblesGameDefinition* definition = Definition();
    if (!definition) return {{"bubblesShape", std::string()}};
    return MiniGameCustomization::GetReport("bubblesShape", definition->customization, customizationIndex);
}

// The default case takes the very bad mood together with any value not listed.
FlockingAlgorithm* BubblesGame::ChooseFlockingAlgorithm() const {
    switch (GameState::Instance().state.CalculateCurrentMoodLevel()) {
        case MoodLevel::VeryGoodMood: return flocking_VeryGoodMood;
        case MoodLevel::GoodMood: return flocking_GoodMood;
        case MoodLevel::NeutralMood: return flocking_NeutralMood;
        case MoodLevel::BadMood: return flocking_BadMood;
        default: return flocking_VeryBadMood;
    }
}

float BubblesGame::CycleLength() const { return sourcePetal ? sourcePetal->startLifetime.max : 0; }

float BubblesGame::WedgeAngle() const { return Kaleidoscope::WedgeAngle(static_cast<int>(syncPetals.size())); }

void BubblesGame::Update(float dt) {
    // Returning here skips the countdown in UpdateActive, so a paused cycle resumes with the time
    // it had left.
    if (host && host->_pauseMiniGame && state != State::Initialize) {
        SetPaused(true);
        return;
    }
    SetPaused(false);
    switch (state) {
        case State::Initialize: StartInitialize(); break;
        case State::Active: UpdateActive(dt); break;
        default: break;
    }
}

void BubblesGame::SetPaused(bool paused) {
    // Update calls this every frame; the check lets Pause and Play through only when the state
    // changes.
    if (paused == paused_) return;
    paused_ = paused;
    for (engine::ParticleSystem* ps : syncPetals) paused ? ps->Pause() : ps->Play();
    if (sourcePetal) paused ? sourcePetal->Pause() : sourcePetal->Play();
}

void BubblesGame::ClearEmitters() {
    if (sourcePetal) sourcePetal->Clear();
    for (engine::ParticleSystem* ps : syncPetals) ps->Clear();
}

void BubblesGame::StartInitialize() {
    BubblesGameDefinition* definition = Definition();
    if (definition && !definition->customization.empty()) {
        customizationIndex = MiniGameCustomization::GetCustomizationIndex(
            host ? host->definitionID : std::string(), CustomizationItemType::BubblesShape, definition->customization);
        auto& look = definition->customization[static_cast<size_t>(customizationIndex)];
        // The modulo deals a look's materials and sprites out in turn: with two sprites, wedges 0,
        // 2 and 4 take the first and 1, 3 and 5 the second.
        for (size_t k = 0; k < syncPetals.size(); ++k) {
            if (!look.materials.empty())
                syncPetals[k]->material = &look.materials[k % look.materials.size()];
            if (!look.sprites.empty()) syncPetals[k]->sprite = look.sprites[k % look.sprites.size()];
        }
    }
    if (attractor) attractor->Owner()->Transform().anchoredPosition = {0, 0};
    touched = false;
    StartActive();
}

// Resets the shared petal state for a new cycle. touched is not reset here, because a cycle
// restarts only when it is still false.
void BubblesGame::StartActive() {
    currentResolution = 0;
    timeLeft = CycleLength();
    // Kept for the whole cycle: a mood change meanwhile waits for the next one.
    cycleFlock_ = ChooseFlockingAlgorithm();
    cycleResolution_ = std::clamp(petalResolutions.GetValue(GameState::Instance().state.CalculateCurrentMoodLevel()), 0,
                                  capacity_);
    sourceParticleColors.assign(static_cast<size_t>(cycleResolution_), baseColor.WithAlpha(0));
    sourceParticleRotationSteps.assign(static_cast<size_t>(cycleResolution_), 0);
    // The limits are set before any emission, so source and wedges have room for the same number
    // of petals.
    if (sourcePetal) sourcePetal->maxParticles = cycleResolution_;
    for (engine::ParticleSystem* ps : syncPetals) ps->maxParticles = cycleResolution_;
    // The flock starts afresh along with the emitters; EmitParticles then adds one individual per
    // new petal, which keeps their indices equal.
    if (cycleFlock_) cycleFlock_->Initialize();
    ClearEmitters();
    // No time has passed yet, so this emits nothing and only reads the cleared systems back into
    // the lists.
    EmitParticles(0);
    TeleportSourceParticles();
    if (sourcePetal) sourcePetal->SetParticles(sourceParticles.data(), currentResolution);
    MirrorParticles();
    // The start sound waits for the first active update, and plays again for each new cycle.
    needsSound = true;
    state = State::Active;
}

void BubblesGame::UpdateActive(float dt) {
    timeLeft -= dt;
    EmitParticles(dt);
    if (needsSound) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsA(startClip, startVolume, 1);
        needsSound = false;
    }
    FlockingAlgorithm* flock = cycleFlock_;
    // Cleared every frame so that the gravity multiplier applied below does not compound from one
    // frame to the next.
    if (flock) flock->modifiers.Clear();
    if (attractor) {
        if (WenloUtil::IsTouching(false)) {
            touched = true;
            engine::RectTransform& t = attractor->Owner()->Transform();
            t.SetWorldPosition(WenloUtil::CalcTouchPositionForObject(attractor->Owner()));
            attractor->SetFlockingVelocity(WenloUtil::CalcTouchVelocity());
            // The force is the fourth power of the finger's distance from the world origin: at
            // distance 2, d2 is 4 and the force 16; at 0.5 it is only 0.0625. A finger at the
            // centre therefore hardly pulls.
            const float d2 = t.WorldPosition().SqrLength();
            attractor->force = d2 * d2;
            if (flock) flock->modifiers.gravityForce *= attractorGravityMultiplier;
        } else {
            attractor->force = 0;
        }
    }
    // Petals and finger are both folded before the flock is updated, so a touch in any wedge acts
    // on the petals simulated in the first one.
    TeleportSourceParticles();
    TeleportAttractor();
    if (flock) UpdateFlocking(*flock, dt);
    if (sourcePetal) sourcePetal->SetParticles(sourceParticles.data(), currentResolution);
    MirrorParticles();
    // The emitters are emptied before either outcome. After Success, Update no longer advances the
    // game, so the round is finished just once.
    if (timeLeft < 0) {
        ClearEmitters();
        if (touched) {
            state = State::Success;
            if (host) host->FinishMiniGame(true, host->_firstRound, 1);
        } else {
            StartActive();
        }
    }
}

// Brings the number of petals up to what the elapsed time calls for and refreshes the particle
// lists. Without a source or a flock it leaves currentResolution as it is.
void BubblesGame::EmitParticles(float dt) {
    if (!sourcePetal || !cycleFlock_) return;
    const float L = CycleLength();
    const int old = currentResolution;
    // Truncated to whole petals: 2.05 seconds into a cycle at a rate of 10 gives 20. Using old as
    // the lower bound means the count never falls here, and the upper bound is the cycle's petal
    // count.
    const int now = std::clamp(static_cast<int>((L - timeLeft) * emitRate), old, cycleResolution_);
    currentResolution = now;
    if (now > old) {
        engine::ParticleSystem::EmitParams params;
        params.startLifetime = L + LIFETIME_SLACK;
        params.startColor = baseColor;
        sourcePetal->Emit(params, now - old);
    }
    sourcePetal->GetParticles(sourceParticles);
    // If the system holds fewer petals than asked for, the count shrinks to fit, so later loops
    // stay within the list. The shortfall is asked for again next frame.
    currentResolution = std::min(currentResolution, static_cast<int>(sourceParticles.size()));
    for (int i = old; i < currentResolution; ++i) {
        engine::Particle& p = sourceParticles[static_cast<size_t>(i)];
        FlockingIndividual& individual =
            cycleFlock_->CreateIndividual(p.position.XY(), sourcePetal->ToCanvas(p.position), p.velocity.XY());
        for (engine::Vec2 f : individual.GetForces()) p.velocity = p.velocity + engine::Vec3(f * dt);
        p.velocity.z = 0;
        p.startColor = baseColor;
        // A new petal starts transparent; UpdateFlocking then moves its colour towards the target
        // bit by bit.
        sourceParticleColors[static_cast<size_t>(i)] = baseColor.WithAlpha(0);
        sourceParticleRotationSteps[static_cast<size_t>(i)] = 0;
    }
    for (size_t k = 0; k < syncPetals.size(); ++k) {
        engine::ParticleSystem* wedge = syncPetals[k];
        if (now > old) {
            engine::ParticleSystem::EmitParams params;
            params.startLifetime = L + LIFETIME_SLACK;
            // Each wedge emits as many as the source so that index i has a copy everywhere.
            // MirrorParticles overwrites their position, motion and look.
            wedge->Emit(params, now - old);
        }
        wedge->GetParticles(syncParticles[k]);
    }
}

// Moves petals that left the first wedge back into it and remembers by how many wedges. With six
// wedges, a petal at 70 degrees goes to 10, its velocity turns back by 60 and its step count rises
// by 1. MirrorParticles adds that step again, so copy 0 is still drawn at 70 and no jump shows.
void BubblesGame::TeleportSourceParticles() {
    const float w = WedgeAngle();
    for (int i = 0; i < currentResolution; ++i) {
        engine::Particle& p = sourceParticles[static_cast<size_t>(i)];
        const Kaleidoscope::Fold fold = Kaleidoscope::FoldIntoFirstWedge(p.position.XY(), w);
        if (fold.steps == 0) continue;
        p.position = engine::Vec3(fold.position);
        p.velocity = engine::Vec3(Kaleidoscope::Rotate(p.velocity.XY(), -static_cast<float>(fold.steps) * w));
        sourceParticleRotationSteps[static_cast<size_t>(i)] += fold.steps;
    }
}

// Folds the finger's influence as petals are folded, but keeps no step count, since the attractor
// is not mirrored.
void BubblesGame::TeleportAttractor() {
    if (!attractor) return;
    const float w = WedgeAngle();
    engine::RectTransform& t = attractor->Owner()->Transform();
    const Kaleidoscope::Fold fold = Kaleidoscope::FoldIntoFirstWedge(t.anchoredPosition, w);
    if (fold.steps == 0) return;
    t.anchoredPosition = fold.position;
    attractor->SetFlockingVelocity(Kaleidoscope::Rotate(attractor->GetFlockingVelocity(), -static_cast<float>(fold.steps) * w));
}

void BubblesGame::UpdateFlocking(FlockingAlgorithm& flock, float dt) {
    // Without a source petal currentResolution stays 0, so the loops that use sourcePetal do not
    // run.
    const int count = std::min(currentResolution, static_cast<int>(flock.Count()));
    flock.UpdatePass1();
    // Pass 2 sees every petal before pass 3 changes any velocity, so all petals are measured in
    // the same state and their order does not matter.
    for (int i = 0; i < count; ++i) {
        const engine::Particle& p = sourceParticles[static_cast<size_t>(i)];
        flock.UpdatePass2(flock.GetIndividual(static_cast<size_t>(i)), p.position.XY(), sourcePetal->ToCanvas(p.position),
                          p.velocity.XY());
    }
    // Both colours take the cycle's alpha here, which replaces whatever alpha they were configured
    // with.
    const float alpha = Kaleidoscope::CycleAlpha(CycleLength(), timeLeft, maxAlpha);
    drawColor.a = alpha;
    baseColor.a = alpha;
    // With damping 0.35 and a frame of 0.02 seconds, 0.993 of the speed is kept. The lower bound
    // of 0 stops a very long frame from reversing the petals.
    const float keep = std::max(0.0f, 1 - velocityDamping * dt);
    for (int i = 0; i < count; ++i) {
        FlockingIndividual& individual = flock.GetIndividual(static_cast<size_t>(i));
        flock.UpdatePass3(individual, dt);
        engine::Particle& p = sourceParticles[static_cast<size_t>(i)];
        engine::Vec2 v = p.velocity.XY();
        for (engine::Vec2 f : individual.GetForces()) v += f * dt;
        p.velocity = engine::Vec3(v * keep);
        // Petals that the finger currently affects head for drawColor, the others for baseColor.
        const engine::Color target =
            individual.HasAttractorAlignment() || individual.HasAttractorSeparation() ? drawColor : baseColor;
        engine::Color& color = sourceParticleColors[static_cast<size_t>(i)];
        color = WenloUtil::CalculateColor(target, color, deltaColor * dt);
        p.startColor = color;
    }
}

void BubblesGame::MirrorParticles() {
    if (!sourcePetal) return;
    const float w = WedgeAngle();
    for (size_t k = 0; k < syncPetals.size(); ++k) {
        std::vector<engine::Particle>& wedge = syncParticles[k];
        const int count = std::min(currentResolution, static_cast<int>(wedge.size()));
        for (int i = 0; i < count; ++i) {
            const engine::Particle& source = sourceParticles[static_cast<size_t>(i)];
            engine::Particle& q = wedge[static_cast<size_t>(i)];
            // The copy's own wedge plus the wedges the petal has crossed. The angle is in radians;
            // only the particle's rotation below needs degrees.
            const float angle = w * static_cast<float>(static_cast<int>(k) + sourceParticleRotationSteps[static_cast<size_t>(i)]);
            q.position = engine::Vec3(Kaleidoscope::Rotate(source.position.XY(), angle));
            // Moving as the source does, the copy stays in step through the frame's simulation.
            q.velocity = engine::Vec3(Kaleidoscope::Rotate(source.velocity.XY(), angle));
            q.rotation = source.rotation + angle * RAD2DEG;
            // Size and colour are taken as the source shows them at this moment, and the lifetimes
            // below keep each copy the same age as its source.
            q.startSize = sourcePetal->CurrentSize(source);
            q.startColor = sourcePetal->CurrentColor(source);
            q.startLifetime = source.startLifetime;
            q.remainingLifetime = source.remainingLifetime;
        }
        syncPetals[k]->SetParticles(wedge.data(), count);
    }
}

}  // namespace wenlo
