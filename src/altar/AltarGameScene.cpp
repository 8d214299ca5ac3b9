/*
 * Builds the altar's scene tree in code and wires it to the classes that run it. BuildAltarGame
 * makes the frame, adds the game component, then fills in its shelf, thing template, detail view
 * and inventory grid. Widgets call back through raw pointers to components of the same tree, so
 * those pointers hold as long as the tree does. The thing and cell templates are only handed over
 * here; their users call them later, once for each object needed. Positions are offsets from the
 * middle of the parent unless anchors are set.
 */
#include "altar/AltarGameScene.h"

#include <string>

#include "altar/AltarGame.h"
#include "altar/AltarKeyboard.h"
#include "config/AltarGameDefinition.h"
#include "altar/AltarThingController.h"
#include "altar/AltarThingDetailView.h"
#include "altar/AltarThingGrid.h"
#include "altar/AltarThingGridElement.h"
#include "audio/AudioManager.h"
#include "config/DefinitionManager.h"
#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/Menu.h"
#include "flow/SlicedImage.h"
#include "minigame/MiniGameFrame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// The shelf area: things and boards share this space; its lower edge is the floor.
// The floor sits at the things' no-fall line, so a thing that falls to it rests there.
constexpr engine::Vec2 SHELF_AREA{700, 420};
// With the area 420 high, its lower edge lies at -240 - 210 = -450 in the panel.
constexpr engine::Vec2 SHELF_AT{0, -240};
// The floor band under the shelf area, from its middle.
constexpr engine::Vec2 FLOOR_AT{0, -SHELF_AREA.y / 2 - 40};
// The band's middle is at -210 - 40 = -250, so at 80 high its top is at -210, the same height
// AltarGame::Floor works out. Changing the height means changing the 40 in FLOOR_AT as well.
constexpr engine::Vec2 FLOOR_SIZE{750, 80};

// The boards: top edge and width in the shelf area's space. The lower ones are narrower, so
// a thing near the side falls past them.
struct Board {
    float top, width;
};
// With the floor at -210, the levels are 210 apart, which leaves room for pictures 120 high. The
// top board stands above the area's own upper edge, which is at 210.
constexpr Board BOARDS[] = {{420, 340}, {210, 620}, {0, 440}};
constexpr float BOARD_THICKNESS = 26;

// The backdrop IDs match the catalogue's, in the same order.
struct Backdrop {
    const char* id;
    const char* picture;
};
// The first entry is also the default: the frame is built with its picture, and AltarGame falls
// back to index 0 when no saved choice matches.
constexpr Backdrop BACKDROPS[] = {{"altar_dusk", "altar/backdrop_dusk"},
                                  {"altar_linen", "altar/backdrop_linen"},
                                  {"altar_moss", "altar/backdrop_moss"},
                                  {"altar_tide", "altar/backdrop_tide"}};

// The dropdown reports a choice by its place in this list, so reordering changes what an index
// means. The call to AddOptions names the four entries one by one and must be kept in step.
const char* const PROMPTS[] = {"What it means", "What it reminds me of", "Where it came from", "A wish to go with it"};

// The object is built switched off, and AltarGame::SpawnThing switches it on once the controller
// has its game and record. The caller owns the result.
std::unique_ptr<engine::SceneObject> MakeThing(AltarGame* game) {
    auto thing = std::make_unique<engine::SceneObject>("AltarThing");
    thing->SetActive(false);
    // Fully transparent, it draws nothing but gives the button a surface to be pressed on.
    auto* hit = thing->AddComponent<engine::Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    auto* controller = thing->AddComponent<AltarThingController>();
    controller->button = thing->AddComponent<engine::Button>();
    controller->button->transition = engine::Selectable::Transition::None;
    // The subscription is detached because nothing here keeps its handle. The controller sits on
    // the same object as the button, so the captured pointer lasts as long as the click can fire.
    controller->button->onClick
        .Subscribe([game, controller] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClick();
            game->OnClickThing(controller);
        })
        .Detach();
    // Made before the picture so that it is drawn behind it. It spans -65 to -39, so it shows 5
    // units below the picture's lower edge at -60.
    engine::Image* shadow = flowscene::MakeSprite(*thing, "Shadow", "fx/glow", {0, -52}, {110, 26});
    shadow->color = engine::Color::Hex(0x2A2140, 0.35f);
    controller->thingImage = flowscene::MakeSprite(*thing, "Picture", "", {0, 0}, {120, 120});
    return thing;
}

