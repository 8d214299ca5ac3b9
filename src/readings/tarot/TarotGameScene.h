#pragma once
#include <memory>
#include <vector>

namespace wenlo {

namespace engine {
class SceneObject;
}

struct CustomizationItemDefinition;

// The tarot care object's mini-game: the cloth, the table the deck is laid out on, the dark
// veil behind a drawn card and the close button "TarotCloseButton". Cards are "TarotCard"
// objects under "TarotTable", named by their card ID. Adds the deck looks to the catalogue
// of the scene's definition manager, once.
std::unique_ptr<engine::SceneObject> BuildTarotGame();

// One card object with its controller, face down.
std::unique_ptr<engine::SceneObject> BuildTarotCard();

// The deck looks as customization items, one per shipped deck, unless the catalogue has them.
void AddTarotDeckLooks(std::vector<CustomizationItemDefinition>& catalogue);

}  // namespace wenlo
