/*
 * Builds a two-button start screen that gives way to the game. The factory stores the load
 * callback on the menu component, and both buttons call into that component. The reset path
 * deletes the save first and then takes the same route as a plain continue. The callback works
 * once: it is emptied before it runs, so later taps do nothing.
 */
#include "debug/DebugStartMenu.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

using namespace engine;

void DebugStartMenu::Continue() {
    // Once: a second tap in the same frame must not build the game twice.
    if (!loadGame) return;
    std::function<void()> load = std::move(loadGame);
    loadGame = nullptr;
    // The callback already sits in a local, so running it after Destroy reads no member of this
    // object.
    Owner()->Destroy();
    load();
}

void DebugStartMenu::ResetSaveGame() {
    // With no file system or no saved file there is nothing to delete, and a failed delete is only
    // logged. Continue runs in each case.
    if (FileSystem* files = Services::Current().fileSystem; files && files->Exists(PLAYER_FILE)) {
        if (files->Delete(PLAYER_FILE)) LogInfo(std::string("Deleted ") + PLAYER_FILE);
        else LogWarning(std::string("Could not delete ") + PLAYER_FILE);
    }
    Continue();
}

namespace {

void AddMenuButton(SceneObject& parent, const char* name, float y, std::function<void()> onClick) {
    SceneObject* button = parent.CreateChild(name);
    button->Transform().anchoredPosition = {0, y};
    button->Transform().SetSize({460, 110});
    auto* image = button->AddComponent<Image>();
    image->color = Color(0.2f, 0.2f, 0.25f, 1);
    auto* click = button->AddComponent<Button>();
    click->targetGraphic = image;
    click->onClick.Subscribe(std::move(onClick)).Detach();
    SceneObject* label = button->CreateChild("Label");
    label->Transform().Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = name;
    text->fontSize = 36;
    text->color = Color::White();
    text->alignment = TextAnchor::MiddleCenter;
}

}  // namespace

std::unique_ptr<SceneObject> CreateDebugStartMenu(std::function<void()> loadGame) {
    auto root = std::make_unique<SceneObject>("DebugStartMenu");
    root->Transform().Stretch();
    root->AddComponent<Canvas>();
    auto* backdrop = root->AddComponent<Image>();
    backdrop->color = Color(0.08f, 0.08f, 0.1f, 1);
    // Its own, for its two buttons; the game brings the next one.
    root->CreateChild("EventSystem")->AddComponent<EventSystem>();
    auto* menu = root->AddComponent<DebugStartMenu>();
    menu->loadGame = std::move(loadGame);
    // Centres 180 apart with buttons 110 high leave a gap of 70 between the two.
    AddMenuButton(*root, "Continue", 90, [menu] { menu->Continue(); });
    AddMenuButton(*root, "Reset Save Game", -90, [menu] { menu->ResetSaveGame(); });
    return root;
}

}  // namespace wenlo
