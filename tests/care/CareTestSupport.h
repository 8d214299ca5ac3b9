#pragma once
#include <memory>
#include <string>
#include <vector>

#include "care/CareRules.h"
#include "care/MoodManager.h"
#include "care/MoodManagerScene.h"
#include "care/WenloManager.h"
#include "care/WenloManagerScene.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameFlowManager.h"
#include "minigame/TestMiniGameScene.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/VoiceController.h"

namespace wenlo::test {

// Every global the care code touches back to its start.
inline void ForgetCareRun() {
    GameState::ResetInstance();
    GameStateManager::ResetRun();
    ResetGameGlobals();
}

// An effect with one distinct line per mood level, so a spoken line tells its level.
inline WenloObjectEffectDefinition EffectWithLines(const std::string& name) {
    WenloObjectEffectDefinition effect;
    effect.name = name;
    effect.veryGoodMoodText = {name + " very good"};
    effect.goodMoodText = {name + " good"};
    effect.neutralMoodText = {name + " neutral"};
    effect.badMoodText = {name + " bad"};
    effect.veryBadMoodText = {name + " very bad"};
    return effect;
}

// The smallest room the care rules act in: the definitions (filled by the test, not from the
// content folder), the game flow with a voice bubble, the mood manager and the WenloManager,
// on the fake clock and a seeded generator.
struct CareRoom {
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene;
    engine::SceneObject* managers = nullptr;
    DefinitionManager* definitions = nullptr;
    GameFlowManager* flow = nullptr;
    MoodManager* moodManager = nullptr;
    WenloManager* wenloManager = nullptr;
    engine::Text* voiceText = nullptr;

    CareRoom() {
        ForgetCareRun();
        CareRules::Install();
        scene = std::make_unique<engine::Scene>();
        auto root = std::make_unique<engine::SceneObject>("Managers");
        definitions = root->AddComponent<DefinitionManager>();
        wenloManager = AddWenloManager(*root);
        moodManager = AddMoodManager(*root, nullptr);
        flow = root->AddComponent<GameFlowManager>();

        engine::SceneObject* voiceCanvas = root->CreateChild("VoiceCanvas");
        auto* voice = voiceCanvas->AddComponent<VoiceController>();
        voiceText = voiceCanvas->CreateChild("VoiceText")->AddComponent<engine::Text>();
        voice->voiceText = voiceText;
        voiceCanvas->SetActive(false);
        flow->voiceCanvas = voiceCanvas;

        engine::SceneObject* foundThing = root->CreateChild("FoundThingCanvas");
        foundThing->SetActive(false);
        flow->foundThingCanvas = foundThing;

        managers = scene->Add(std::move(root));
        // Definitions are added by the test; a care object added later still finds them.
        definitions->wenloObjects.reserve(16);
        scene->Step(0.0f);
    }
    ~CareRoom() {
        scene.reset();
        ForgetCareRun();
    }

    WenloState& Companion() { return GameState::Instance().state; }
    void SetMood(float mood) { Companion().SetMood(mood); }
    float Mood() { return Companion().GetMood(); }

    // A care object definition; with a mini-game the test mini-game is built for it.
    WenloObjectDefinition& AddCareObject(const std::string& id, std::vector<WenloObjectEffectDefinition> effects,
                                         bool withMiniGame = true) {
        WenloObjectDefinition& d = definitions->wenloObjects.emplace_back();
        d.ID = id;
        d.configValues.effects = std::move(effects);
        if (withMiniGame) d.miniGame = scene->Add(BuildTestMiniGame(WenloMiniGameId::Candle));
        return d;
    }
    WenloObjectState& State(const std::string& id) { return GameState::Instance().RegisterWenloObject(id); }

    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) scene->Step(dt);
    }
    void AdvanceSeconds(double seconds) { services.clock.AdvanceSeconds(seconds); }

    bool VoiceShowing() const {
        return (flow->state == GameFlowState::Room && flow->roomState == RoomState::Voice) ||
               (flow->state == GameFlowState::Interaction && flow->interactionState == InteractionState::Voice);
    }
    std::string SpokenLine() const { return VoiceShowing() ? voiceText->text : std::string(); }
    // Closes the bubble at once, as the player's tap and its fade would.
    void DismissVoice() {
        flow->PreCloseVoice();
        flow->CloseVoice();
    }
    int EventsNamed(const std::string& name) const {
        int n = 0;
        for (auto& e : services.analytics.events) n += e.name == name;
        return n;
    }
};

}  // namespace wenlo::test
