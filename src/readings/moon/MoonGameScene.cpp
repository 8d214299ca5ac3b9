/*
 * Builds the object tree for the moon game and hands its root to the caller. The MoonGame
 * component is added first, because the stars and the moon's click handler refer back to it; the
 * finished parts are then stored in its fields for use at run time. Stars go on the backdrop,
 * while the moon and the clouds' parent go under the interaction object. Clouds are not made here:
 * the game gets MakeCloud as a template and calls it once for each cloud it needs.
 */
#include "readings/moon/MoonGameScene.h"

#include "audio/AudioManager.h"
#include "flow/FlowSceneParts.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "readings/moon/CloudController.h"
#include "readings/moon/MoonController.h"
#include "readings/moon/MoonGame.h"

namespace wenlo {

namespace {

using engine::Vec2;

// The moon and the clouds' band sit low over the hills, clear of the reading bubble above.
constexpr Vec2 MOON_CENTRE{0, -200};
constexpr Vec2 MOON_SIZE{460, 460};

struct CloudArt {
    const char* sprite;
    Vec2 size;
};
constexpr CloudArt CLOUDS[] = {
    {"moon/cloud_1", {300, 150}},
    {"moon/cloud_2", {280, 130}},
    {"moon/cloud_3", {320, 160}},
};

void AddStars(engine::SceneObject& background, MoonGame& game) {
    engine::SceneObject* field = background.CreateChild("Stars");
    field->Transform().Stretch();
    auto* stars = field->AddComponent<engine::ParticleSystem>();
    // Small stars that kindle and fade slowly all over the sky.
    stars->sprite = engine::Sprite::Named("moon/star");
    // Six stars a second living about 7 seconds on average keep some 42 alive, below the limit of
    // 60 that MoonGame emits at the start.
    stars->rateOverTime = engine::MinMaxFloat(6);
    stars->startLifetime = engine::MinMaxFloat(5, 9);
    stars->startSpeed = engine::MinMaxFloat(0, 3);
    stars->startSize = engine::MinMaxFloat(6, 16);
    stars->shapeRadius = 760;
    stars->spreadAngle = 360;
    stars->maxParticles = 60;
    stars->startColor = engine::MinMaxColor(engine::Color::Hex(0xFFF4D6));
    stars->colorAtDeath = engine::Color(1, 1, 1, 0);
    // The particles point at the game's own material, so the game has to stay in place while they
    // use it.
    stars->material = &game.starsMaterial;
    game.stars = stars;
}

std::unique_ptr<engine::SceneObject> MakeCloud() {
    auto cloud = std::make_unique<engine::SceneObject>("Cloud");
    auto* image = cloud->AddComponent<engine::Image>();
    auto* controller = cloud->AddComponent<CloudController>();
    controller->image = image;
    // A cloud starts inactive; InitClouds turns it on after adding it to the sky.
    cloud->SetActive(false);
    return cloud;
}

MoonController* BuildMoon(engine::SceneObject& interaction, MoonGame& game) {
    engine::SceneObject* moonObject = interaction.CreateChild("Moon");
    moonObject->Transform().anchoredPosition = MOON_CENTRE;
    moonObject->Transform().SetSize(MOON_SIZE);
    auto* moon = moonObject->AddComponent<MoonController>();
    // Creation order sets the layers: glow and bloom first, then the disc, and the phase picture
    // last so that it lies over the disc.
    moon->glow = flowscene::MakeSprite(*moonObject, "MoonGlow", "fx/glow", {0, 0}, MOON_SIZE * 1.6f);
    moon->bloom = flowscene::MakeSprite(*moonObject, "MoonBloom", "moon/bloom", {0, 0}, MOON_SIZE * 1.25f);
    moon->bloom->color = engine::Color::Hex(0xFFF1CF);

    engine::Image* disc = flowscene::MakeSprite(*moonObject, "MoonDisc", "moon/disc", {0, 0}, MOON_SIZE);
    disc->raycastTarget = true;
    auto* button = disc->Owner()->AddComponent<engine::Button>();
    // SetMoonInput switches taps through this target graphic, so it has to be the disc itself.
    button->targetGraphic = disc;
    // The moon keeps its own light when pressed.
    button->colors.pressedColor = engine::Color::Hex(0xF3E6FF);
    button->onClick
        .Subscribe([&game] {
            if (auto* audio = AudioManager::Instance()) audio->PlayMenuClick();
            game.OnClickPhase();
        })
        .Detach();
    // From here the controller can reach the button, which InitMoon switches off until the zoom is
    // under way.
    moon->moon = button;
    moon->overlay = flowscene::MakeSprite(*moonObject, "MoonPhase", "moon/Moon_Full", {0, 0}, MOON_SIZE);
    return moon;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildMoonGame() {
    MiniGameFrame frame =
        BuildMiniGameFrame("MoonGame", "MoonGame", WenloMiniGameId::Moon, {.sprite = "moon/night_sky"});
    engine::SceneObject* interaction = frame.interaction;
    WenloMiniGame* host = frame.host;

    auto* game = interaction->AddComponent<MoonGame>();
    game->host = host;
    game->starsMaterial = engine::Material(engine::MaterialKind::Additive, "Stars");
    AddStars(*frame.backdrop, *game);
    game->moon = BuildMoon(*interaction, *game);

    // Created after the moon, so the clouds cover it, and centred on the same point.
    engine::SceneObject* sky = interaction->CreateChild("Clouds");
    sky->Transform().anchoredPosition = MOON_CENTRE;
    // Half of this size is 290 by 135, the same as the caps on the remove bounds in InitClouds.
    sky->Transform().SetSize({580, 270});
    game->sky = sky;
    game->cloudTemplate = MakeCloud;
    // Both lists are filled in step, because InitClouds uses one index for a picture and its size.
    for (const CloudArt& art : CLOUDS) {
        game->cloudSprites.push_back(engine::Sprite::Named(art.sprite));
        game->cloudSpriteSizes.push_back(art.size);
    }
    // OnEnable uses the stars, moon, sky and template, so they are all set before the object is
    // handed over to be turned on.
    interaction->SetActive(false);
    return std::move(frame.root);
}

}  // namespace wenlo
