/*
 * Builds the object tree of the massager mini-game and supplies the fixed data it plays with.
 * MassagerDefinition makes the scenes, palettes and numbers once; BuildMassagerGame logs what
 * Problems finds in them, adds pictures, particles and a flash to a common frame, and wires raw
 * pointers to these into a MassagerGame component. The pointers stay good only while the returned
 * tree lives. Shape and brush pixels are read later, when the game calls loadPictures, into a
 * component that owns them while the game holds plain pointers.
 */
#include "games/handson/massager/MassagerGameScene.h"

#include <cmath>

#include "debug/OverlayEffects.h"
#include "games/MiniGameSceneParts.h"
#include "games/handson/massager/MassagerBrush.h"
#include "games/handson/massager/MassagerGame.h"
#include "games/handson/massager/MassagerKeyboard.h"
#include "games/handson/massager/MassagerSounds.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/MiniGameLayer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/PictureLoader.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/Texture2D.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"

namespace wenlo {

namespace {

// Used for both the blocker and the receiver, so the two layers stay aligned; moving only one
// would shift the colours that show through.
constexpr engine::Vec2 SHAPE_CENTRE{0, -40};

// Fills the colour slots in order, and count tells how many are in use: G(2, 0xDCD2E6, 0xA593BC)
// leaves the last two at 0x000000, unused. Problems accepts counts from 2 to 4.
Gradient G(int count, unsigned a, unsigned b, unsigned c = 0, unsigned d = 0) {
    return {count, engine::Color::Hex(a), engine::Color::Hex(b), engine::Color::Hex(c), engine::Color::Hex(d)};
}

// Muted and cool at a low mood, warm and bright at a high one.
MoodPalette DuskPalette() {
    // A level may list several gradients but needs at least one, since Problems reports an empty
    // list.
    MoodPalette p;
    p.veryBadMoodPalette.gradients = {G(3, 0xA593BC, 0x6F5A88, 0x2F3262), G(2, 0xDCD2E6, 0xA593BC)};
    p.badMoodPalette.gradients = {G(3, 0xD3EAE5, 0x9CCAC3, 0x427679), G(4, 0xDCD2E6, 0xA593BC, 0x6F5A88, 0x4E3D66)};
    p.neutralMoodPalette.gradients = {G(4, 0xDCE6CC, 0xB3C79D, 0x86A07A, 0x5A7658), G(3, 0xF6E9D3, 0xCFA27F, 0xA97457)};
    p.goodMoodPalette.gradients = {G(4, 0xFDE4C6, 0xF7C08F, 0xEE9E6B, 0xC8744A), G(3, 0xF6D9D6, 0xE5AAAE, 0xC77F8C)};
    p.veryGoodMoodPalette.gradients = {G(4, 0xF8DC97, 0xF7C08F, 0xE5AAAE, 0xC77F8C),
                                       G(4, 0xFFF1CF, 0xF8DC97, 0xEDBE62, 0xEE9E6B),
                                       G(3, 0xD3EAE5, 0x9CCAC3, 0x66A19E)};
    return p;
}

MoodPalette GardenPalette() {
    MoodPalette p;
    p.veryBadMoodPalette.gradients = {G(3, 0xB3C79D, 0x86A07A, 0x5A7658), G(2, 0xDCE6CC, 0x86A07A)};
    p.badMoodPalette.gradients = {G(3, 0xDCE6CC, 0xB3C79D, 0x5A7658), G(3, 0xE6D1B1, 0xCFA27F, 0x7A4E3E)};
    p.neutralMoodPalette.gradients = {G(4, 0xF6E9D3, 0xDCE6CC, 0x86A07A, 0x5A7658), G(3, 0xF6D9D6, 0xE5AAAE, 0x94566A)};
    p.goodMoodPalette.gradients = {G(4, 0xF8DC97, 0xDCE6CC, 0xB3C79D, 0x86A07A), G(3, 0xFDE4C6, 0xE5AAAE, 0xC77F8C)};
    p.veryGoodMoodPalette.gradients = {G(4, 0xFFF1CF, 0xF8DC97, 0xB3C79D, 0x86A07A),
                                       G(4, 0xF6D9D6, 0xE5AAAE, 0xC77F8C, 0x94566A)};
    return p;
}

MoodPalette SeaPalette() {
    MoodPalette p;
    p.veryBadMoodPalette.gradients = {G(3, 0x9CCAC3, 0x427679, 0x2F3262), G(2, 0xD3EAE5, 0x66A19E)};
    p.badMoodPalette.gradients = {G(3, 0xD3EAE5, 0x66A19E, 0x2F3262), G(4, 0xDCD2E6, 0x9CCAC3, 0x66A19E, 0x427679)};
    p.neutralMoodPalette.gradients = {G(4, 0xD3EAE5, 0x9CCAC3, 0x66A19E, 0x427679), G(3, 0xFFF9EF, 0x9CCAC3, 0x427679)};
    p.goodMoodPalette.gradients = {G(4, 0xFDE4C6, 0xD3EAE5, 0x9CCAC3, 0x66A19E), G(3, 0xF8DC97, 0x9CCAC3, 0x427679)};
    p.veryGoodMoodPalette.gradients = {G(4, 0xFFF1CF, 0xF8DC97, 0x9CCAC3, 0x66A19E),
                                       G(4, 0xF6D9D6, 0xFDE4C6, 0xD3EAE5, 0x9CCAC3)};
    return p;
}

// The art as pixels, read side by side; the fallback disc, logged, for one that cannot be read.
std::vector<std::unique_ptr<engine::Texture2D>> LoadPictures(const std::vector<std::string>& names,
                                                             const std::vector<int>& fallbackSizes,
                                                             const std::vector<bool>& soft) {
    // Without a loader the list holds one null per name, so the loop below replaces each entry
    // with a disc.
    engine::PictureLoader* loader = engine::Services::Current().pictures;
    std::vector<std::unique_ptr<engine::Texture2D>> pictures =
        loader ? loader->LoadAll(names, 1) : std::vector<std::unique_ptr<engine::Texture2D>>(names.size());
    // Makes pictures[i] valid for each name even if the loader returned a shorter list; the added
    // entries are null and get a disc.
    pictures.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // A picture with no width or height counts as unreadable, just like a null one.
        if (pictures[i] && pictures[i]->Width() > 0 && pictures[i]->Height() > 0) continue;
        engine::LogWarning("MassagerGame: no picture \"" + names[i] + "\"; a plain disc stands in.");
        // fallbackSizes and soft are read at the same index as names, so the caller must pass
        // three lists of equal length.
        pictures[i] = MassagerBrush::Disc(fallbackSizes[i], soft[i], names[i]);
    }
    return pictures;
}

// Keeps the loaded pictures alive as long as the game that paints them.
class MassagerPictures : public engine::Component {
public:
    // Each texture sits in its own allocation, so moving or regrowing this vector leaves the
    // game's raw pointers valid; replacing or clearing the entries does not.
    std::vector<std::unique_ptr<engine::Texture2D>> pictures;
};

}  // namespace

