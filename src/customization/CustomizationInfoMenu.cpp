/*
 * Fills the info panel from the catalogue and handles its buttons. SetCustomization must run
 * first: it sets the ID the choose button looks up and the addresses the link buttons open.
 */
#include "customization/CustomizationInfoMenu.h"

#include "customization/CustomizationCatalogue.h"
#include "customization/CustomizationItemController.h"
#include "config/CustomizationItemDefinition.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace wenlo {

void CustomizationInfoMenu::SetCustomization(const std::string& id) {
    itemID = id;
    const CustomizationItemDefinition* item = CustomizationCatalogue::Find(id);
    CustomizationItemController::ShowItem(item, id, title, image);
    if (description) description->text = item ? item->defaultDescription : id;
    // Emptied first, so an ID with no item hides the link buttons instead of keeping the previous
    // item's addresses.
    addresses_ = {};
    // Must follow the order of Link, whose values index this array.
    if (item) addresses_ = {item->instagram, item->website, item->twitter, item->facebook};
    for (int i = 0; i < LINK_COUNT; ++i)
        if (links[i]) links[i]->Owner()->SetActive(!addresses_[i].empty());
}

void CustomizationInfoMenu::OnClickItem() {
    // An ID the catalogue lacks stores nothing, but closing is still requested.
    if (const CustomizationItemDefinition* item = CustomizationCatalogue::Find(itemID))
        GameState::Instance().customizationState.OnSelect(item->type, itemID);
    TryClose();
}

void CustomizationInfoMenu::OnClickLink(Link link) {
    if (link < 0 || link >= LINK_COUNT || addresses_[link].empty()) return;
    if (GameFlowManager* flow = GameFlowManager::Instance()) flow->OnSocialMediaButtonClick(addresses_[link]);
}

void CustomizationInfoMenu::TryClose() { CustomizationMenuFlow::TryCloseInfo(kind); }

}  // namespace wenlo
