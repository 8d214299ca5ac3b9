#pragma once
#include <string>

#include "analytics/WenloMiniGameId.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

struct WenloObjectEffectDefinition;

// The mini-game host as a care object sees it when a use starts or a round restarts. The host
// sits above the care objects and implements this.
class CareMiniGame {
public:
    virtual ~CareMiniGame() = default;

    virtual WenloMiniGameId MiniGameId() const = 0;
    virtual void OnStartMiniGame(engine::SceneObject* wenloObject, const std::string& ID,
                                 const WenloObjectEffectDefinition& effect) = 0;
    virtual void OnRestartMiniGame(const WenloObjectEffectDefinition& effect) = 0;
};

}  // namespace wenlo
