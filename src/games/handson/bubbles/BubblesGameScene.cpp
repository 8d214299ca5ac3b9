/*
 * Builds the object tree of the kaleidoscope from a tuning, which is either passed in or read from
 * the content's configuration text. The plate's slices, the petal emitters and the wedge angle all
 * follow from one wedge count, so they line up. The attractor is created before the flocks because
 * each flock stores a pointer to it. The caller receives ownership of the root, with the
 * interaction object switched off.
 */
#include "games/handson/bubbles/BubblesGameScene.h"

#include <string>

#include "config/ContentManifest.h"
#include "games/handson/bubbles/BubblesGame.h"
#include "games/handson/bubbles/BubblesTuning.h"
#include "games/handson/bubbles/FlockingAlgorithm.h"
#include "games/handson/bubbles/FlockingInfluencer.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

using engine::Vec2;

constexpr float PLATE_SIZE = 720;
constexpr float RAD2DEG = 57.2957795f;
// Alternate wedges of the plate, as the petals' materials alternate.
constexpr engine::Color WEDGE_TINTS[2] = {engine::Color::Hex(0x4E3D66), engine::Color::Hex(0x3A2D52)};
const char* const FLOCK_NAMES[MOODLEVEL_COUNT] = {"Flocking_VeryGoodMood", "Flocking_GoodMood", "Flocking_NeutralMood",
                                                  "Flocking_BadMood", "Flocking_VeryBadMood"};

// Pictures let touches through by default; a caller that wants them caught sets raycastTarget on
// the returned image.
engine::Image* AddImage(engine::SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 size) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = false;
    return image;
}

// Sets up what source and wedge emitters share. Speed is 0 because the wedges get their motion
// from MirrorParticles; the source is given its own speed afterwards.
engine::ParticleSystem* AddEmitter(engine::SceneObject& parent, const std::string& name, const BubblesTuning& tuning) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().SetSize({0, 0});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    // On the source, the upper end of this range is also the length of a cycle.
    ps->startLifetime = tuning.lifetime;
    ps->startSpeed = 0;
    ps->startSize = {34, 58};
    ps->startRotation = {0, 360};
    ps->startAngularVelocity = {-30, 30};
    // Nothing is emitted by itself: BubblesGame asks for each petal, which keeps the source and
    // its copies equal in number.
    ps->rateOverTime = 0;
    ps->looping = true;
    ps->playOnAwake = true;
    ps->simulationSpace = engine::ParticleSpace::Local;
    // Room for the largest petal count in the tuning; StartActive sets the limit for each cycle.
    ps->maxParticles = tuning.MostPetals();
    ps->sprite = engine::Sprite::Named("bubbles/petal_rose");
    return ps;
}

