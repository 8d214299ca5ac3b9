#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace wenlo::test {

// Calls `read` with the shipped content parsed as the game parses it, and returns its result.
template <class Read>
auto WithShippedDefinitions(Read read) {
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
    scene.Add(std::move(owner));
    ContentManifest::Apply(*definitions);
    definitions->Initialize();
    return read(*definitions);
}

// Every tutorial ID the shipped content names; a save that lists them all lets a run go
// straight to the care objects.
inline std::vector<std::string> ShippedTutorialIds() {
    return WithShippedDefinitions([](const DefinitionManager& definitions) {
        std::vector<std::string> ids = {definitions.wenloDefinition.tutorial.tutorialID};
        for (const auto& d : definitions.wenloObjects) {
            const ConfigValues& c = d.configValues;
            for (const Tutorial* t : {&c.introductionTutorial, &c.interactionTutorial, &c.midInteractionTutorial,
                                      &c.postInteractionTutorial})
                ids.push_back(t->tutorialID);
            for (const Tutorial& t : c.storyTutorials) ids.push_back(t.tutorialID);
        }
        std::erase(ids, std::string());
        return ids;
    });
}

}  // namespace wenlo::test
