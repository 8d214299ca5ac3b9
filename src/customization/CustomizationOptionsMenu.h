#pragma once
#include <string>
#include <vector>

#include "customization/CustomizationMenuFlow.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sprite.h"
#include "config/CustomizationItemType.h"

namespace wenlo {

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class CustomizationItemController;
struct CustomizationItemDefinition;

// A paged list of the catalogue items of one type, four boxes a page, with the chosen item
// marked. The game flow sets the type and title before switching it on.
class CustomizationOptionsMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };

    static constexpr float FADE_TIME = 0.33f;

    CustomizationMenuKind kind = CustomizationMenuKind::Interaction;
    engine::CanvasGroup* optionsMenuGroup = nullptr;
    std::vector<CustomizationItemController*> boxes;
    engine::Text* title = nullptr;
    engine::Button* pageForward = nullptr;
    engine::Button* pageBack = nullptr;
    engine::Text* pageNumber = nullptr;
    engine::Sprite comingSoon;

    CustomizationItemType customizationItemType = CustomizationItemType::Undefined;
    State state = State::Active;
    std::vector<const CustomizationItemDefinition*> items;
    int currentIndex = 0;
    float fadeTimer = 0;
    bool firstUpdate = false;

    void OnCloseButton();
    void OnPageBackClicked();
    void OnPageForwardClicked();
    void SwitchToPage(int index);
    void RefreshSelection();
    void OnCustomizationChange(CustomizationItemType type);

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

private:
    engine::Subscription changes_;
};

}  // namespace wenlo