// Boards and things get separate parents with the same place and size, so a board's position can
// be used directly as a height for things. Move or resize one without the other and things would
// rest beside the boards they seem to stand on. The things' parent is made last, which draws them
// in front.
void BuildShelf(engine::SceneObject& panel, AltarGame& game) {
    engine::SceneObject* area = panel.CreateChild("AltarShelves");
    area->Transform().anchoredPosition = SHELF_AT;
    area->Transform().SetSize(SHELF_AREA);
    int i = 0;
    for (const Board& board : BOARDS) {
        engine::SceneObject* shelf = area->CreateChild("AltarBoard" + std::to_string(i++));
        // The position is the middle of the board: a top of 210 gives 210 - 13 = 197, and
        // AltarGame::ReadShelves adds the 13 back.
        shelf->Transform().anchoredPosition = {0, board.top - BOARD_THICKNESS / 2};
        shelf->Transform().SetSize({board.width, BOARD_THICKNESS});
        auto* wood = shelf->AddComponent<engine::Image>();
        wood->color = engine::Color::Hex(0xA97457);
        wood->raycastTarget = false;
        // The light edge spans 5 to 13 above the board's middle, flush with its top. The shade
        // below starts at the underside, -13, and is 10 units shorter at each end.
        flowscene::MakeImage(*shelf, "Edge", {0, BOARD_THICKNESS / 2 - 4}, {board.width, 8}, engine::Color::Hex(0xCFA27F))
            ->raycastTarget = false;
        flowscene::MakeImage(*shelf, "Shade", {0, -BOARD_THICKNESS / 2 - 6}, {board.width - 20, 12},
                             engine::Color::Hex(0x2A2140, 0.25f))
            ->raycastTarget = false;
        game.shelves.push_back(shelf);
    }
    flowscene::MakeImage(*area, "AltarFloor", FLOOR_AT, FLOOR_SIZE, engine::Color::Hex(0x7A4E3E))
        ->raycastTarget = false;

    engine::SceneObject* things = panel.CreateChild("AltarThings");
    things->Transform().anchoredPosition = SHELF_AT;
    things->Transform().SetSize(SHELF_AREA);
    game.thingsParent = things;
    game.thingTemplate = [g = &game] { return MakeThing(g); };
}

// The root takes ownership and the returned pointer is only borrowed. The dim is added first, so
// the panel built afterwards lies in front of it.
engine::SceneObject* MakeNestedCanvas(engine::SceneObject& root, const std::string& name) {
    auto canvas = flowscene::MakeOverlay(name, flowlayers::MENUS);
    flowscene::AddDim(*canvas);
    flowscene::AddGroup(*canvas, 0);
    return root.AddChild(std::move(canvas));
}

engine::Button* SmallButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                            engine::Vec2 at, std::function<void()> onClick) {
    return flowscene::MakeButton(parent, name, label, at, {240, 86}, std::move(onClick),
                                 flowscene::ButtonStyle::Secondary);
}

