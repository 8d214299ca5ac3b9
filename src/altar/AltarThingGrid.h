#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class AltarThingGridElement;

// The inventory: every thing put away from the shelf, three square cells a row, opened as a
// nested menu. Choosing one closes the grid with it.
class AltarThingGrid : public engine::Component {
public:
    using CellTemplate = std::function<std::unique_ptr<engine::SceneObject>()>;

    // Scene data. `scrollableContent` holds a grid layout.
    CellTemplate thingTemplate;
    engine::SceneObject* scrollableContent = nullptr;
    engine::SceneObject* scrollView = nullptr;
    engine::Text* thingsText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* emptyInvText = nullptr;

    // The chosen record's index, or -1.
    int selectedThing = -1;
    // Raised with the chosen record's index, or -1 when closed without a choice.
    engine::Event<int> OnExit;
    std::vector<AltarThingGridElement*> elements;

    // Shows every saved record that is off the shelf.
    void Show();
    void Hide();
    void OnThingClick(size_t recordIndex);
    void OnCloseButtonClick();

private:
    std::vector<engine::Subscription> clicks_;
};

}  // namespace wenlo
