/*
 * Shows one catalogue item in a list box and opens its info panel on request. ShowItem is static
 * so that the info panel can share it; a null title or image is skipped.
 */
#include "customization/CustomizationItemController.h"

#include "customization/CustomizationCatalogue.h"
#include "config/CustomizationItemDefinition.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

void CustomizationItemController::ShowItem(const CustomizationItemDefinition* item, const std::string& id,
                                           engine::Text* title, engine::Image* image) {
    if (title) title->text = item ? item->defaultName : id;
    if (image) {
        // Sprite and colour are both set on every call, so a reused box keeps neither from its
        // previous item.
        image->sprite = item ? item->image : engine::Sprite();
        image->color = item ? item->shopTint : engine::Color::White();
    }
}

void CustomizationItemController::SetCustomization(const std::string& id) {
    itemID = id;
    // The chosen marker is left as it was; a reused box needs its own SetSelected call.
    ShowItem(CustomizationCatalogue::Find(id), id, title, image);
}

void CustomizationItemController::Clear(const engine::Sprite& comingSoon) {
    // The empty ID also disables StartInfo, so an empty box opens no panel.
    itemID.clear();
    if (title) title->text.clear();
    if (image) {
        image->sprite = comingSoon;
        image->color = engine::Color::White();
    }
    SetSelected(false);
}

void CustomizationItemController::SetSelected(bool selected) {
    if (selection) selection->SetActive(selected);
}

void CustomizationItemController::StartInfo() {
    if (itemID.empty() || !CustomizationCatalogue::Find(itemID)) return;
    CustomizationMenuFlow::StartInfo(kind, itemID);
}

}  // namespace wenlo
