/*
 * Builds the object tree of the crystals game and wires it to one CrystalGame component on the
 * frame's interaction object. BuildCrystalsGame makes the frame first, then hangs the glows and
 * sparkles on the background panel and the stand and crystals on the front panel. Each helper
 * stores its parts in the game or its controller as plain pointers, while the returned root owns
 * the tree. The pack table feeds both the game's own definition and the shared list of looks, so
 * the two agree on the IDs.
 */
#include "games/calm/crystals/CrystalsGameScene.h"

#include <string>

#include "audio/AudioUtil.h"
#include "customization/MiniGameLooks.h"
#include "flow/FlowSceneParts.h"
#include "games/calm/crystals/CrystalBackgroundController.h"
#include "games/calm/crystals/CrystalController.h"
#include "games/calm/crystals/CrystalGame.h"
#include "games/calm/crystals/CrystalTones.h"
#include "minigame/MiniGameFrame.h"
#include "platform/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

constexpr engine::Color NIGHT = engine::Color::Hex(0x3A2D52);
// Serves both as the tap rectangle and as the picture size. At 110 wide and 100 apart,
// neighbouring crystals overlap slightly.
constexpr engine::Vec2 CRYSTAL_SIZE{110, 180};
constexpr engine::Vec2 GLOW_SIZE{250, 250};

// Left to right, low to high: rose, apricot, gold, sage, teal, lavender, pale lilac.
constexpr unsigned COLORS[CrystalGame::CRYSTAL_COUNT] = {0xE5AAAE, 0xF7C08F, 0xF8DC97, 0xB3C79D,
                                                         0x9CCAC3, 0xA593BC, 0xDCD2E6};

// One row per pack. The id ends up both in the game's definition and in the catalogue entry, and
// the order of the rows becomes the order of the definition.
struct Pack {
    const char* id;
    const char* name;
    const char* description;
    const char* crystal;
    const char* glow;
    engine::Vec2 glowScale;
    bool counterRotate;
};

const Pack PACKS[] = {
    {"quartz", "Quartz", "Tall clear points that lean out like a little choir.", "crystals/quartz", "crystals/halo",
     {1, 1}, false},
    {"moonstone", "Moonstones", "Round, smooth stones that sit up straight and shimmer like moonlight.",
     "crystals/moonstone", "crystals/glow_star", {1.1f, 1.1f}, true},
};

// Moves a colour 15% of the way to white, so a channel of 0.80 becomes 0.83. The crystal's body is
// thus a little lighter than its glow.
engine::Color Pale(engine::Color c) { return engine::Color::Lerp(c, engine::Color::White(), 0.15f); }

engine::SceneObject* AddCrystal(engine::SceneObject& stand, int index, CrystalGame* game) {
    engine::SceneObject* crystal = stand.CreateChild("Crystal" + std::to_string(index));
    // Index 0 gives -300, index 3 gives 0 and index 6 gives 300, so the row is centred only for
    // seven crystals. The height and the tilt below both follow from this x.
    const float x = -300.0f + 100.0f * static_cast<float>(index);
    crystal->Transform().anchorMin = crystal->Transform().anchorMax = {0.5f, 0.5f};
    // A shallow arch: -160 for the middle crystal, and 0.0008 * 300 * 300 = 72 lower, at -232, for
    // the two outer ones. The tilt runs from 15 on the left to -15 on the right.
    crystal->Transform().anchoredPosition = {x, -230 + 70 - 0.0008f * x * x};
    crystal->Transform().SetSize(CRYSTAL_SIZE);
    // The crystals fan out from the middle, like a hand of cards.
    crystal->Transform().rotation = -x * 0.05f;
    // The crystal's whole rectangle takes the tap.
    crystal->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);

    auto* controller = crystal->AddComponent<CrystalController>();
    controller->glowColor = engine::Color::Hex(COLORS[index]);
    controller->glow = flowscene::MakeSprite(*crystal, "Glow", "", {0, 0}, GLOW_SIZE);
    controller->glow->color = controller->glowColor;
    controller->background = flowscene::MakeSprite(*crystal, "Crystal", "", {0, 0}, CRYSTAL_SIZE);
    controller->background->color = Pale(controller->glowColor);
    controller->successClip = CrystalTones::Tone(index);
    // Notes count from 1 and crystals from 0, so crystal 0 takes note 1 and crystal 6 takes note
    // 7.
    controller->successClipPitch = AudioUtil::CalculatePitchFromNote(index + 1, 0);
    controller->successVolume = 0.8f;
    controller->failClip = CrystalTones::Failure();
    controller->failVolume = 0.7f;
    controller->game = game;
    return crystal;
}