const MassagerGameDefinition& MassagerDefinition() {
    // Built on the first call and kept until the program ends, which lets the game and its loader
    // hold on to its address.
    static const MassagerGameDefinition definition = [] {
        MassagerGameDefinition d;
        d.customization = {
            {"dusk", DuskPalette(), engine::Sprite::Named("massager/scene_dusk"), "Dusk",
             "Lavender evening light, and colours that warm up as you do."},
            {"garden", GardenPalette(), engine::Sprite::Named("massager/scene_garden"), "Garden",
             "Leafy greens and blossom pinks, like a walk in the park."},
            {"sea", SeaPalette(), engine::Sprite::Named("massager/scene_sea"), "Sea",
             "Cool teals and deep blues that wash the tension away."},
        };
        // The order matters, because the position in this list is the mood level: index 0 is very
        // good and index 4 very bad.
        d.receiverShapes = {"massager/shape_verygood", "massager/shape_good", "massager/shape_neutral",
                            "massager/shape_bad", "massager/shape_verybad"};
        d.brush = "massager/brush";
        d.brushFactors = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
        d.particleSizes = {30, 26, 22, 18, 16};
        d.particleRates = {3, 2, 2, 1, 1};
        return d;
    }();
    return definition;
}

std::unique_ptr<engine::SceneObject> BuildMassagerGame() {
    const MassagerGameDefinition& definition = MassagerDefinition();
    // Problems are only logged; the scene is still built with the definition as it is.
    for (const std::string& problem : definition.Problems()) engine::LogError("MassagerGame: " + problem);

    MiniGameFrame frame = BuildMiniGameFrame("MassagerGame", "Massager", WenloMiniGameId::Massager, {.drawn = false});
    // The base stays through a restart; the round's glows fade with it.
    AddPicture(*frame.backdrop, "MassagerBase", "", {0, 0}, {750, 1334}, engine::Color::Hex(0x3A2D52));
    engine::SceneObject* backgroundPanelObject = frame.backgroundPanel;
    engine::Image* moodFeedback =
        AddPicture(*backgroundPanelObject, "MassagerMoodFeedback", "", {0, 0}, {750, 1334});
    // Starts fully transparent, as does the boost picture below through the 0 passed as its alpha.
    moodFeedback->color.a = 0;
    engine::Image* boost = AddPicture(*backgroundPanelObject, "MassagerBoostMoodFeedback", "", {0, 0},
                                                  {750, 1334}, engine::Color::Hex(0xFFF1CF, 0));

    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panelObject = frame.panel;
    // The whole screen takes the finger, so a wipe that starts beside the shape still counts.
    AddPicture(*panelObject, "MassagerTouchArea", "", {0, 0}, {750, 1334}, {1, 1, 1, 0})->raycastTarget =
        true;
    engine::Image* blocker = AddPicture(*panelObject, "MassagerTouchBlocker", "", SHAPE_CENTRE, {100, 100});
    engine::Image* receiver =
        AddPicture(*panelObject, "MassagerTouchReceiver", "", SHAPE_CENTRE, {100, 100});
    // A child of the receiver, so the particles move with the shape.
    engine::SceneObject* particlesObject = receiver->Owner()->CreateChild("MassagerTouchParticles");
    auto* particles = particlesObject->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    // With no looping, no play on awake and a rate of 0, nothing is emitted over time from these
    // settings alone.
    particles->rateOverTime = {0};
    particles->startLifetime = {0.9f};
    // At this speed a particle covers about 220 * 0.9 = 198 units in its lifetime, gravity left
    // aside.
    particles->startSpeed = {220};
    particles->emitOutwards = true;
    particles->spreadAngle = 360;
    particles->shapeRadius = 6;
    particles->gravityModifier = 0.35f;
    particles->maxParticles = 200;
    // Ending at alpha 0 makes a particle fade out instead of vanishing at full strength.
    particles->colorAtDeath = {1, 1, 1, 0};
    particles->sizeAtDeath = 0.3f;

    engine::SceneObject* overlay = frame.root->CreateChild("MassagerOverlay");
    engine::CanvasGroup* overlayCanvas = AddMiniGameLayer(*overlay, MINI_GAME_OVERLAY_SORTING_ORDER);
    // The overlay covers the playing area, so it must let touches through to the panel below; the
    // flash group does the same.
    overlayCanvas->blocksRaycasts = false;
    engine::SceneObject* flashObject = overlay->CreateChild("Overlay Effect Canvas");
    flashObject->Transform().Stretch();
    auto* flashGroup = flashObject->AddComponent<engine::CanvasGroup>();
    // Invisible at rest; OverlayEffects receives this group so that it can drive the flash through
    // the alpha.
    flashGroup->alpha = 0;
    flashGroup->blocksRaycasts = false;
    AddPicture(*flashObject, "MassagerFlash", "", {0, 0}, {750, 1334}, engine::Color::White());
    flashObject->AddComponent<OverlayEffects>()->massagerCompletionCanvasGroup = flashGroup;
    overlay->SetActive(false);

    WenloMiniGame* host = frame.host;
    host->overlayCanvas = overlayCanvas;

    auto* pictures = interaction->AddComponent<MassagerPictures>();
    auto* game = interaction->AddComponent<MassagerGame>();
    game->host = host;
    game->definition = &definition;
    game->moodFeedback = moodFeedback;
    game->boostMoodFeedback = boost;
    game->activeClip = MassagerSounds::Hum();
    game->activeVolume = 0.7f;
    game->successClip = engine::SynthLibrary::Get("crystal");
    game->successVolume = 0.8f;
    game->touchReceiver = receiver;
    game->touchBlocker = blocker;
    game->touchParticles = particles;
    // The art is read when the game first opens, not with the room: most runs never open it.
    game->loadPictures = [game, pictures, &definition] {
        // The lambda outlives this function, yet its reference stays good because it binds to the
        // static definition and not to the local name. The names are copied because the brush is
        // appended to them.
        std::vector<std::string> names = definition.receiverShapes;
        names.push_back(definition.brush);
        std::vector<int> sizes(names.size(), MassagerGame::FALLBACK_SHAPE_SIZE);
        std::vector<bool> soft(names.size(), false);
        // The brush is the last name, so back() addresses it in each list: with five shapes,
        // indices 0 to 4 are the shapes and 5 is the brush, the only soft disc.
        sizes.back() = MassagerGame::FALLBACK_BRUSH_SIZE;
        soft.back() = true;
        // Run this once per game: the assignment frees textures loaded before, while the loop
        // below appends to receiverShapes, so a second run would leave the earlier pointers
        // dangling.
        pictures->pictures = LoadPictures(names, sizes, soft);
        // Stops one short of the end to keep the brush out of the shapes. Writing the bound as i +
        // 1 avoids the unsigned wrap that size() - 1 would give for an empty list.
        for (size_t i = 0; i + 1 < pictures->pictures.size(); ++i)
            game->receiverShapes.push_back(pictures->pictures[i].get());
        game->brushTexture = pictures->pictures.back().get();
    };
    auto* keys = interaction->AddComponent<MassagerKeyboard>();
    keys->game = game;
    // The pointer sits on the panel, beside the touch area, while the component that uses it lives
    // on the interaction object.
    keys->pointer = panelObject->AddComponent<engine::KeyboardPointer>();
    keys->pointer->hint = "Arrows move the brush, hold Space to rub";
    // Switched off last, after the components are added and wired, so the game starts out closed.
    interaction->SetActive(false);
    // The move is required: root is a member of frame, not a local variable, so returning it would
    // otherwise try to copy a unique_ptr.
    return std::move(frame.root);
}

}  // namespace wenlo
