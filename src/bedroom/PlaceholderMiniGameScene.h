#pragma once
#include <memory>
#include <string>

#include "analytics/WenloMiniGameId.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// What the placeholder card says for one care object.
struct PlaceholderMiniGameText {
    std::string title;
    // "The candle's game is still being made."
    std::string message;
    // The care object's picture, shown on the card.
    std::string picture;
};

// A care object's mini-game until its own game is built: a calm card over a dusk background
// that says so. A tap on the card sits with the object for a moment and finishes the round;
// the close button in its corner leaves without finishing. It runs on the test mini-game, so
// it drives the host exactly as every mini-game does.
std::unique_ptr<engine::SceneObject> BuildPlaceholderMiniGame(WenloMiniGameId gameId,
                                                              const PlaceholderMiniGameText& text);

}  // namespace wenlo
