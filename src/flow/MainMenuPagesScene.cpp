/*
 * Builds the skin, room, sound and credits pages and a plain dimmed backdrop, and hands them to
 * the flow. The first three share MakePage for canvas, dimmer, panel, title and rule; the credits
 * page lays out its own. Each builder puts its menu component on the canvas, points the
 * component's fields at the widgets it makes and returns the tree, which AddMainMenuPages then
 * moves under the common parent. Click handlers hold raw pointers to the menu or the flow, so both
 * must live as long as the buttons can be clicked.
 */
#include "flow/MainMenuPagesScene.h"

#include <string>
#include <vector>

#include "flow/AboutMenu.h"
#include "flow/AccessibilityOptionsView.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/Menu.h"
#include "flow/OtherOptionsMenu.h"
#include "flow/RoomOptionsMenu.h"
#include "flow/SkinColourController.h"
#include "flow/SkinOptionsMenu.h"
#include "flow/SkinPalmController.h"
#include "flow/SkinSlider.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// The size shared by all four pages. Offsets below are taken from the panel's centre, so its top
// edge is at y 500 and its right edge at x 320.
constexpr engine::Vec2 PANEL{640, 1000};

// A page's canvas with its panel, title and rule; the panel's canvas group goes to `group`.
engine::SceneObject* MakePage(std::unique_ptr<engine::SceneObject>& canvas, const std::string& name,
                              const std::string& title, engine::CanvasGroup*& group) {
    // The canvas goes back through the caller's unique_ptr while the panel is returned as a plain
    // pointer into it, so the panel is valid only as long as that canvas.
    canvas = flowscene::MakeOverlay(name + "Canvas", flowlayers::MENUS);
    flowscene::AddDim(*canvas);
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, name + "Panel", {0, 0}, PANEL)->Owner();
    group = flowscene::AddGroup(*panel, 0);
    // Clear of the close button in the corner, whatever the text size.
    flowscene::MakeTitle(*panel, name + "Title", title, {0, PANEL.y / 2 - 130}, 400);
    // Lands at 500 - 146 = 354, which is 16 below the title's 370. As decoration it takes no taps.
    flowscene::MakeImage(*panel, name + "Rule", {0, PANEL.y / 2 - 146}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;
    return panel;
}

