/*
 * Assembles the object tree of the clothes game and hands ClothesGame the references it works
 * with. BuildBoard creates the glows, the parents for squares and clothes, and the trace line, and
 * stores BuildTile and BuildTileBackground as factories; no tile exists until CreateTiles calls
 * them for its cells. Names, sizes and child order set here are relied on by the game when it
 * places and animates those tiles.
 */
#include "games/handson/clothes/ClothesGameScene.h"

#include <string>
#include <vector>

#include "debug/ImagePulse.h"
#include "debug/UILineRenderer.h"
#include "games/MiniGameSceneParts.h"
#include "games/handson/HandsOnSounds.h"
#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesKeyboardPlay.h"
#include "games/handson/clothes/ClothesLooks.h"
#include "games/handson/clothes/ClothesTileBackgroundController.h"
#include "games/handson/clothes/ClothesTileController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The part of a cell that takes the finger: smaller than the cell, so a diagonal stroke can
// pass between the straight neighbours.
constexpr Vec2 TILE_HIT_SIZE{96, 82};

// A tile: an invisible target for the finger, its picture as first child, and the bounce it
// makes when it lands.
std::unique_ptr<SceneObject> BuildTile() {
    auto tile = std::make_unique<SceneObject>("Clothes Tile");
    tile->Transform().SetSize(TILE_HIT_SIZE);
    // The pivot is the middle of the bottom edge, so a tile's position is where it stands;
    // LinePoint adds half the height to reach its centre.
    tile->Transform().pivot = {0.5f, 0};
    auto* target = tile->AddComponent<engine::Image>();
    target->color = Color::Clear();
    // The landing clip finds this child by its name, so the two strings must change together.
    AddPicture(*tile, "Picture", "", {0, 0}, {100, 100});
    auto* animator = tile->AddComponent<engine::Animator>();
    animator->AddState("Rest", engine::AnimationClip("Rest"));
    engine::AnimationClip land("LandFromFall");
    // The picture starts 8 units low, rises to 4 above and settles at 0.22. CondensingStep plays
    // it at a speed from 0.5 to 2, so it takes between 0.44 and 0.11.
    land.Position("Picture", {{0, {0, -8}}, {0.1f, {0, 4}}, {0.22f, {0, 0}}});
    animator->AddState("LandFromFall", land);
    animator->AddTransition("LandFromFall", "Rest").ExitTime(1);
    auto* controller = tile->AddComponent<ClothesTileController>();
    controller->animator = animator;
    // Stays off until CreateTiles has set the tile's fields and switches it on.
    tile->SetActive(false);
    return tile;
}

std::unique_ptr<SceneObject> BuildTileBackground(const std::string& sprite) {
    auto background = std::make_unique<SceneObject>("Clothes Tile Background");
    // CreateTiles divides by this 120 to fit the square to a cell, so a new size has to be changed
    // there too.
    background->Transform().SetSize({120, 120});
    auto* group = background->AddComponent<engine::CanvasGroup>();
    // Starts unseen; the game raises the alpha through the controller once the tile gets its
    // picture.
    group->alpha = 0;
    SceneObject* square = background->CreateChild("Square");
    square->Transform().Stretch();
    auto* image = square->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = false;
    auto* controller = background->AddComponent<ClothesTileBackgroundController>();
    controller->image = image;
    controller->group = group;
    // Both the square and its parent are off. CreateTiles switches on the parent and its child 0,
    // so the square must stay the first child.
    square->SetActive(false);
    background->SetActive(false);
    return background;
}

