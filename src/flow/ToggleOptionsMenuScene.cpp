/*
 * Builds the canvas for ToggleOptionsMenu and wires its parts to it. The option rows and the
 * "Done" button are children of the panel, whose grid stacks them, while the title, the rule and
 * the round button sit on the frame at fixed places. Both closing buttons call the same handler,
 * and each row reports its own index to the menu, which fills in the texts later.
 */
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

// One cell of the column, for the option rows as well as "Done". Its width of 500 plus 60 at each
// side makes the panel's 620.
constexpr engine::Vec2 ROW{500, 100};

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
    // The box spans -232 to -168 across the row and the label -140 to 220, so a text keeps clear
    // of the box and inside the row's edges at -250 and 250.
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

    engine::SceneObject* frame = canvas->CreateChild("ToggleOptionsFrame");
    frame->Transform().Stretch();
    menu->optionsMenuGroup = flowscene::AddGroup(*frame, 0.1f);

    // The panel hangs from a fixed top edge and grows down to the rows the menu fills; the rows
    // it does not need fold away, and "Done" closes the column.
    constexpr float WIDTH = 620, TOP = 340;
    SlicedImage* panel = flowscene::MakePanel(*frame, "ToggleOptionsPanel", {0, TOP}, {WIDTH, 800});
    // With the pivot on the top edge, the position TOP names that edge, and a change of height
    // moves only the bottom.
    panel->Transform().pivot = {0.5f, 1};
    auto* grid = panel->Owner()->AddComponent<engine::GridLayout>();
    grid->cellSize = ROW;
    grid->spacing = {0, 16};
    grid->padding = {60, 60, 180, 60};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // Replaces the 800 given above. Five rows and "Done" need 6 * 100 + 5 * 16 + 180 + 60 = 920;
    // each row folded away takes off 116.
    grid->fitHeightToContent = true;

    // A child of the frame, because the grid would lay it out as one more cell of the panel. The
    // 180 of padding keeps the rows below it.
    menu->title = flowscene::MakeTitle(*frame, "ToggleOptionsTitle", "", {0, TOP - 122}, 420);
    flowscene::MakeImage(*frame, "ToggleOptionsRule", {0, TOP - 140}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;
    flowscene::MakeCloseButton(*frame, "ToggleOptionsDismissButton", {WIDTH / 2 - 64, TOP - 64},
                               [menu] { menu->OnCloseButton(); });

    engine::SceneObject& column = *panel->Owner();
    auto* group = column.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 5; ++i) {
        engine::Toggle* toggle = MakeOptionRow(column, i, group);
        // The index is captured by value and matches the toggle's place in menu->toggles, which
        // OnToggle relies on to find the toggle and its text.
        toggle->onValueChanged.Subscribe([menu, i](bool) { menu->OnToggle(i); }).Detach();
        menu->toggles.push_back(toggle);
    }
    flowscene::MakeButton(column, "ToggleOptionsCloseButton", "Done", {}, ROW, [menu] { menu->OnCloseButton(); });
    grid->LayoutNow();
    return canvas;
}

}  // namespace wenlo