void AddClose(engine::SceneObject& panel, const std::string& name, std::function<void()> onClick) {
    // 64 in from the top right corner on both axes: (256, 436) on this panel.
    flowscene::MakeCloseButton(panel, name + "CloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64}, std::move(onClick));
}

// The swatches: light to dark skins, then a few gentle fantasy ones.
constexpr uint32_t SWATCHES[] = {0xFFE3CF, 0xF2C6A5, 0xD9A07A, 0xB87650, 0x8D5235,
                                 0x592C1E, 0x3B1E14, 0x9FC7A8, 0xA8C8E8, 0xC8B3E6};

// The Slider and the SkinSlider both sit on the track object, with fill and handle nested below
// it; the caption is a separate child of the panel. The SkinSlider is returned so that the page
// can collect it.
SkinSlider* MakeSkinSlider(engine::SceneObject& panel, const std::string& name, const std::string& label,
                           SkinValueType type, float y) {
    engine::Text* caption = flowscene::MakeText(panel, name + "Label", label, {-220, y}, {140, 60}, flowscene::BODY_SIZE);
    caption->alignment = engine::TextAnchor::MiddleLeft;
    engine::Image* track = flowscene::MakeSprite(panel, name, "ui/slider_track", {60, y}, {380, 36});
    // Lets a press on the bare track reach the Slider, which is on the same object.
    track->raycastTarget = true;
    engine::SceneObject* sliderObject = track->Owner();
    engine::SceneObject* fillArea = sliderObject->CreateChild("Fill Area");
    // Six in from every edge, so a 380 by 36 track leaves the fill 368 by 24.
    fillArea->Transform().Stretch(6, 6, 6, 6);
    engine::SceneObject* fill = fillArea->CreateChild("Fill");
    // With no size of its own the fill covers just what its anchors span.
    fill->Transform().sizeDelta = {0, 0};
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->sprite = engine::Sprite::Named("ui/slider_fill");
    fillImage->raycastTarget = false;
    engine::SceneObject* handleArea = sliderObject->CreateChild("Handle Area");
    // Shortened by 24 at both ends, which leaves the handle 380 - 48 = 332 to travel in.
    handleArea->Transform().Stretch(24, 0, 24, 0);
    engine::SceneObject* handle = handleArea->CreateChild("Handle");
    handle->Transform().SetSize({56, 56});
    auto* knob = handle->AddComponent<engine::Image>();
    knob->sprite = engine::Sprite::Named("ui/slider_knob");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // The fill and handle must exist before this point, as the Slider is told which objects to
    // move and which image to tint.
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = knob;
    flowscene::SetWarmColors(*slider);
    auto* skin = sliderObject->AddComponent<SkinSlider>();
    skin->valueType = type;
    return skin;
}

std::unique_ptr<engine::SceneObject> BuildSkinPage() {
    std::unique_ptr<engine::SceneObject> canvas;
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* panel = MakePage(canvas, "SkinOptions", "Skin colour", group);
    // On the canvas rather than the panel, so switching the canvas on is what enables the page and
    // starts its fade.
    auto* menu = canvas->AddComponent<SkinOptionsMenu>();
    menu->panelGroup = group;

    // The companion as it will look; the face and the palms keep their own colours.
    engine::Image* body = flowscene::MakeSprite(*panel, "SkinPreview", "companion/neutral_1_body", {0, 190}, {300, 300});
    body->Owner()->AddComponent<SkinColourController>();
    flowscene::MakeSprite(*body->Owner(), "SkinPreviewPalms", "ui/skin_palm", {0, 0}, {300, 300})
        ->Owner()
        ->AddComponent<SkinPalmController>();
    // Palms and face are children of the body with the same size and no offset, so the three
    // layers line up. The face is made last to be drawn on top.
    flowscene::MakeSprite(*body->Owner(), "SkinPreviewFace", "companion/neutral_1_face", {0, 0}, {300, 300});

    constexpr int PER_ROW = 5;
    constexpr float STEP = 104;
    for (int i = 0; i < static_cast<int>(std::size(SWATCHES)); ++i) {
        // Centres a row of five on 0: columns 0 to 4 give -208, -104, 0, 104 and 208.
        const float x = (i % PER_ROW - (PER_ROW - 1) / 2.0f) * STEP;
        // Only two rows are laid out, the first five swatches above and the rest below. An
        // eleventh would fall exactly on the sixth, so a longer list needs another row here.
        const float y = i < PER_ROW ? -20 : -124;
        engine::Image* swatch = flowscene::MakeSprite(*panel, "SkinSwatch" + std::to_string(i), "ui/slider_knob",
                                                      {x, y}, {84, 84});
        swatch->color = engine::Color::Hex(SWATCHES[i]);
        swatch->raycastTarget = true;
        auto* button = swatch->Owner()->AddComponent<engine::Button>();
        button->targetGraphic = swatch;
        // The image's colour is the choice on offer, so pressing the button must not tint it.
        button->transition = engine::Selectable::Transition::None;
        // Both pointers are captured by value because swatch is a new variable on each turn of the
        // loop. The handler gets the image itself, and with it the colour set above.
        Menu::SetButtonListener(button, [menu, swatch] { menu->OnSkinColourBoxClicked(swatch); });
    }
    // A braced list is evaluated left to right, so the sliders are created as well as stored in
    // the order red, green, blue, with rows 80 apart.
    menu->skinSliders = {MakeSkinSlider(*panel, "SkinSliderR", "Red", SkinValueType::R, -250),
                         MakeSkinSlider(*panel, "SkinSliderG", "Green", SkinValueType::G, -330),
                         MakeSkinSlider(*panel, "SkinSliderB", "Blue", SkinValueType::B, -410)};
    AddClose(*panel, "SkinOptions", [menu] { menu->OnCloseButton(); });
    return canvas;
}

std::unique_ptr<engine::SceneObject> BuildRoomPage(GameFlowManager& flow) {
    std::unique_ptr<engine::SceneObject> canvas;
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* panel = MakePage(canvas, "RoomOptions", "Your room", group);
    auto* menu = canvas->AddComponent<RoomOptionsMenu>();
    menu->panelGroup = group;
    // The click handlers copy this pointer, so the flow has to outlive the page's buttons.
    GameFlowManager* f = &flow;
    struct Entry {
        const char* name;
        const char* label;
        void (GameFlowManager::*open)();
    };
    // One row per button: object name, caption and the flow method that opens the list. A new row
    // needs no other code, but takes another 140 of the panel's height.
    const Entry entries[] = {{"RoomDuvetButton", "Duvet", &GameFlowManager::StartDuvetCustomizationOptions},
                             {"RoomRugButton", "Rug", &GameFlowManager::StartRugCustomizationOptions},
                             {"RoomWallsButton", "Walls", &GameFlowManager::StartWallsCustomizationOptions},
                             {"RoomFootwearButton", "Footwear", &GameFlowManager::StartFootwareCustomizationOptions}};
    float y = 180;
    for (const Entry& e : entries) {
        // Copied out because the handler outlives this function's table; a reference to the entry
        // would dangle by the time of the click.
        auto open = e.open;
        flowscene::MakeButton(*panel, e.name, e.label, {0, y}, {440, 100}, [f, open] { (f->*open)(); });
        // The four buttons end up at 180, 40, -100 and -240, each 100 high with a gap of 40.
        y -= 140;
    }
    AddClose(*panel, "RoomOptions", [menu] { menu->OnCloseButton(); });
    return canvas;
}

std::unique_ptr<engine::SceneObject> BuildOtherPage() {
    std::unique_ptr<engine::SceneObject> canvas;
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* panel = MakePage(canvas, "OtherOptions", "Sound and music", group);
    auto* menu = canvas->AddComponent<OtherOptionsMenu>();
    menu->panelGroup = group;
    // Both captions are rewritten from the options state whenever the page is enabled, so the ON
    // given here does not decide what the player sees.
    engine::Button* sound =
        flowscene::MakeButton(*panel, "SoundButton", "Sound ON", {0, 282}, {440, 86}, [menu] { menu->OnSoundToggle(); });
    engine::Button* music =
        flowscene::MakeButton(*panel, "MusicButton", "Music ON", {0, 184}, {440, 86}, [menu] { menu->OnMusicToggle(); });
    AddAccessibilityOptions(*panel, {0, -154});
    // The label is found by the button's name with "Label" added and used without a check, so
    // renaming a button above means changing the name here as well.
    menu->soundText = sound->Owner()->Find("SoundButtonLabel")->GetComponent<engine::Text>();
    menu->musicText = music->Owner()->Find("MusicButtonLabel")->GetComponent<engine::Text>();
    flowscene::MakeText(*panel, "OtherOptionsHint", "Sound is the little clicks and chimes; music is the room's song.",
                        {0, -432}, {480, 72}, flowscene::HINT_SIZE)
        ->color = flowscene::HINT_COLOR;
    AddClose(*panel, "OtherOptions", [menu] { menu->OnCloseButton(); });
    return canvas;
}

// Headings and lines of the credits, top to bottom; a heading starts with '#'.
const std::vector<std::string>& CreditLines() {
    // Made on the first call and kept for the rest of the run, which is what makes returning a
    // reference valid.
    static const std::vector<std::string> lines = {
        "#Wenlo",
        "A calm game about looking after",
        "yourself and a small companion.",
        "",
        "#Made by",
        "the small Wenlo team,",
        "with care and many cups of tea.",
        "",
        "#Fonts",
        "Quicksand",
        "SIL Open Font License 1.1",
        "DejaVu Sans",
        "Bitstream Vera Fonts licence",
        "(DejaVu changes in the public domain)",
        "",
        "#Libraries",
        "SDL2, SDL2_image and SDL2_ttf",
        "zlib licence",
        "FreeType",
        "FreeType Licence",
        "libpng",
        "libpng licence",
        "zlib",
        "zlib licence",
        "nlohmann/json",
        "MIT licence",
        "CLI11",
        "BSD 3-Clause licence",
        "librsvg (draws the art at build time)",
        "LGPL 2.1 or later",
        "",
        "All from Debian.",
        "",
        "#Thank you",
        "for looking after yourself today.",
    };
    return lines;
}

// Headings, text and blank lines all take one row of this height, so the length of the credits
// depends only on the number of lines.
constexpr float LINE_HEIGHT = 52;
constexpr float VIEW_HEIGHT = 700;

std::unique_ptr<engine::SceneObject> BuildCreditsPage() {
    auto canvas = flowscene::MakeOverlay("CreditsCanvas", flowlayers::MENUS);
    flowscene::AddDim(*canvas);
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "CreditsPanel", {0, 0}, PANEL)->Owner();
    auto* menu = canvas->AddComponent<AboutMenu>();
    menu->aboutMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeTitle(*panel, "CreditsTitle", "About", {0, PANEL.y / 2 - 130}, 460);
    flowscene::MakeImage(*panel, "CreditsRule", {0, PANEL.y / 2 - 146}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;

    // The window the credits pass through; a finger anywhere on it drags them.
    engine::SceneObject* view = panel->CreateChild("CreditsView");
    // The window reaches from y 300 down to -400, between the rule at 354 and the bar at -440.
    view->Transform().anchoredPosition = {0, -50};
    view->Transform().SetSize({560, VIEW_HEIGHT});
    // Clips the lines to the window; the scrolled block is far taller than the panel.
    view->AddComponent<engine::RectMask2D>();

    const auto& lines = CreditLines();
    // The 35 lines give 35 * 52 = 1820. Added to the window's 700, that puts the repeat point
    // below at 2520, and it follows by itself when lines are added.
    const float height = LINE_HEIGHT * static_cast<float>(lines.size());
    engine::SceneObject* scroll = view->CreateChild("CreditsScroll");
    // Its top edge rises from the window's lower edge.
    scroll->Transform().anchorMin = scroll->Transform().anchorMax = {0.5f, 0};
    // With the pivot on the top edge, the block's y position is simply how far its top has risen
    // above the window's lower edge. The scroll positions set below are in that measure.
    scroll->Transform().pivot = {0.5f, 1};
    scroll->Transform().SetSize({560, height});
    // A second group inside the panel's, so the lines can be faded apart from the panel around
    // them.
    menu->credits = flowscene::AddGroup(*scroll, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool heading = !lines[i].empty() && lines[i][0] == '#';
        // Lines are placed from the block's centre, half a row in from the edge: the first at 910
        // - 26 = 884, the last at -884. A heading loses its '#' here.
        engine::Text* text = flowscene::MakeText(*scroll, "CreditsLine" + std::to_string(i),
                                                 heading ? lines[i].substr(1) : lines[i],
                                                 {0, height / 2 - LINE_HEIGHT * (static_cast<float>(i) + 0.5f)},
                                                 {560, LINE_HEIGHT}, heading ? flowscene::TITLE_SIZE - 6 : flowscene::HINT_SIZE + 4);
        if (heading) {
            text->color = flowscene::TITLE_COLOR;
            text->fontStyle = engine::FontStyle::Bold;
        }
    }
    menu->scrollCredits = scroll;
    // At 100 nearly two lines already show in the window, while the 0 used for a repeat has the
    // whole block just below it.
    menu->startPosition = 100;
    menu->repeatPosition = 0;
    // Once the last line has left the window's top.
    menu->repeatAtPosition = VIEW_HEIGHT + height;
    menu->socialMediaBar = flowscene::MakeImage(*panel, "CreditsBar", {0, -PANEL.y / 2 + 60}, {420, 6},
                                                flowscene::RULE_COLOR);
    menu->socialMediaBar->raycastTarget = false;
    flowscene::MakeCloseButton(*panel, "CreditsCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->OnCloseButton(); });
    return canvas;
}

}  // namespace

// The parent takes ownership of each canvas, and the flow's fields keep the plain pointers that
// AddChild returns. They stay valid only while those canvases remain under the parent.
void AddMainMenuPages(GameFlowManager& flow, engine::SceneObject& ui) {
    flow.skinOptionsCanvas = ui.AddChild(BuildSkinPage());
    flow.roomOptionsCanvas = ui.AddChild(BuildRoomPage(flow));
    flow.otherOptionsCanvas = ui.AddChild(BuildOtherPage());
    flow.creditsCanvas = ui.AddChild(BuildCreditsPage());
    // This one has a dimmer but no panel or menu component, and sits on the background layer
    // instead of the pages' own.
    auto backdrop = flowscene::MakeOverlay("RoomOptionsBackgroundCanvas", flowlayers::MENU_BACKGROUND);
    flowscene::AddDim(*backdrop);
    flow.roomOptionsBackgroundCanvas = ui.AddChild(std::move(backdrop));
}

}  // namespace wenlo
