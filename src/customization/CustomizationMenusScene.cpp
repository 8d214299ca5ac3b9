/*
 * Builds two pairs of canvases, a paged list and an info panel for the room and the same for
 * interactions, from one set of builders that take the kind. Each canvas builder adds the menu
 * component to a new canvas, stores pointers to the widgets in it and wires the buttons to its
 * methods. The flow keeps a reference to each finished canvas. Content arrives later through two
 * static hooks, which look up the menu component on the canvas they are given.
 */
#include "customization/CustomizationMenusScene.h"

#include <memory>
#include <string>

#include "customization/CustomizationInfoMenu.h"
#include "customization/CustomizationItemController.h"
#include "customization/CustomizationOptionsMenu.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/Menu.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 BOX{250, 300};
constexpr float PANEL_WIDTH = 640, PANEL_HEIGHT = 1000;
// The info panel sits over its list.
constexpr int INFO_LAYER = flowlayers::SUB_MENUS + 1;

const char* Prefix(CustomizationMenuKind kind) {
    return kind == CustomizationMenuKind::Room ? "RoomCustomization" : "InteractionCustomization";
}

// The picture and name are only placeholders here: SwitchToPage fills the box through
// SetCustomization or blanks it through Clear.
CustomizationItemController* MakeBox(engine::SceneObject& parent, CustomizationMenuKind kind, int index,
                                     engine::Vec2 position) {
    const std::string name = std::string(Prefix(kind)) + "Box" + std::to_string(index);
    SlicedImage* back = flowscene::MakeSliced(parent, name, flowscene::BUBBLE_ART, position, BOX);
    engine::SceneObject* o = back->Owner();
    auto* box = o->AddComponent<CustomizationItemController>();
    box->kind = kind;
    SlicedImage* glow = flowscene::MakeSliced(*o, "Chosen", flowscene::BUBBLE_ART, {}, BOX);
    glow->color = engine::Color::Hex(0xFDE4C6);
    // The glow is as large as the box and lies on top of its back, so it must not catch the
    // pointer hits meant for the button.
    glow->raycastTarget = false;
    // Parented to the glow, so `selection` below covers both the glow and its mark. In a 250 by
    // 300 box the mark's centre is at (81, 106), which keeps its 56 units inside the top right
    // corner at (125, 150).
    flowscene::MakeSprite(*glow->Owner(), "ChosenMark", "ui/check_mark", {BOX.x / 2 - 44, BOX.y / 2 - 44}, {56, 56});
    box->selection = glow->Owner();
    box->image = flowscene::MakeSprite(*o, "Preview", "", {0, 30}, {170, 170});
    box->image->preserveAspect = true;
    box->title = flowscene::MakeText(*o, "Name", "", {0, -108}, {BOX.x - 30, 60}, 28);
    box->button = o->AddComponent<engine::Button>();
    box->button->targetGraphic = back;
    flowscene::SetWarmColors(*box->button);
    Menu::SetButtonListener(box->button, [box] { box->StartInfo(); });
    return box;
}