AltarThingDetailView* BuildDetailView(engine::SceneObject& root) {
    engine::SceneObject* canvas = MakeNestedCanvas(root, "AltarThingDetailView");
    auto* view = canvas->AddComponent<AltarThingDetailView>();
    constexpr engine::Vec2 PANEL{640, 1100};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "AltarDetailPanel", {0, -20}, PANEL)->Owner();
    // TOP is 550, half the panel's height, so the close button sits at (256, 486), 64 in from both
    // the right and the upper edge.
    constexpr float TOP = PANEL.y / 2;
    flowscene::MakeCloseButton(*panel, "AltarDetailCloseButton", {PANEL.x / 2 - 64, TOP - 64},
                               [view] { view->OnCloseButtonClick(); });
    view->thingSprite = flowscene::MakeSprite(*panel, "AltarDetailPicture", "", {0, TOP - 170}, {200, 200});
    view->thingName = flowscene::MakeTitle(*panel, "AltarDetailName", "", {0, TOP - 330}, 480);
    view->tarotText = flowscene::MakeText(*panel, "AltarDetailTarot", "", {0, TOP - 370}, {480, 44}, flowscene::HINT_SIZE);
    view->tarotText->color = flowscene::HINT_COLOR;

    // The sliced picture serves as the dropdown's own object and as its target graphic; the note
    // field below is built the same way.
    SlicedImage* promptBack = flowscene::MakeSliced(*panel, "AltarDetailPrompt", flowscene::INPUT_ART, {0, 90}, {520, 80});
    view->promptDropdown = promptBack->Owner()->AddComponent<engine::Dropdown>();
    view->promptDropdown->targetGraphic = promptBack;
    view->promptDropdown->captionText =
        flowscene::MakeText(*promptBack->Owner(), "AltarDetailPromptLabel", "", {0, 2}, {460, 60}, 30);
    view->promptDropdown->itemFontSize = 30;
    view->promptDropdown->itemHeight = 64;
    view->promptDropdown->listColor = engine::Color::Hex(0xFFF9EF);
    view->promptDropdown->itemTextColor = flowscene::TEXT_COLOR;
    view->promptDropdown->chosenItemColor = engine::Color::Hex(0xFDE4C6);
    view->promptDropdown->AddOptions({PROMPTS[0], PROMPTS[1], PROMPTS[2], PROMPTS[3]});
    // Subscribed after the options are added, so filling the list cannot reach the view as a
    // choice by the player.
    view->promptDropdown->onValueChanged.Subscribe([view](int index) { view->OnPromptChange(index); }).Detach();

    SlicedImage* noteBack = flowscene::MakeSliced(*panel, "AltarDetailNote", flowscene::BUBBLE_ART, {0, -110}, {520, 260});
    view->noteInputField = noteBack->Owner()->AddComponent<engine::InputField>();
    view->noteInputField->targetGraphic = noteBack;
    view->noteInputField->lineType = engine::InputField::LineType::MultiLineNewline;
    view->noteInputField->characterLimit = 400;
    view->noteInputField->textComponent =
        flowscene::MakeText(*noteBack->Owner(), "AltarDetailNoteText", "", {0, 0}, {460, 220}, 30);
    view->noteInputField->textComponent->alignment = engine::TextAnchor::UpperLeft;
    // Uses the same box, size and alignment as the note text, so typing starts exactly where the
    // hint stood.
    engine::Text* placeholder =
        flowscene::MakeText(*noteBack->Owner(), "AltarDetailNotePlaceholder", "Write here", {0, 0}, {460, 220}, 30);
    placeholder->alignment = engine::TextAnchor::UpperLeft;
    placeholder->color = flowscene::HINT_COLOR.WithAlpha(0.6f);
    view->noteInputField->placeholder = placeholder;
    view->noteInputField->onEndEdit.Subscribe([view](const std::string& text) { view->OnEditNote(text); }).Detach();

    engine::Text* reset =
        flowscene::MakeText(*panel, "AltarDetailResetHint", "Undo draws a new meaning.", {0, -270}, {480, 40},
                            flowscene::HINT_SIZE);
    reset->color = flowscene::HINT_COLOR;
    // The view gets the whole object, not the text, so it can switch the hint on and off.
    view->resetMeaning = reset->Owner();

    constexpr float ROW1 = -345, ROW2 = -445;
    // Flip and Reverse share one place and one handler, so no more than one of them should be
    // visible at a time. The view holds both objects to choose between them.
    view->flipButton = SmallButton(*panel, "AltarDetailFlipButton", "Flip", {-130, ROW1},
                                   [view] { view->OnFlipButtonClick(); })->Owner();
    engine::Button* reverse =
        SmallButton(*panel, "AltarDetailReverseButton", "Reverse", {-130, ROW1}, [view] { view->OnFlipButtonClick(); });
    view->reverseButton = reverse->Owner();
    // The two arrows overlap in the same way, and the view holds each one separately.
    view->reverseReverseArrow = flowscene::MakeSprite(*reverse->Owner(), "ReverseArrow", "altar/arrow_reverse", {-86, 2}, {40, 40})->Owner();
    view->reverseCorrectArrow = flowscene::MakeSprite(*reverse->Owner(), "CorrectArrow", "altar/arrow_correct", {-86, 2}, {40, 40})->Owner();
    SmallButton(*panel, "AltarDetailUndoButton", "Undo", {130, ROW1}, [view] { view->OnUndoNoteButtonClick(); });
    flowscene::MakeButton(*panel, "AltarDetailRemoveButton", "Put away", {0, ROW2}, {300, 90},
                          [view] { view->OnRemoveButtonClick(); });
    return view;
}

