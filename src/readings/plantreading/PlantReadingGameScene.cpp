/*
 * Builds the object tree for the plant game and wires it up. The mini-game frame supplies the root
 * and the host, PlantReadingGame goes on the interaction object, and BuildPlant adds the glows,
 * the stalk, the slots and the pointers, storing plain pointers to them in the game. The caller
 * receives the root and with it the whole tree, so those pointers hold for as long as the tree
 * does. Slots, reading button and interaction object are handed over switched off.
 */
#include "readings/plantreading/PlantReadingGameScene.h"

#include <string>

#include "debug/UILineRenderer.h"
#include "flow/FlowSceneParts.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "readings/plantreading/PlantReadingGame.h"
#include "readings/plantreading/PlantReadingLeafController.h"
#include "readings/plantreading/PlantReadingNodeController.h"

namespace wenlo {

namespace {

using engine::Vec2;

// Enough for a plant of 14 control points, whose melody has 11 notes.
constexpr int SLOT_COUNT = 30;
constexpr Vec2 PLANT_CENTRE{0, 30};
// MakeControlPoints takes half of this width, less a margin, as the stalk's sideways reach.
constexpr Vec2 PLANT_SIZE{640, 1000};
// Also feeds that margin and, through LayoutSlots, the height at which the answers sit.
constexpr Vec2 SLOT_SIZE{110, 110};
constexpr engine::Color STALK = engine::Color::Hex(0x5A7658);
constexpr engine::Color ANSWER_INK = engine::Color::Hex(0x3A2D52);

// Starts at the parent's centre; the game moves the pointers from there.
engine::Image* AddPicture(engine::SceneObject& parent, const std::string& name, const char* sprite, Vec2 size) {
    return flowscene::MakeSprite(parent, name, sprite, {0, 0}, size);
}

// Hidden on the stalk, a closed bud while the finger comes, unfolding over a second, open.
void AddLeafAnimations(engine::Animator& animator) {
    const engine::Sprite bud = engine::Sprite::Named("plantreading/leaf_bud");
    const engine::Sprite half = engine::Sprite::Named("plantreading/leaf_half");
    const engine::Sprite open = engine::Sprite::Named("plantreading/leaf");
    engine::AnimationClip stalk("Stalk");
    // "Leaf" names the child picture made in AddSlot, so the two have to change together.
    stalk.Alpha("Leaf", {{0, 0}});
    engine::AnimationClip budding("Bud");
    budding.Alpha("Leaf", {{0, 0}, {0.3f, 1}}).Sprites("Leaf", {{0, bud}});
    engine::AnimationClip unfurl("Unfurl");
    unfurl.Alpha("Leaf", {{0, 1}}).Sprites("Leaf", {{0, bud}, {0.35f, half}, {0.7f, open}});
    // The last picture comes at 0.7, so the explicit length holds the open leaf for another 0.3
    // before the clip ends.
    unfurl.SetLength(1);
    engine::AnimationClip unfurled("Unfurled");
    unfurled.Alpha("Leaf", {{0, 1}}).Sprites("Leaf", {{0, open}});
    animator.AddState("Stalk", stalk);
    animator.AddState("Bud", budding);
    animator.AddState("Unfurl", unfurl);
    animator.AddState("Unfurled", unfurled);
}

// Both controllers share the slot's object, animator and text, and the node reaches its leaf
// through `node->leaf`. Every slot gets a leaf, because which slots bear one is decided anew for
// each plant.
PlantReadingNodeController* AddSlot(engine::SceneObject& plant, int index, PlantReadingGame& game) {
    engine::SceneObject* slot = plant.CreateChild("PlantSlot" + std::to_string(index));
    slot->Transform().SetSize(SLOT_SIZE);
    auto* animator = slot->AddComponent<engine::Animator>();
    AddLeafAnimations(*animator);
    auto* node = slot->AddComponent<PlantReadingNodeController>();
    auto* leaf = slot->AddComponent<PlantReadingLeafController>();

    // The leaf grows from the node: its foot sits on the slot's centre. It starts with the
    // longest of its pictures' names, so the animations' picture changes never allocate.
    engine::Image* picture = AddPicture(*slot, "Leaf", "plantreading/leaf_half", SLOT_SIZE);
    // LayoutSlots scales this picture; with the pivot at its foot, a smaller leaf stays attached
    // to the stalk.
    picture->Owner()->Transform().pivot = {0.5f, 0};
    // The height given here is provisional: LayoutSlots sets it from the leaf's scale.
    engine::Text* text = flowscene::MakeText(*slot, "Answer", "", {0, 0}, {220, 60}, 34);
    text->color = ANSWER_INK;
    text->fontStyle = engine::FontStyle::Bold;

    node->plantGame = &game;
    node->leaf = leaf;
    node->animator = animator;
    node->text = text;
    leaf->plantGame = &game;
    leaf->animator = animator;
    leaf->picture = picture;
    leaf->text = text;
    // The slot stays hidden until the game has placed and initialized it for a plant.
    slot->SetActive(false);
    return node;
}

// Slots, stalk and pointers all hang under the one "Plant" object, so the game can compare and
// copy their positions without converting them.
void BuildPlant(engine::SceneObject& interaction, PlantReadingGame& game, int slotCount) {
    engine::SceneObject* plant = interaction.CreateChild("Plant");
    plant->Transform().anchoredPosition = PLANT_CENTRE;
    plant->Transform().SetSize(PLANT_SIZE);

    game.moodFeedback = AddPicture(*plant, "MoodGlow", "fx/glow", {900, 900});
    // Alpha 0 keeps the glow unseen until the game's mood feedback raises it; the boost glow below
    // starts the same way.
    game.moodFeedback->color = engine::Color::Hex(0xFDE4C6, 0);
    game.boostMoodFeedback = AddPicture(*plant, "BoostGlow", "fx/glow", {700, 700});
    game.boostMoodFeedback->color = engine::Color::Hex(0xFFF1CF, 0);

    engine::SceneObject* line = plant->CreateChild("Stalk");
    // Stretched over the whole plant so that the line's points can be given in the slots'
    // coordinates.
    line->Transform().Stretch();
    auto* stalk = line->AddComponent<UILineRenderer>();
    stalk->color = STALK;
    stalk->lineThickness = 12;
    stalk->capType = CapType::Capped;
    // Keeps the line from catching touches meant for something else.
    stalk->raycastTarget = false;
    game.stalk = stalk;

    // The order is the tracing order: slot 0 is the bottom of the stalk and the last slot bears
    // the reading.
    for (int i = 0; i < slotCount; ++i) game.nodes.push_back(AddSlot(*plant, i, game));

    engine::Image* touch = AddPicture(*plant, "TouchPointer", "plantreading/pointer", {90, 90});
    touch->color = engine::Color::Hex(0xFFF9EF, 0.6f);
    engine::Image* lineDot = AddPicture(*plant, "LinePointer", "plantreading/pointer", {34, 34});
    lineDot->color = engine::Color::Hex(0x86A07A, 0.8f);
    engine::Image* node = AddPicture(*plant, "NodePointer", "fx/glow", {120, 120});
    node->color = engine::Color::Hex(0xF8DC97, 0.9f);
    game.touchPointer = touch->Owner();
    game.linePointer = lineDot->Owner();
    game.nodePointer = node->Owner();

    // The stalk starts at the soil and ends in a small crown above the last bend.
    game.zeroPoint = {0, -490, 0};
    game.firstControlPoint = {0, -400, 0};
    game.secondControlPoint = {0, -300, 0};
    // These last three points are used whole, so each plant ends at x = 0. Of the first three,
    // MakeControlPoints takes just the height and draws x itself. The heights must keep rising
    // from point to point, or the bends between them would run downwards.
    game.secondLastControlPoint = {0, 330, 0};
    game.lastControlPoint = {0, 400, 0};
    game.veryLastPoint = {0, 440, 0};
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPlantReadingGame() { return BuildPlantReadingGame(SLOT_COUNT); }

// Fewer than 14 slots still build a scene, but InitializeDoReading then grows no plant.
std::unique_ptr<engine::SceneObject> BuildPlantReadingGame(int slotCount) {
    MiniGameFrame frame = BuildMiniGameFrame("PlantReadingGame", "PlantReading", WenloMiniGameId::PlantReading,
                                             {.sprite = "plantreading/backdrop"});
    engine::SceneObject* interaction = frame.interaction;
    WenloMiniGame* host = frame.host;

    auto* game = interaction->AddComponent<PlantReadingGame>();
    game->host = host;
    game->successClip = engine::SynthLibrary::Get("crystal");
    game->successVolume = 0.55f;
    game->finalSuccessClip = engine::SynthLibrary::Get("chime");
    game->finalSuccessVolume = 0.7f;
    BuildPlant(*interaction, *game, slotCount);

    // The button sits in the same tree as the game, so the captured pointer lives as long as the
    // button. OnReading ignores clicks unless a reading is being shown.
    engine::Button* reading = flowscene::MakeButton(*interaction, "PlantReadingButton", "What does it say?", {0, -560},
                                                    {380, 96}, [game] { game->OnReading(); });
    game->readingButton = reading->Owner();
    game->readingButton->SetActive(false);
    interaction->SetActive(false);
    // The root is a member of a local struct, which a plain return would try to copy, and a
    // unique_ptr cannot be copied.
    return std::move(frame.root);
}

}  // namespace wenlo
