#include "flow/ToggleOptionsMenuScene.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/ToggleOptionsMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildToggleOptionsCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("ToggleOptionsCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<ToggleOptionsMenu>();

    engine::SceneObject* panel =
        flowscene::MakeImage(*canvas, "ToggleOptionsPanel", {0, 0}, {620, 900}, flowscene::PANEL_COLOR)->Owner();
    menu->optionsMenuGroup = flowscene::AddGroup(*panel, 0.1f);
    menu->title = flowscene::MakeText(*panel, "ToggleOptionsTitle", "", {0, 360}, {560, 80}, 40);

    auto* group = panel->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 5; ++i) {
        engine::Image* back = flowscene::MakeImage(*panel, "ToggleOption" + std::to_string(i), {0, 220 - 110.0f * i},
                                                   {480, 90}, flowscene::BUTTON_COLOR);
        engine::SceneObject* row = back->Owner();
        engine::Image* check = flowscene::MakeImage(*row, "Check", {-200, 0}, {40, 40}, flowscene::TEXT_COLOR);
        check->raycastTarget = false;
        flowscene::MakeText(*row, "Label", "", {30, 0}, {380, 80}, 30);
        auto* toggle = row->AddComponent<engine::Toggle>();
        toggle->targetGraphic = back;
        toggle->graphic = check;
        toggle->SetGroup(group);
        toggle->onValueChanged.Subscribe([menu, i](bool) { menu->OnToggle(i); }).Detach();
        menu->toggles.push_back(toggle);
    }
    flowscene::MakeButton(*panel, "ToggleOptionsCloseButton", "Done", {0, -360}, {360, 90},
                          [menu] { menu->OnCloseButton(); });
    return canvas;
}

}  // namespace wenlo