// Makes one inventory cell that belongs to the caller. It has no size or place of its own here,
// since the grid layout it goes into arranges its children.
std::unique_ptr<engine::SceneObject> MakeCell() {
    auto cell = std::make_unique<engine::SceneObject>("AltarInventoryCell");
    SlicedImage* back = cell->AddComponent<SlicedImage>();
    back->sprite = engine::Sprite::Named(flowscene::BUBBLE_ART.sprite,
                                         {0, 0, flowscene::BUBBLE_ART.size.x, flowscene::BUBBLE_ART.size.y});
    // Shares the normal picture's rectangle, so both must have the same dimensions for the 40-unit
    // borders to fit either one.
    back->contrastSprite = engine::Sprite::Named(flowscene::BUBBLE_ART.contrastSprite, back->sprite.rect);
    back->borderLeft = back->borderRight = back->borderTop = back->borderBottom = 40;
    auto* element = cell->AddComponent<AltarThingGridElement>();
    element->button = cell->AddComponent<engine::Button>();
    element->button->targetGraphic = back;
    flowscene::SetWarmColors(*element->button);
    Menu::SetButtonListener(element->button, [element] { element->OnThingButtonClick(); });
    element->image = flowscene::MakeSprite(*cell, "Picture", "", {0, 0}, {120, 120});
    return cell;
}

