/*
 * Builds the painting game's scene tree and wires its components together. The templates are
 * functions that make a fresh inactive object per call, which the game uses to fill the three cell
 * groups whenever it sets up a round. Groups, backing and finished picture share one centre and
 * size, so a cell position means the same place in each of them. The caller receives the root,
 * which owns the tree; the components keep plain pointers into it.
 */
#include "games/handson/painting/PaintingGameScene.h"

#include "games/MiniGameSceneParts.h"
#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingKeyboard.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "games/handson/painting/PaintingTileController.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

// Every painting is this many canvas units square, which 2, 3 and 4 divide.
constexpr float PAINTING_SIZE = 540;
constexpr engine::Vec2 PUZZLE_CENTRE{0, 60};
// The slot images show the painting this faintly, as a guide to where each piece belongs.
constexpr float GUIDE_ALPHA = 0.16f;

// The game positions cells relative to their group, so all groups must match in centre and size
// for images, slots and tiles to line up.
engine::SceneObject* AddGroup(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = PUZZLE_CENTRE;
    o->Transform().SetSize({PAINTING_SIZE, PAINTING_SIZE});
    return o;
}

std::unique_ptr<engine::SceneObject> SlotImageTemplate() {
    auto o = std::make_unique<engine::SceneObject>("Slot Image");
    auto* image = o->AddComponent<engine::Image>();
    image->color = {1, 1, 1, GUIDE_ALPHA};
    // The guide is only for looking at, so it must not catch touches.
    image->raycastTarget = false;
    o->SetActive(false);
    return o;
}

std::unique_ptr<engine::SceneObject> SlotTemplate() {
    auto o = std::make_unique<engine::SceneObject>("Slot");
    // The game looks for this controller on each new slot and adds one only if it is missing.
    o->AddComponent<PaintingSlotController>();
    o->SetActive(false);
    return o;
}

std::unique_ptr<engine::SceneObject> TileTemplate() {
    auto o = std::make_unique<engine::SceneObject>("Tile");
    auto* image = o->AddComponent<engine::Image>();
    // The tile itself must receive touches, since it is what the player drags.
    image->raycastTarget = true;
    o->AddComponent<PaintingTileController>()->image = image;
    // A faint edge, so neighbouring tiles read as pieces.
    engine::SceneObject* edge = o->CreateChild("Tile Edge");
    edge->Transform().Stretch();
    auto* edgeImage = edge->AddComponent<engine::Image>();
    edgeImage->sprite = engine::Sprite::Named("painting/tile_edge");
    // The edge covers the whole tile, so it has to let touches through to the tile's own image.
    edgeImage->raycastTarget = false;
    o->SetActive(false);
    return o;
}

engine::Sprite Painting(const char* name) {
    // The rectangle gives the picture's full size, so the pieces come out at whole units: 270, 180
    // or 135 for grids of 2, 3 or 4.
    return engine::Sprite::Named(std::string("painting/") + name, {0, 0, PAINTING_SIZE, PAINTING_SIZE});
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the game can hold a plain
// pointer to it.
const PaintingGameDefinition& PaintingDefinition() {
    static const PaintingGameDefinition definition{{
        {"meadow", Painting("art_meadow"), "Meadow", "Rolling hills under a warm afternoon sun."},
        {"seaside", Painting("art_seaside"), "Seaside", "A little boat on a calm teal sea."},
        {"nightsky", Painting("art_nightsky"), "Night Sky", "A crescent moon over sleeping hills."},
        {"flowers", Painting("art_flowers"), "Flowers", "A jar of blooms on the windowsill."},
        {"catnap", Painting("art_catnap"), "Cat Nap", "A ginger cat curled up in a sunbeam."},
    }};
    return definition;
}

std::unique_ptr<engine::SceneObject> BuildPaintingGame() {
    MiniGameFrame frame = BuildMiniGameFrame("PaintingGame", "Painting", WenloMiniGameId::Painting, {.drawn = false});

    // The wall and the vignette stay through a restart; the round's glows fade with it.
    engine::Image* wall = AddPicture(*frame.backdrop, "PaintingWall", "room/wall", {0, 0}, {1572, 1334});
    engine::SceneObject* backgroundPanelObject = frame.backgroundPanel;
    engine::Image* moodFeedback =
        AddPicture(*backgroundPanelObject, "PaintingMoodFeedback", "fx/glow", PUZZLE_CENTRE, {1000, 1000});
    // Both glows start fully transparent and show only once the mood feedback drives them.
    moodFeedback->color.a = 0;
    engine::Image* boost = AddPicture(*backgroundPanelObject, "PaintingBoostMoodFeedback", "fx/glow",
                                                  PUZZLE_CENTRE, {760, 760}, engine::Color::Hex(0xFFF1CF, 0));
    AddPicture(*frame.background, "PaintingVignette", "overlay/vignette", {0, 0}, {750, 1334}, {1, 1, 1, 0.6f});

    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panelObject = frame.panel;

    AddPicture(*panelObject, "PaintingFrame", "painting/frame", PUZZLE_CENTRE, {640, 640});
    AddPicture(*panelObject, "PaintingBacking", "", PUZZLE_CENTRE, {PAINTING_SIZE, PAINTING_SIZE},
                           engine::Color::Hex(0x3A2D52, 0.85f));
    // Added from back to front: guide images, slots, tiles, then the finished picture. The
    // finished picture must cover the tiles, because it fades to reveal them at the start and
    // stands in for them at the end.
    engine::SceneObject* slotImages = AddGroup(*panelObject, "PaintingSlotImages");
    engine::SceneObject* slots = AddGroup(*panelObject, "PaintingSlots");
    engine::SceneObject* tiles = AddGroup(*panelObject, "PaintingTiles");
    engine::Image* finished = AddPicture(*panelObject, "PaintingFinishedPiece", "", PUZZLE_CENTRE,
                                                     {PAINTING_SIZE, PAINTING_SIZE});

    WenloMiniGame* host = frame.host;

    auto* game = interaction->AddComponent<PaintingGame>();
    game->host = host;
    game->definition = &PaintingDefinition();
    game->wall = wall;
    game->moodFeedback = moodFeedback;
    game->boostMoodFeedback = boost;
    game->slotImageParent = slotImages;
    // The function itself is stored, not an object, because each round needs up to sixteen new
    // copies.
    game->slotImageTemplate = SlotImageTemplate;
    game->slotParent = slots;
    game->slotTemplate = SlotTemplate;
    game->tileParent = tiles;
    game->tileTemplate = TileTemplate;
    game->finishedPiece = finished;
    // Must equal the group size, or the cells would not fill the backing.
    game->gridDimension = PAINTING_SIZE;
    game->finalSuccessClip = engine::SynthLibrary::Get("chime");
    game->finalSuccessVolume = 0.8f;
    game->successClip = engine::SynthLibrary::Get("click");
    game->successVolume = 0.6f;
    auto* keys = interaction->AddComponent<PaintingKeyboard>();
    keys->game = game;
    keys->pointer = panelObject->AddComponent<engine::KeyboardPointer>();
    // The same tiles group that holds the pieces bounds the play area for the keyboard's finger.
    keys->pointer->playArea = tiles;
    keys->pointer->hint = "Arrows choose a piece, Return slides it";
    // Left inactive, so the game does not begin until its interaction is switched on.
    interaction->SetActive(false);
    // The root is a member of frame, so it is not moved implicitly on return, and a unique_ptr
    // cannot be copied.
    return std::move(frame.root);
}

}  // namespace wenlo