void BuildBoard(SceneObject& panel, ClothesGame& game) {
    game.moodFeedback = AddPicture(panel, "MoodFeedback", "fx/glow", {60, -80}, {900, 900}, Color::Hex(0xFDE4C6, 0));
    game.boostMoodFeedback =
        AddPicture(panel, "BoostMoodFeedback", "fx/glow", {60, -80}, {1050, 1050}, Color::Hex(0xF8DC97, 0));

    // Squares and clothes have separate parents, stretched alike, so the positions CreateTiles
    // measures from one origin line up in both.
    SceneObject* backgrounds = panel.CreateChild("Background Tiles");
    backgrounds->Transform().Stretch();
    game.backgroundTiles = backgrounds;
    SceneObject* board = panel.CreateChild("Board");
    board->Transform().Stretch();
    game.tileParent = board;

    SceneObject* lineLayer = panel.CreateChild("Trace Line Layer");
    // Stretched like the board, because the line's points are tile positions in the board's
    // coordinates.
    lineLayer->Transform().Stretch();
    SceneObject* lineObject = lineLayer->CreateChild("Trace Line");
    lineObject->Transform().SetSize({0, 0});
    auto* line = lineObject->AddComponent<UILineRenderer>();
    line->lineThickness = 22;
    line->capType = CapType::Capped;
    line->joinType = JoinType::Bevel;
    // The line runs across the tiles being traced and would otherwise take the finger from them.
    line->raycastTarget = false;
    // Six rows of five make 30 tiles, so the longest possible chain fits without the list growing
    // during a stroke.
    line->points.reserve(32);
    game.line = line;
    game.linePulse = lineObject->AddComponent<ImagePulse>();
    lineObject->SetActive(false);

    game.clothesTileTemplate = BuildTile;
    // One template for each row the board can have: even rows use tile_a and odd rows tile_b. The
    // sprite name is captured by value, since the factory is called long after this loop has
    // ended.
    for (int row = 0; row < 6; ++row) {
        const std::string sprite = row % 2 == 0 ? "clothes/tile_a" : "clothes/tile_b";
        game.clothesTileBackgroundTemplates.push_back([sprite] { return BuildTileBackground(sprite); });
    }
    for (const char* name : {"shirt", "trousers", "sock", "sweater", "dress", "scarf", "towel", "beanie"})
        game.clothesImages.push_back(engine::Sprite::Named(std::string("clothes/") + name));
    for (const char* name : {"tissue_1", "tissue_2", "tissue_3"})
        game.tissueImages.push_back(engine::Sprite::Named(std::string("clothes/") + name));
    // Two colours, so a tissue gets a shade somewhere between them.
    game.tissueColorGroup = {"tissues", {Color::Hex(0xFFFFFF), Color::Hex(0xF6E9D3)}};
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildClothesGame() {
    auto root = std::make_unique<SceneObject>("ClothesGame");
    root->Transform().Stretch();
    MiniGameFrame frame = BuildMiniGameFrame(*root, "Clothes", WenloMiniGameId::Clothes,
                                             {.sprite = "clothes/background", .vignette = true});
    auto* game = frame.interaction->AddComponent<ClothesGame>();
    game->host = frame.host;
    game->definition = ClothesLooks::Definition();
    game->activeClip = HandsOnSounds::TraceNote();
    game->finalSuccessClip = HandsOnSounds::FoldChime();
    game->landingClip = HandsOnSounds::ClothLanding();
    // Has to come before the keyboard set-up, which takes its play area from the tileParent
    // assigned in here.
    BuildBoard(*frame.panel, *game);
    AddCloseButton(*frame.panel, "ClothesCloseButton", [game] { game->OnCloseButton(); });
    auto* keys = frame.interaction->AddComponent<ClothesKeyboardPlay>();
    keys->game = game;
    keys->pointer = frame.interaction->AddComponent<engine::KeyboardPointer>();
    keys->pointer->hint = ClothesKeyboardPlay::HINT;
    keys->pointer->playArea = game->tileParent;
    ClothesLooks::AddToCatalogue();
    // Handed back switched off, with the game's references already in place for when it is turned
    // on.
    frame.interaction->SetActive(false);
    return root;
}

}  // namespace wenlo