void AddFlocks(engine::SceneObject& scope, BubblesGame& game, const BubblesTuning& tuning) {
    // The order must match FLOCK_NAMES and tuning.flocks, since one index picks the name, the
    // setup and the game's pointer.
    FlockingAlgorithm** slots[MOODLEVEL_COUNT] = {&game.flocking_VeryGoodMood, &game.flocking_GoodMood,
                                                  &game.flocking_NeutralMood, &game.flocking_BadMood,
                                                  &game.flocking_VeryBadMood};
    for (int level = 0; level < MOODLEVEL_COUNT; ++level) {
        const BubblesTuning::Flock& setup = tuning.flocks[static_cast<size_t>(level)];
        engine::SceneObject* o = scope.CreateChild(FLOCK_NAMES[level]);
        auto* flock = o->AddComponent<FlockingAlgorithm>();
        flock->parameters = setup.parameters;
        flock->screenSize = {750, 1334};
        int n = 0;
        for (Vec2 centre : setup.centres) {
            // Centres and repulsors are children of the same scope as the emitters, not of the
            // flock's object, so their positions share the petals' origin.
            engine::SceneObject* c = scope.CreateChild(std::string(FLOCK_NAMES[level]) + "_Centre" + std::to_string(n++));
            c->Transform().anchoredPosition = centre;
            flock->rotationCentres.push_back(c);
        }
        n = 0;
        for (const BubblesTuning::Repulsor& r : setup.repulsors) {
            engine::SceneObject* c = scope.CreateChild(std::string(FLOCK_NAMES[level]) + "_Repulsor" + std::to_string(n++));
            c->Transform().anchoredPosition = r.position;
            auto* repulsor = c->AddComponent<FlockingInfluencer>();
            repulsor->force = r.force;
            flock->repulsors.push_back(repulsor);
        }
        // All flocks share the one attractor, so the finger works the same way whichever flock the
        // mood selects.
        flock->attractors.push_back(game.attractor);
        *slots[level] = flock;
    }
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildBubblesGame() {
    BubblesTuning tuning;
    if (OptionalConfigText text = ContentManifest::Load(ContentManifest::BUBBLES_CONFIG)) {
        // A refused text is only logged: the game is still built, with whatever values the tuning
        // then holds.
        if (!BubblesTuning::Parse(*text, tuning))
            engine::LogWarning("Bubbles: the kaleidoscope keeps its defaults where its text was refused.");
    }
    return BuildBubblesGame(tuning);
}

std::unique_ptr<engine::SceneObject> BuildBubblesGame(const BubblesTuning& tuning) {
    MiniGameFrame frame = BuildMiniGameFrame("BubblesGame", "Bubbles", WenloMiniGameId::Bubbles, {.drawn = false});
    // At least one wedge, since the count is a divisor below and the game needs an emitter to draw
    // with.
    const int wedges = tuning.wedges > 0 ? tuning.wedges : 1;

    engine::SceneObject* backgroundPanelObject = frame.backdrop;
    AddImage(*backgroundPanelObject, "Backdrop", "bubbles/backdrop", {750, 1334});
    // The plate: one radial slice per wedge, turned into place.
    for (int k = 0; k < wedges; ++k) {
        engine::Image* slice = AddImage(*backgroundPanelObject, "Wedge" + std::to_string(k), "bubbles/wedge",
                                        {PLATE_SIZE, PLATE_SIZE});
        slice->type = engine::Image::Type::Filled;
        slice->fillMethod = engine::Image::FillMethod::Radial360;
        slice->fillOrigin = 1;
        slice->fillClockwise = false;
        // With six wedges each slice fills a sixth of the circle, and slice 2 is turned by 120
        // degrees.
        slice->fillAmount = 1.0f / static_cast<float>(wedges);
        // The tints alternate all the way round only for an even count; with five wedges, the
        // neighbouring slices 4 and 0 share a tint.
        slice->color = WEDGE_TINTS[k % 2];
        slice->Owner()->Transform().rotation = 360.0f * static_cast<float>(k) / static_cast<float>(wedges);
    }
    AddImage(*backgroundPanelObject, "Rim", "bubbles/rim", {PLATE_SIZE + 20, PLATE_SIZE + 20});

    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panelObject = frame.panel;
    // The whole screen takes the finger, so no touch reaches what lies below.
    AddImage(*panelObject, "BubblesTouchArea", "", {750, 1334})->raycastTarget = true;
    // The clear colour hides the area, while its raycastTarget still catches touches.
    panelObject->Find("BubblesTouchArea")->GetComponent<engine::Image>()->color = engine::Color::Clear();

    WenloMiniGame* host = frame.host;

    auto* game = interaction->AddComponent<BubblesGame>();
    game->host = host;
    game->petalResolutions = tuning.petalResolutions;
    game->emitRate = tuning.emitRate;
    // The alpha of 0 is only a start, as UpdateFlocking sets it from the cycle's progress.
    game->baseColor = engine::Color::Hex(0xFFF9EF, 0);
    game->drawColor = engine::Color::Hex(0xF8DC97, 0);
    // At 0.4 per second, a channel needs 2.5 seconds to go from 0 to 1, so petals change colour
    // gradually under the finger.
    game->deltaColor = 0.4f;
    game->maxAlpha = 0.85f;
    // At 50 frames a second, a petal left to itself keeps about 70 percent of its speed after one
    // second.
    game->velocityDamping = 0.35f;
    game->startClip = engine::SynthLibrary::Get("chime");
    game->startVolume = 0.45f;

    engine::SceneObject* scope = panelObject->CreateChild("BubblesKaleidoscope");
    scope->Transform().SetSize({PLATE_SIZE, PLATE_SIZE});
    engine::SceneObject* attractorObject = scope->CreateChild("BubblesAttractor");
    attractorObject->Transform().SetSize({0, 0});
    game->attractor = attractorObject->AddComponent<FlockingInfluencer>();
    game->attractor->force = 0;

    const float wedgeDegrees = 360.0f / static_cast<float>(wedges);
    engine::ParticleSystem* source = AddEmitter(*scope, "SourcePetal", tuning);
    // Born in the middle of the first wedge, heading out along it.
    const float middle = wedgeDegrees / 2 / RAD2DEG;
    // With six wedges a wedge spans 60 degrees, so the direction points at 30, about (0.87, 0.5),
    // and the spread is 60.
    source->direction = {std::cos(middle), std::sin(middle)};
    source->spreadAngle = wedgeDegrees;
    source->shapeRadius = 20;
    // Replaces the 0 from AddEmitter: the source's petals need a speed of their own to start
    // drifting.
    source->startSpeed = {40, 90};
    // The first wedge is only simulated; every wedge, the first too, draws a copy.
    source->Owner()->AddComponent<engine::Canvas>()->SetEnabled(false);
    game->sourcePetal = source;
    // The order matters: MirrorParticles turns the copy in emitter k by k wedges. Their number
    // also sets the angle used for folding.
    for (int k = 0; k < wedges; ++k) game->syncPetals.push_back(AddEmitter(*scope, "WedgePetals" + std::to_string(k), tuning));

    AddFlocks(*scope, *game, tuning);
    // Switched off last, once everything is wired, so the game is not left running when the caller
    // gets the tree.
    interaction->SetActive(false);
    return std::move(frame.root);
}

}  // namespace wenlo
