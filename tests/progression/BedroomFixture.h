#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "flow/GameFlowHooks.h"
#include "state/CustomizationState.h"
#include "flow/GameFlowManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "progression/ProgressionScene.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateManagerScene.h"

namespace wenlo::test {

// Every care object of the bedroom, named as the room names them.
inline const std::vector<std::pair<std::string, std::string>> BEDROOM_OBJECTS = {
    {"tarot", "Tarot"},       {"moon", "Moon"},         {"plantreading", "PlantReading"}, {"plantbreathe", "PlantBreathe"},
    {"candle", "Candle"},     {"crystals", "Crystals"}, {"journal", "Journal"},           {"books", "Books"},
    {"cat", "Cat"},           {"clothes", "Clothes"},   {"massager", "Massager"},         {"painting", "Painting"},
    {"bubbles", "Bubbles"},   {"altar", "Altar"},
};

// The bedroom with its care objects and mess, the definitions, the state manager (which loads
// a new game from an empty data folder) and, when asked, the game flow. Time is the fake
// clock's; the player's local time zone is UTC.
class BedroomFixture : public ::testing::Test {
protected:
    engine::FakeServices services;
    std::unique_ptr<engine::Scene> scene;
    engine::SceneObject* bedroom = nullptr;
    DefinitionManager* definitions = nullptr;
    GameStateManager* manager = nullptr;
    GameFlowManager* flow = nullptr;
    bool withFlow = false;

    void SetUp() override { ForgetRun(); }
    void TearDown() override {
        scene.reset();
        ForgetRun();
    }

    static void ForgetRun() {
        GameState::ResetInstance();
        GameStateManager::ResetRun();
        ResetGameGlobals();
    }

    // Starts the game: the first frame runs the state manager's start, which restores the room.
    void Start() {
        scene = std::make_unique<engine::Scene>();
        auto game = std::make_unique<engine::SceneObject>("Game");
        definitions = game->AddComponent<DefinitionManager>();
        PrepareDefinitions(*definitions);
        auto room = std::make_unique<engine::SceneObject>("Bedroom");
        for (const auto& [id, name] : BEDROOM_OBJECTS) {
            engine::SceneObject* object = room->CreateChild(name);
            object->AddComponent<WenloObjectController>()->definitionID = id;
        }
        AddBedroomMess(*room);
        bedroom = room.get();
        BuildProgressionDefinition(*definitions, *room);
        if (withFlow) flow = game->AddComponent<GameFlowManager>();
        manager = AddGameStateManager(*game, bedroom);
        game->AddChild(std::move(room));
        scene->Add(std::move(game));
        Frame();
    }

    // Closes the game (which saves) and starts it again from the save.
    void Restart() {
        scene.reset();
        GameState::ResetInstance();
        GameStateManager::ResetRun();
        ResetGameGlobals();
        Start();
    }

    void Frame() { scene->Step(1.0f / 60.0f); }

    // Before the definitions are initialized, at every start.
    virtual void PrepareDefinitions(DefinitionManager&) {}
    // A new game: no save in the data folder.
    void ForgetSave() {
        services.files.Delete(GameStateManager::JSON_DATA_FILE);
        services.files.Delete(GameStateManager::JSON_BACKUP_FILE);
    }

    ProgressionState& Progression() { return GameState::Instance().progressionState; }

    engine::SceneObject* Object(const std::string& name) { return bedroom->Find(name); }
    bool IsOn(const std::string& name) {
        engine::SceneObject* o = Object(name);
        return o && o->ActiveSelf();
    }
    std::vector<std::string> OnAmong(const std::vector<std::string>& names) {
        std::vector<std::string> on;
        for (const auto& n : names)
            if (IsOn(n)) on.push_back(n);
        return on;
    }
    std::vector<std::string> Recorded(const ProgressionItemState& item) {
        std::vector<std::string> names;
        for (const auto& o : item.wenloObjects) names.push_back(o.wenloObject);
        return names;
    }

    // The wall clock moves on and the player comes back to the room.
    void NextDay(int days = 1) {
        services.clock.AdvanceSeconds(86400.0 * days);
        Progression().OnReturnToRoom();
    }

    void SetMood(float mood) { GameState::Instance().state.SetMood(mood); }
};

}  // namespace wenlo::test
