#pragma once
#include <array>
#include <string>

#include "customization/CustomizationMenuFlow.h"
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The info panel of one customization item: its picture, name and description, links to its
// creator's pages, and the button that chooses it.
class CustomizationInfoMenu : public engine::Component {
public:
    enum Link { Instagram = 0, Website = 1, Twitter = 2, Facebook = 3, LINK_COUNT = 4 };

    CustomizationMenuKind kind = CustomizationMenuKind::Interaction;
    engine::Image* background = nullptr;
    engine::Text* title = nullptr;
    engine::Image* image = nullptr;
    engine::Text* description = nullptr;
    // In the order of `Link`; a link without an address hides its button.
    std::array<engine::Button*, LINK_COUNT> links{};
    std::string itemID;

    // Fills the panel; an ID with no catalogue item shows the ID as title and description.
    void SetCustomization(const std::string& id);
    // The choose button: stores the item, runs its actions, then closes the panel.
    void OnClickItem();
    // A link button: opens its address in the system browser.
    void OnClickLink(Link link);
    void TryClose();

    const std::string& LinkAddress(Link link) const { return addresses_[link]; }

private:
    std::array<std::string, LINK_COUNT> addresses_;
};

}  // namespace wenlo
