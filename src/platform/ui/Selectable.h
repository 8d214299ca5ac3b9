#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo::engine {

class Graphic;

// Base of the controls the player works: interactable flag, the press/hover/selection state,
// and the colour tint of the target graphic that shows it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        // Seconds.
        float fadeDuration = 0.1f;
    };

    bool interactable = true;
    // Whether Tab and the arrow keys may move the keyboard focus onto it.
    bool navigable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted by the transition; the builder sets it (often the control's own image).
    Graphic* targetGraphic = nullptr;

    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The tint follows the state, the colours and the canvas groups as they change.
    void LateUpdate(float dt) override;
    void UpdateTransition(bool instant);

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    bool applied_ = false;
    Color appliedTint_;
};

}  // namespace wenlo::engine
