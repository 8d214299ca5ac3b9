#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/DefinitionManager.h"
#include "flow/GameFlowHooks.h"
#include "platform/LocalFileSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateManagerScene.h"
#include "support/TempFolder.h"

namespace wenlo::test {

// Every global of the state code back to its start: no state, no managers, no hooks.
inline void ForgetRun() {
    GameState::ResetInstance();
    GameStateManager::ResetRun();
    ResetGameGlobals();
}

// The fake services with a real, empty data folder on disk, and a way to start and quit the game
// the way the bedroom scene does.
class RealFolderGame {
public:
    engine::FakeServices services;
    TempFolder folder;
    engine::LocalFileSystem files{folder.path};
    std::unique_ptr<engine::Scene> scene;
    GameStateManager* manager = nullptr;
    DefinitionManager* definitions = nullptr;

    RealFolderGame() {
        services.UseFileSystem(&files);
        ForgetRun();
    }
    ~RealFolderGame() {
        scene.reset();
        ForgetRun();
    }

    // Enables a GameStateManager in a fresh scene, which loads the save. A game that is
    // already running is quit first.
    void Start() {
        Quit();
        scene = std::make_unique<engine::Scene>();
        auto owner = std::make_unique<engine::SceneObject>("GameState");
        definitions = owner->AddComponent<DefinitionManager>();
        manager = AddGameStateManager(*owner, nullptr);
        scene->Add(std::move(owner));
    }
    // Tears the scene down, as closing the application does: the last manager saves.
    void Quit() {
        scene.reset();
        manager = nullptr;
        definitions = nullptr;
    }

    std::string Read(const std::string& name) {
        std::ifstream in(folder.path + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path + "/" + name, std::ios::binary) << text;
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(folder.path + "/" + name); }
    int FileCount() {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(folder.path)) n += e.is_regular_file();
        return n;
    }
};

}  // namespace wenlo::test
