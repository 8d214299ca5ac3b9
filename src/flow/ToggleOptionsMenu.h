#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "state/OptionsState.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Text;
class Toggle;
}  // namespace engine

// Chooses one of a few option texts of a mini-game (a candle duration, a breathing pattern...)
// and stores the choice.
class ToggleOptionsMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };

    // Seconds.
    static constexpr float FADE_TIME = 0.33f;
    // Set while the toggles are filled, so their change notifications are ignored meanwhile.
    static inline bool initializeToggles = false;

    engine::CanvasGroup* optionsMenuGroup = nullptr;
    engine::Text* title = nullptr;
    // One exclusive group, each with a text label below it.
    std::vector<engine::Toggle*> toggles;
    State state = State::Active;
    float fadeTimer = 0;
    OptionsItemType type = OptionsItemType::Undefined;
    std::vector<std::string> toggleItems;
    std::string currentToggleItem;

    // Each toggle's change handler, bound with its index.
    void OnToggle(int index);
    void OnCloseButton();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void FillToggles();
};

}  // namespace wenlo