// Places the emitter low on the screen, at -420, and points it upwards. With these ranges a
// sparkle travels between 35 * 7 = 245 and 70 * 11 = 770 units in its life, so a change to speed
// or lifetime also changes how high the sparkles reach.
void AddSparkles(engine::SceneObject& parent, CrystalGame* game) {
    engine::SceneObject* o = parent.CreateChild("CrystalsSparkles");
    o->Transform().anchorMin = o->Transform().anchorMax = {0.5f, 0.5f};
    o->Transform().anchoredPosition = {0, -420};
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->sprite = engine::Sprite::Named("fx/sparkle");
    p->startLifetime = {7, 11};
    p->startSpeed = {35, 70};
    p->startSize = {10, 22};
    p->startRotation = {0, 360};
    p->startAngularVelocity = {-40, 40};
    p->startColor = {engine::Color::Hex(0xF8DC97, 0.9f), engine::Color::Hex(0xFFF9EF, 0.9f)};
    // Ending at alpha 0 lets a sparkle fade away instead of vanishing at full brightness.
    p->colorAtDeath = engine::Color(1, 1, 1, 0);
    p->sizeAtDeath = 0.4f;
    p->direction = {0, 1};
    p->spreadAngle = 30;
    p->shapeRadius = 380;
    p->maxParticles = 1200;
    game->particles = p;
}

// The picture gets its colour once, here; showing and hiding go through the returned group's
// alpha, which starts at 0.
engine::CanvasGroup* AddMoodGlow(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 size,
                                 engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().Stretch();
    flowscene::MakeSprite(*o, std::string(name) + "Picture", sprite, {0, 420}, size)->color = color;
    auto* group = o->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // The layer is stretched over its whole parent, so it must let taps through even while it
    // can't be seen.
    group->blocksRaycasts = false;
    return group;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildCrystalsGame() {
    MiniGameFrame frame = BuildMiniGameFrame("CrystalsGame", "Crystals", WenloMiniGameId::Crystal, {.color = NIGHT});
    // Created before the parts, because the helpers below write into it or keep a pointer to it.
    auto* game = frame.interaction->AddComponent<CrystalGame>();
    game->host = frame.host;

    // The glow behind everything, white at rest and coloured while a crystal sings. It and the round's
    // feedback fade on a restart; the night behind them and the vignette over them stay.
    engine::SceneObject& glows = *frame.backgroundPanel;
    engine::SceneObject* glowLayer = glows.CreateChild("CrystalsBackgroundGlow");
    glowLayer->Transform().Stretch();
    glowLayer->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* glow = glowLayer->AddComponent<CrystalBackgroundController>();
    glow->glowImages.push_back(
        flowscene::MakeSprite(*glowLayer, "CrystalsGlowWide", "fx/glow", {0, -120}, {1300, 1300}));
    glow->glowImages.push_back(
        flowscene::MakeSprite(*glowLayer, "CrystalsGlowNear", "fx/bloom", {0, -200}, {800, 800}));
    game->background = glow;
    AddSparkles(glows, game);
    game->moodFeedback =
        AddMoodGlow(glows, "CrystalsMoodFeedback", "fx/glow", {700, 520}, engine::Color::Hex(0xFDE4C6));
    game->boostMoodFeedback =
        AddMoodGlow(glows, "CrystalsBoostFeedback", "fx/bloom", {560, 420}, engine::Color::Hex(0xF8DC97));
    // Goes on the background itself and not on its panel, which holds the parts that fade.
    AddMiniGameVignette(*frame.background);

    engine::SceneObject& panel = *frame.panel;
    flowscene::MakeSprite(panel, "CrystalsStand", "crystals/stand", {0, -330}, {720, 220});
    // Pushed in index order, so crystals[i] is the one that sings note i + 1.
    for (int i = 0; i < CrystalGame::CRYSTAL_COUNT; ++i) game->crystals.push_back(AddCrystal(panel, i, game));
    game->finalSuccessClip = CrystalTones::FinalChord();
    game->finalSuccessVolume = 0.8f;

    std::vector<MiniGameLook> looks;
    for (const Pack& pack : PACKS) {
        CrystalsGameDefinition::CustomizationDefinition d;
        d.customizationID = pack.id;
        d.crystal = engine::Sprite::Named(pack.crystal);
        d.glow = engine::Sprite::Named(pack.glow);
        d.glowScale = pack.glowScale;
        d.counterRotate = pack.counterRotate;
        game->definition.customization.push_back(d);
        // The second field repeats the customizationID set above. The two must stay equal for a
        // look chosen from the catalogue to match its pack here.
        looks.push_back({std::string("crystals_") + pack.id, pack.id, pack.name, pack.description,
                         engine::Sprite::Named(pack.crystal)});
    }
    AddMiniGameLooks(CustomizationItemType::CrystalsPack, "crystals", looks);
    // It waits for the game flow to open it.
    frame.interaction->SetActive(false);
    // The move has to be written out: root is a member of the local frame, so it is not moved
    // implicitly, and a unique_ptr can't be copied.
    return std::move(frame.root);
}

}  // namespace wenlo
