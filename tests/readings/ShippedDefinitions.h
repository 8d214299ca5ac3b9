#pragma once
#include <memory>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"

namespace wenlo::test {

// The shipped texts parsed as the game parses them, on the fake clock, with the log captured.
struct ShippedDefinitions {
    engine::FakeServices services;
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;
    engine::LogCapture log;

    ShippedDefinitions() {
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        ContentManifest::Apply(*definitions);
        definitions->Initialize();
    }
};

}  // namespace wenlo::test
