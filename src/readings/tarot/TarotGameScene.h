#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The tarot care object's mini-game: the cloth, the table the deck is laid out on, the dark
// veil behind a drawn card and the close button "TarotCloseButton". Cards are objects under
// "TarotTable", named by their card ID. Adds the deck looks to the scene's catalogue, once.
std::unique_ptr<engine::SceneObject> BuildTarotGame();

// One card object with its controller, face down.
std::unique_ptr<engine::SceneObject> BuildTarotCard();

// The deck looks as customization items "tarot_<deck>", one per shipped deck, each choosing
// itself on the tarot care object.
void AddTarotDeckLooks();

}  // namespace wenlo