std::unique_ptr<engine::SceneObject> BuildOptionsCanvas(CustomizationMenuKind kind) {
    const std::string prefix = Prefix(kind);
    auto canvas = flowscene::MakeOverlay(prefix + "OptionsCanvas", flowlayers::SUB_MENUS);
    auto* menu = canvas->AddComponent<CustomizationOptionsMenu>();
    // The default kind is Interaction, so a room list without this line would report its steps to
    // the interaction operations.
    menu->kind = kind;
    menu->comingSoon = engine::Sprite::Named("customization/coming_soon");

    engine::SceneObject* frame = canvas->CreateChild(prefix + "OptionsFrame");
    frame->Transform().Stretch();
    flowscene::AddDim(*frame);
    menu->optionsMenuGroup = flowscene::AddGroup(*frame, 0.1f);
    flowscene::MakePanel(*frame, prefix + "OptionsPanel", {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    // Positions count from the panel's centre with y upwards, so TOP is 500 and the title lands at
    // 378.
    constexpr float TOP = PANEL_HEIGHT / 2;
    menu->title = flowscene::MakeTitle(*frame, prefix + "OptionsTitle", "", {0, TOP - 122}, 440);
    flowscene::MakeImage(*frame, prefix + "OptionsRule", {0, TOP - 140}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;
    flowscene::MakeCloseButton(*frame, prefix + "OptionsCloseButton", {PANEL_WIDTH / 2 - 64, TOP - 64},
                               [menu] { menu->OnCloseButton(); });
    // Four boxes match CustomizationPage::PAGE_SIZE. With fewer, the last items of a full page
    // would have no box; a surplus box would stay empty.
    for (int i = 0; i < 4; ++i) {
        // Even indices go left and odd ones right, and the integer division picks the row. With 24
        // units between boxes this gives (-137, 150), (137, 150), (-137, -174) and (137, -174).
        const engine::Vec2 at{(i % 2 == 0 ? -1.f : 1.f) * (BOX.x / 2 + 12), 150 - (i / 2) * (BOX.y + 24)};
        menu->boxes.push_back(MakeBox(*frame, kind, i, at));
    }
    // The row's centre is at -410, so its 90-high buttons reach up to -365 and stay clear of the
    // lower boxes, which end at -324.
    constexpr float ROW = -TOP + 90;
    menu->pageBack = flowscene::MakeButton(*frame, prefix + "PageBack", "Back", {-190, ROW}, {170, 90},
                                           [menu] { menu->OnPageBackClicked(); }, flowscene::ButtonStyle::Secondary);
    menu->pageForward = flowscene::MakeButton(*frame, prefix + "PageForward", "Next", {190, ROW}, {170, 90},
                                              [menu] { menu->OnPageForwardClicked(); },
                                              flowscene::ButtonStyle::Secondary);
    menu->pageNumber = flowscene::MakeText(*frame, prefix + "PageNumber", "Page 1", {0, ROW + 4}, {180, 60},
                                           flowscene::BODY_SIZE);
    menu->pageNumber->color = flowscene::HINT_COLOR;
    return canvas;
}

std::unique_ptr<engine::SceneObject> BuildInfoCanvas(CustomizationMenuKind kind) {
    const std::string prefix = Prefix(kind);
    auto canvas = flowscene::MakeOverlay(prefix + "InfoCanvas", INFO_LAYER);
    auto* info = canvas->AddComponent<CustomizationInfoMenu>();
    info->kind = kind;
    engine::SceneObject* frame = canvas->CreateChild(prefix + "InfoFrame");
    frame->Transform().Stretch();
    // The list stays up behind the panel, dimmed; the panel covers it whole, so only its own
    // close button shows.
    flowscene::AddDim(*frame);
    constexpr float WIDTH = PANEL_WIDTH, HEIGHT = PANEL_HEIGHT, TOP = HEIGHT / 2;
    SlicedImage* panel = flowscene::MakePanel(*frame, prefix + "InfoPanel", {0, 0}, {WIDTH, HEIGHT});
    info->background = panel;
    info->image = flowscene::MakeSprite(*frame, prefix + "InfoPicture", "", {0, TOP - 200}, {240, 240});
    info->image->preserveAspect = true;
    info->title = flowscene::MakeTitle(*frame, prefix + "InfoTitle", "", {0, TOP - 400}, 440);
    info->description = flowscene::MakeText(*frame, prefix + "InfoDescription", "", {0, -40}, {440, 200},
                                            flowscene::BODY_SIZE - 4);
    // The order must follow CustomizationInfoMenu::Link, since the loop casts the index to a Link.
    // There must also be a label for each of the LINK_COUNT links, or the array is read past its
    // end.
    static constexpr const char* LINK_LABELS[] = {"Instagram", "Website", "Twitter", "Facebook"};
    for (int i = 0; i < CustomizationInfoMenu::LINK_COUNT; ++i) {
        // Two columns and as many rows as needed: (-115, -190), (115, -190), (-115, -266), (115,
        // -266). Buttons of 220 by 66 leave 10 units between them both ways.
        const engine::Vec2 at{(i % 2 == 0 ? -1.f : 1.f) * 115, -190 - (i / 2) * 76.f};
        const auto link = static_cast<CustomizationInfoMenu::Link>(i);
        info->links[i] = flowscene::MakeButton(*frame, prefix + "Info" + LINK_LABELS[i], LINK_LABELS[i], at,
                                               {220, 66}, [info, link] { info->OnClickLink(link); },
                                               flowscene::ButtonStyle::Secondary);
    }
    flowscene::MakeButton(*frame, prefix + "InfoChooseButton", "Choose", {0, -TOP + 90}, {320, 100},
                          [info] { info->OnClickItem(); });
    flowscene::MakeCloseButton(*frame, prefix + "InfoCloseButton", {WIDTH / 2 - 64, TOP - 64},
                               [info] { info->TryClose(); });
    return canvas;
}

}  // namespace

void AddCustomizationMenus(GameFlowManager& flow, engine::SceneObject& ui) {
    flow.roomCustomizationOptionsCanvas = ui.AddChild(BuildOptionsCanvas(CustomizationMenuKind::Room));
    flow.roomCustomizationInfoCanvas = ui.AddChild(BuildInfoCanvas(CustomizationMenuKind::Room));
    flow.interactionCustomizationOptionsCanvas = ui.AddChild(BuildOptionsCanvas(CustomizationMenuKind::Interaction));
    flow.interactionCustomizationOptionsInfoCanvas = ui.AddChild(BuildInfoCanvas(CustomizationMenuKind::Interaction));
    // One hook serves both kinds, since the canvas argument tells which list to fill. The type has
    // to be set before the canvas is switched on: OnEnable reads it to collect the items, and a
    // later change would leave the old items listed.
    GameFlowManager::hooks.prepareCustomizationOptions = [](engine::SceneObject* canvas, CustomizationItemType type,
                                                            const std::string& title) {
        auto* menu = canvas ? canvas->GetComponent<CustomizationOptionsMenu>() : nullptr;
        if (!menu) return;
        menu->customizationItemType = type;
        if (menu->title) menu->title->text = title;
    };
    GameFlowManager::hooks.prepareCustomizationInfo = [](engine::SceneObject* canvas, const std::string& itemID) {
        if (auto* info = canvas ? canvas->GetComponent<CustomizationInfoMenu>() : nullptr) info->SetCustomization(itemID);
    };
}

}  // namespace wenlo
