#pragma once
#include <string>

#include "customization/CustomizationMenuFlow.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

struct CustomizationItemDefinition;

// One box of a customization list: an item's preview and name, and the "chosen" marker. A tap
// opens the item's info panel.
class CustomizationItemController : public engine::Component {
public:
    CustomizationMenuKind kind = CustomizationMenuKind::Interaction;
    engine::Text* title = nullptr;
    engine::Image* image = nullptr;
    engine::SceneObject* selection = nullptr;
    engine::Button* button = nullptr;
    std::string itemID;

    // Shows the catalogue item (its ID as the title when the catalogue has no such item).
    void SetCustomization(const std::string& id);
    // An empty box: no ID, no title, the coming-soon picture in white.
    void Clear(const engine::Sprite& comingSoon);
    void SetSelected(bool selected);
    // Does nothing for an empty box or an ID with no catalogue item.
    void StartInfo();

    // The item's name and tinted preview; without an item, the ID as its name and no picture.
    static void ShowItem(const CustomizationItemDefinition* item, const std::string& id, engine::Text* title,
                         engine::Image* image);
};

}  // namespace wenlo
