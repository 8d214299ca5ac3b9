#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "debug/DebugUI.h"
#include "platform/SceneObject.h"

namespace wenlo {

namespace engine {
class Button;
class CanvasGroup;
class Component;
class Text;
}  // namespace engine

// Helpers for menus built at run time.
class Menu {
public:
    using Template = std::function<std::unique_ptr<engine::SceneObject>()>;

    // Seconds.
    static constexpr float FADE_TIME = 0.33f;

    // Builds the template under `parent`, last among its siblings (drawn on top), switched off,
    // with a component of type T added. Null, with an error line, when there is no template or
    // no parent.
    template <class T>
    static T* MakeInstance(const Template& menuTemplate, engine::SceneObject* parent) {
        engine::SceneObject* menu = MakeObject(menuTemplate, parent);
        return menu ? menu->AddComponent<T>() : nullptr;
    }

    // The named child's component of type T; an error line and null when the parent, the child
    // or the component is missing.
    template <class T>
    static T* GetChildComponent(engine::SceneObject* parent, std::string_view name, std::string_view componentType) {
        engine::SceneObject* child = FindChild(parent, name);
        if (!child) return nullptr;
        T* component = child->GetComponent<T>();
        if (!component)
            DebugUI::LogError("ERROR: " + std::string(name) + " missing a " + std::string(componentType) + " component.");
        return component;
    }
    static engine::Button* GetChildButton(engine::SceneObject* parent, std::string_view name);
    static engine::Text* GetChildText(engine::SceneObject* parent, std::string_view name);

    // The menu click first, then the button's own action.
    static void SetButtonListener(engine::Button* button, std::function<void()> clickFunc);

    // From 0.1 to 1 over FADE_TIME (run by `owner`), interactable; returns the fade time.
    static float FadeIn(engine::Component& owner, engine::CanvasGroup* canvasGroup);
    // From 1 to 0.1, not interactable; returns the fade time.
    static float FadeOut(engine::Component& owner, engine::CanvasGroup* canvasGroup);
    // A full-screen menu and the shared dimmer behind it fade together from `from` to `to`; the
    // menu takes taps only when fading in. The dimmer outlives the menu's canvas, so its fade
    // runs on the game flow.
    static void FadeWithBackground(engine::Component& owner, engine::CanvasGroup* menuGroup,
                                   engine::CanvasGroup* background, float from, float to, float duration);

private:
    static engine::SceneObject* MakeObject(const Template& menuTemplate, engine::SceneObject* parent);
    static engine::SceneObject* FindChild(engine::SceneObject* parent, std::string_view name);
};

}  // namespace wenlo
