/*
 * Builds the breathing plant's objects inside the shared mini-game frame, then hands its pictures
 * and texts to the game component. The paces and words are loaded before the labels are made,
 * because the labels take their wording from the loaded definition. One table of looks feeds both
 * the game's definition and the customization catalogue, which keeps their IDs and order in step.
 * The finished tree is returned with its interaction part switched off.
 */
#include "games/calm/plantbreathe/PlantBreatheGameScene.h"

#include <string>

#include "config/ContentManifest.h"
#include "customization/MiniGameLooks.h"
#include "flow/FlowSceneParts.h"
#include "games/calm/plantbreathe/PlantBreatheGame.h"
#include "minigame/MiniGameFrame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// MakeLook loads pictures _0 to _7 of a look, and the catalogue shows _7, the open plant. A look
// with fewer pictures would name sprites that do not exist.
constexpr int FRAME_COUNT = 8;
constexpr engine::Color DUSK = engine::Color::Hex(0x4E3D66);
constexpr engine::Color CREAM = engine::Color::Hex(0xFFF9EF);

struct Look {
    const char* id;
    const char* name;
    const char* description;
    float scale;
};

// The order here is the menu order, so "fern" is the default. An ID is also part of the picture
// names: "fern" leads to plantbreathe/fern_0 and plantbreathe/aura_fern.
const Look LOOKS[] = {
    {"fern", "Fern", "The plant from the windowsill, unfurling its leaves with every breath.", 1.0f},
    {"lotus", "Lotus", "A water flower that opens its petals slowly, and folds them back as slowly.", 1.0f},
};

PlantBreatheGameDefinition::CustomizationDefinition MakeLook(const Look& look) {
    PlantBreatheGameDefinition::CustomizationDefinition d;
    d.customizationID = look.id;
    for (int i = 0; i < FRAME_COUNT; ++i)
        d.sprites.push_back(engine::Sprite::Named(std::string("plantbreathe/") + look.id + "_" + std::to_string(i)));
    d.background = engine::Sprite::Named(std::string("plantbreathe/aura_") + look.id);
    d.boost = engine::Sprite::Named("fx/glow");
    d.scale = look.scale;
    return d;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPlantBreatheGame() {
    MiniGameFrame frame =
        BuildMiniGameFrame("PlantBreatheGame", "PlantBreathe", WenloMiniGameId::PlantBreathe, {.color = DUSK});

    engine::Image* aura = flowscene::MakeSprite(*frame.backdrop, "PlantBreatheAura", "", {0, 60}, {1100, 1100});
    engine::Image* glow = flowscene::MakeSprite(*frame.backdrop, "PlantBreatheGlow", "fx/glow", {0, -60}, {900, 900});
    glow->color = engine::Color::Hex(0xF8DC97, 0);
    AddMiniGameVignette(*frame.backdrop);

    engine::SceneObject& panel = *frame.panel;
    // The whole screen is the tap; the game hears it as the click bubbles up.
    engine::SceneObject* tapArea = panel.CreateChild("PlantBreatheTapArea");
    tapArea->Transform().Stretch();
    tapArea->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    engine::Image* plant = flowscene::MakeSprite(panel, "PlantBreathePlant", "", {0, -150}, {500, 560});

    auto* game = frame.interaction->AddComponent<PlantBreatheGame>();
    game->host = frame.host;
    game->definition.Load(ContentManifest::Load(PlantBreatheGameDefinition::CONFIG));
    for (const Look& look : LOOKS) game->definition.customization.push_back(MakeLook(look));

    const auto& d = game->definition;
    // The three words share one spot and start at alpha 0, so two raised together would overlap.
    auto word = [&](const char* name, const std::string& text) {
        engine::Text* label = flowscene::MakeText(panel, name, text, {0, 330}, {600, 90}, 54);
        label->color = CREAM.WithAlpha(0);
        return label;
    };
    game->breatheInText = word("PlantBreatheInWord", d.breatheInWord);
    game->holdBreathText = word("PlantBreatheHoldWord", d.holdBreathWord);
    game->breatheOutText = word("PlantBreatheOutWord", d.breatheOutWord);
    game->breathingImage = plant;
    game->backgroundImage = aura;
    game->boostImage = glow;

    // An entry carries a prefixed name such as "plantbreathe_fern" beside the bare "fern" that the
    // definition holds as its customizationID.
    std::vector<MiniGameLook> looks;
    for (const Look& look : LOOKS)
        looks.push_back({std::string("plantbreathe_") + look.id, look.id, look.name, look.description,
                         engine::Sprite::Named(std::string("plantbreathe/") + look.id + "_" +
                                               std::to_string(FRAME_COUNT - 1))});
    AddMiniGameLooks(CustomizationItemType::BreatheAnimation, "plantbreathe", looks);
    // It waits for the game flow to open it.
    frame.interaction->SetActive(false);
    // A member is not moved from implicitly on return, hence the explicit move. The objects
    // themselves stay where they are, so the pointers given to the game still hold.
    return std::move(frame.root);
}

}  // namespace wenlo