AltarThingGrid* BuildGrid(engine::SceneObject& root) {
    engine::SceneObject* canvas = MakeNestedCanvas(root, "AltarThingGrid");
    auto* grid = canvas->AddComponent<AltarThingGrid>();
    constexpr engine::Vec2 PANEL{640, 1000};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "AltarGridPanel", {0, 0}, PANEL)->Owner();
    grid->thingsText = flowscene::MakeTitle(*panel, "AltarGridTitle", "Kept things", {0, PANEL.y / 2 - 130}, 440);
    grid->closeButton = flowscene::MakeCloseButton(*panel, "AltarGridCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                                                   [grid] { grid->OnCloseButtonClick(); });
    grid->emptyInvText = flowscene::MakeText(
        *panel, "AltarGridEmpty", "Nothing is put away. Things you take off the shelf wait here.", {0, 0}, {480, 200},
        flowscene::BODY_SIZE);

    engine::SceneObject* view = panel->CreateChild("AltarGridScroll");
    view->Transform().anchoredPosition = {0, -70};
    view->Transform().SetSize({560, 760});
    view->AddComponent<engine::RectMask2D>();
    // The transparent image lets a drag start in the gaps between cells as well as on them.
    auto* viewImage = view->AddComponent<engine::Image>();
    viewImage->color = engine::Color(1, 1, 1, 0);
    engine::SceneObject* content = view->CreateChild("AltarGridContent");
    // Anchored along the view's upper edge with the pivot on top, the content grows downwards as
    // rows are added. A width delta of 0 means exactly the view's 560.
    content->Transform().anchorMin = {0, 1};
    content->Transform().anchorMax = {1, 1};
    content->Transform().pivot = {0.5f, 1};
    content->Transform().sizeDelta = {0, 760};
    // Of those 560 units, padding takes 16 and the two gaps between columns 32, which leaves 512
    // for the three cells of a row.
    auto* layout = content->AddComponent<engine::GridLayout>();
    layout->spacing = {16, 16};
    layout->padding = {8, 8, 8, 8};
    layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    // Lets the content grow taller than the 760 of the viewport, which is what gives the scroll
    // view a distance to move.
    layout->fitHeightToContent = true;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    grid->scrollView = view;
    grid->scrollableContent = content;
    grid->thingTemplate = &MakeCell;
    return grid;
}

}  // namespace

// Fills the catalogue only when it is empty, so existing entries are kept and building the scene
// twice adds no duplicates. Without a definition manager it does nothing.
void FillAltarBackdrops() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return;
    auto& list = definitions->interactionDefinitions.altarGameDefinition.customization;
    if (!list.empty()) return;
    for (const Backdrop& b : BACKDROPS) list.push_back({b.id, engine::Sprite::Named(b.picture)});
}

// The backdrops are filled in first, so the catalogue is ready before AltarGame looks up the saved
// choice. The caller receives the root and with it the whole tree, including both overlays.
std::unique_ptr<engine::SceneObject> BuildAltarGame() {
    FillAltarBackdrops();
    MiniGameFrame frame =
        BuildMiniGameFrame("AltarGame", "Altar", WenloMiniGameId::Altar, {.sprite = BACKDROPS[0].picture});
    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panel = frame.panel;

    auto* game = interaction->AddComponent<AltarGame>();
    game->host = frame.host;
    // The chosen backdrop replaces the first one's picture.
    game->background = frame.backdrop->GetComponent<engine::Image>();
    // Both glows start with zero alpha and are handed to the mood feedback on each running Update.
    // Made before the shelf, they are drawn behind it.
    game->moodFeedback = flowscene::MakeSprite(*panel, "AltarMoodGlow", "fx/glow", {0, 120}, {900, 900});
    game->moodFeedback->color = engine::Color::Hex(0xFDE4C6, 0);
    game->boostMoodFeedback = flowscene::MakeSprite(*panel, "AltarMoodBoost", "fx/glow", {0, 120}, {600, 600});
    game->boostMoodFeedback->color = engine::Color::Hex(0xF8DC97, 0);
    BuildShelf(*panel, *game);
    // The keys' hint lies on the floor, clear of the "Kept things" button below it.
    AltarKeyboard::AddTo(*game, *panel, FLOOR_AT.y - FLOOR_SIZE.y / 2);
    // The button's upper edge is at -590 + 48 = -542, 12 units below the floor band, which ends at
    // -530 in the panel.
    flowscene::MakeButton(*panel, "AltarShelfButton", "Kept things", {0, -590}, {300, 96},
                          [game] { game->OnShelfButtonClick(0); });
    // The overlays hang under the root, not under the interaction, so switching the interaction
    // off does not hide them; AltarGame::Start switches both off at first.
    game->detailView = BuildDetailView(*frame.root);
    game->thingGrid = BuildGrid(*frame.root);
    // Left switched off with every pointer in place; switching it on later starts a visit through
    // AltarGame::OnEnable.
    interaction->SetActive(false);
    return std::move(frame.root);
}

}  // namespace wenlo
