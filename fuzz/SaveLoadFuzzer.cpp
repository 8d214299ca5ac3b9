// The save loader, from the files' text to the loaded state, with the fall-back to the backup.
// The input is the main file, then (after a 0x1F byte, when there is one) the backup.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzGlobals.h"
#include "config/DefinitionManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/fakes/MemoryFileSystem.h"
#include "state/GameStateManagerScene.h"

using namespace wenlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::FakeServices* services = new engine::FakeServices();
    static engine::LogCapture* quiet = new engine::LogCapture();
    quiet->Clear();
    std::string input(reinterpret_cast<const char*>(data), size);
    engine::MemoryFileSystem memory;
    size_t cut = input.find('\x1f');
    memory.files["gameState.dat"] = input.substr(0, cut);
    if (cut != std::string::npos) memory.files["backup_gameState.dat"] = input.substr(cut + 1);
    services->UseFileSystem(&memory);
    fuzz::ForgetRun();
    {
        engine::Scene scene;
        auto owner = std::make_unique<engine::SceneObject>("GameState");
        owner->AddComponent<DefinitionManager>();
        GameStateManager* manager = AddGameStateManager(*owner, nullptr);
        scene.Add(std::move(owner));
        float mood = GameState::Instance().state.GetMood();
        if (!(mood >= 0 && mood <= 100)) std::abort();
        // Whatever was loaded must save as a text that reads back.
        manager->SaveGame();
        GameState again;
        std::string error;
        if (!again.ReadJson(memory.files["gameState.dat"], error) || !again.IsDataValid()) std::abort();
    }
    fuzz::ForgetRun();
    services->UseFileSystem(nullptr);
    return 0;
}
