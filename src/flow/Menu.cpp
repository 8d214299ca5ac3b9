/*
 * Makes menus from templates, finds their named widgets, wires buttons and starts fades. Lookups
 * log an error and return null, and SetButtonListener and the fades skip null targets, so a
 * missing widget costs its own function and not the whole menu. The fades only start here: FadeIn
 * and FadeOut return their length at once, and a caller such as MainMenuPage counts it down
 * itself.
 */
#include "flow/Menu.h"

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "flow/GameFlowManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace wenlo {

engine::SceneObject* Menu::MakeObject(const Template& menuTemplate, engine::SceneObject* parent) {
    if (!menuTemplate) {
        DebugUI::LogError("Menu.MakeInstance: no template to make the menu from.");
        return nullptr;
    }
    if (!parent) {
        DebugUI::LogError("Menu.MakeInstance: no parent to put the menu under.");
        return nullptr;
    }
    std::unique_ptr<engine::SceneObject> tree = menuTemplate();
    if (!tree) {
        DebugUI::LogError("Menu.MakeInstance: the template made nothing.");
        return nullptr;
    }
    // Off before it joins the scene, so the menu's components wake only when it is opened.
    tree->SetActive(false);
    // The parent owns the tree from here on; the pointer handed back does not.
    engine::SceneObject* menu = parent->AddChild(std::move(tree));
    menu->SetAsLastSibling();
    return menu;
}

engine::SceneObject* Menu::FindChild(engine::SceneObject* parent, std::string_view name) {
    if (!parent) {
        DebugUI::LogError("ERROR: Parent is null.");
        return nullptr;
    }
    engine::SceneObject* child = parent->FindDescendant(name);
    if (!child) DebugUI::LogError("ERROR: Could not find child: " + std::string(name) + ".");
    return child;
}

engine::Button* Menu::GetChildButton(engine::SceneObject* parent, std::string_view name) {
    return GetChildComponent<engine::Button>(parent, name, "Button");
}

engine::Text* Menu::GetChildText(engine::SceneObject* parent, std::string_view name) {
    return GetChildComponent<engine::Text>(parent, name, "Text");
}

void Menu::SetButtonListener(engine::Button* button, std::function<void()> clickFunc) {
    if (!button) return;
    // Adds to what the button already has, so a second call on the same button would play the
    // click twice and run both actions. Detached because no handle is kept for cancelling.
    button->onClick
        .Subscribe([] {
            if (auto* audio = AudioManager::Instance()) audio->PlayMenuClick();
        })
        .Detach();
    if (clickFunc) button->onClick.Subscribe(std::move(clickFunc)).Detach();
}

float Menu::FadeIn(engine::Component& owner, engine::CanvasGroup* canvasGroup) {
    if (canvasGroup) {
        WenloUtil::FadeCanvas(owner, canvasGroup, 0.1f, 1, FADE_TIME, false);
        canvasGroup->interactable = true;
    }
    // Returned even without a group, so a page that has none still goes through its timed steps.
    return FADE_TIME;
}

float Menu::FadeOut(engine::Component& owner, engine::CanvasGroup* canvasGroup) {
    if (canvasGroup) {
        WenloUtil::FadeCanvas(owner, canvasGroup, 1, 0.1f, FADE_TIME, false);
        // Set as the fade starts, so the buttons stop responding while still in view.
        canvasGroup->interactable = false;
    }
    return FADE_TIME;
}

void Menu::FadeWithBackground(engine::Component& owner, engine::CanvasGroup* menuGroup,
                              engine::CanvasGroup* background, float from, float to, float duration) {
    if (background) {
        GameFlowManager* flow = GameFlowManager::Instance();
        // Without a flow the menu itself has to run the dimmer's fade.
        engine::Component& runner = flow ? static_cast<engine::Component&>(*flow) : owner;
        WenloUtil::FadeCanvas(runner, background, from, to, duration, false);
    }
    if (menuGroup) {
        WenloUtil::FadeCanvas(owner, menuGroup, from, to, duration, false);
        // True for 0 to 1, false for 1 to 0.
        menuGroup->interactable = to > from;
    }
}

}  // namespace wenlo
