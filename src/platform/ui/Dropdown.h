#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Sprite.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

class Image;
class Text;

// A button that shows the chosen option and, when tapped, opens a list of all options below
// itself. Choosing one sets the value and closes the list; a tap anywhere else closes it too.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Sprite image;
    };

    Text* captionText = nullptr;
    Image* captionImage = nullptr;
    std::vector<OptionData> options;
    Event<int> onValueChanged;

    // Look of the list it builds. Sizes in canvas units.
    float itemHeight = 60;
    float itemFontSize = 28;
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    Color chosenItemColor{0.85f, 0.85f, 0.85f, 1};
    // The list and its tap-catcher draw above the other canvases.
    int listSortingOrder = 30000;

    int Value() const { return value_; }
    // Clamped into the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list's object, for tests and scripts (its items are named "Item N: text").
    SceneObject* List() const { return list_; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    int value_ = 0;
    SceneObject* list_ = nullptr;
    SceneObject* blocker_ = nullptr;
};

}  // namespace wenlo::engine
