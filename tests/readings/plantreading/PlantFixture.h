/*
 * Builds a complete plant reading game for tests, with real definitions and a chosen number of
 * slots. The constructor clears the global state, loads the definitions, and only then builds the
 * plant that reads them. A test sets the uses or options first, calls Open to grow a plant, and
 * steps time with Frames. Opening again on the same fixture grows another plant.
 */
#pragma once
#include <memory>
#include <string>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "flow/GameFlowHooks.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "readings/plantreading/PlantReadingGame.h"
#include "readings/plantreading/PlantReadingGameScene.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo::test {

// The shipped texts and a plant of `slots` slots on the fake clock, its game off until Open.
struct PlantFixture {
    // Members are destroyed in reverse order, so the services outlast the scene.
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* interaction = nullptr;
    PlantReadingGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    explicit PlantFixture(int slots = 30) {
        ResetGameGlobals();
        GameState::ResetInstance();
        auto definitions = std::make_unique<engine::SceneObject>("Definitions");
        DefinitionManager* manager = definitions->AddComponent<DefinitionManager>();
        scene.Add(std::move(definitions));
        ContentManifest::Apply(*manager);
        manager->Initialize();
        scene.Add(BuildPlantReadingGame(slots));
        interaction = scene.Root().Find("PlantReadingGame/PlantReadingInteraction");
        game = interaction->GetComponent<PlantReadingGame>();
        host = interaction->GetComponent<WenloMiniGame>();
        // Must match the ID that SetUses stores, or the use count would belong to another object.
        host->definitionID = "plantreading";
    }
    // Runs while the scene still exists, and leaves no state behind for the next test in the same
    // process.
    ~PlantFixture() {
        GameState::ResetInstance();
        ResetGameGlobals();
    }

    // Replaces all object states with one whose uses are default entries, so their number is what
    // matters. Call it before Open, as the plant's size is settled there.
    void SetUses(int uses) {
        GameState& state = GameState::Instance();
        state.objectStates.clear();
        WenloObjectState& object = state.objectStates.emplace_back("plantreading");
        object.uses.resize(static_cast<size_t>(uses));
    }
    void Open() {
        // Switching off first makes the next line a real activation even when the game is already
        // open.
        interaction->SetActive(false);
        interaction->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
};

}  // namespace wenlo::test
