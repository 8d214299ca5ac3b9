#include "flow/ToggleOptionsMenuScene.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/FollowAlpha.h"
#include "flow/SlicedImage.h"
#include "flow/ToggleOptionsMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 ROW{500, 96};

// A cream row with a check box and its label; the chosen row glows apricot with its check.
engine::Toggle* MakeOptionRow(engine::SceneObject& list, int index, engine::ToggleGroup* group) {
    SlicedImage* back =
        flowscene::MakeSliced(list, "ToggleOption" + std::to_string(index), flowscene::BUBBLE_ART, {}, ROW);
    engine::SceneObject* row = back->Owner();
    SlicedImage* glow = flowscene::MakeSliced(*row, "Chosen", flowscene::BUBBLE_ART, {}, ROW);
    glow->color = engine::Color::Hex(0xFDE4C6);
    glow->raycastTarget = false;
    flowscene::MakeSprite(*row, "Box", "ui/check_box", {-200, 0}, {64, 64});
    engine::Image* check = flowscene::MakeSprite(*row, "Check", "ui/check_mark", {-200, 0}, {64, 64});
    auto* follow = glow->Owner()->AddComponent<FollowAlpha>();
    follow->source = check;
    follow->target = glow;
    engine::Text* label = flowscene::MakeText(*row, "Label", "", {40, 2}, {360, ROW.y - 10}, 34);
    label->alignment = engine::TextAnchor::MiddleLeft;

    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = check;
    flowscene::SetWarmColors(*toggle);
    toggle->SetGroup(group);
    return toggle;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildToggleOptionsCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("ToggleOptionsCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<ToggleOptionsMenu>();

    constexpr engine::Vec2 PANEL{620, 900};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "ToggleOptionsPanel", {0, 0}, PANEL)->Owner();
    menu->optionsMenuGroup = flowscene::AddGroup(*panel, 0.1f);
    menu->title = flowscene::MakeTitle(*panel, "ToggleOptionsTitle", "", {0, 356}, 440);
    flowscene::MakeImage(*panel, "ToggleOptionsRule", {0, 304}, {120, 4}, flowscene::RULE_COLOR)->raycastTarget =
        false;
    flowscene::MakeCloseButton(*panel, "ToggleOptionsDismissButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->OnCloseButton(); });

    // The rows a menu does not need fold away, and the rest stay centred.
    engine::SceneObject* list = panel->CreateChild("ToggleOptionsList");
    list->Transform().anchoredPosition = {0, 10};
    list->Transform().SetSize({ROW.x, 560});
    auto* grid = list->AddComponent<engine::GridLayout>();
    grid->cellSize = ROW;
    grid->spacing = {0, 16};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* group = list->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 5; ++i) {
        engine::Toggle* toggle = MakeOptionRow(*list, i, group);
        toggle->onValueChanged.Subscribe([menu, i](bool) { menu->OnToggle(i); }).Detach();
        menu->toggles.push_back(toggle);
    }
    grid->LayoutNow();

    flowscene::MakeButton(*panel, "ToggleOptionsCloseButton", "Done", {0, -346}, {360, 100},
                          [menu] { menu->OnCloseButton(); });
    return canvas;
}

}  // namespace wenlo
