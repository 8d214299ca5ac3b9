/*
 * Builds the tarot mini-game's object tree in code and wires it up. BuildTarotGame makes the veil,
 * table and leave button inside the common frame, then gives a TarotGame component pointers to
 * them and two generated sounds. No card is laid out at this stage; the game receives
 * BuildTarotCard as a template instead. The component's raw pointers aim into the returned tree,
 * whose ownership passes to the caller.
 */
#include "readings/tarot/TarotGameScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "config/TarotGameDefinition.h"
#include "customization/MiniGameLooks.h"
#include "flow/FlowSceneParts.h"
#include "games/MiniGameSceneParts.h"
#include "minigame/MiniGameFrame.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "readings/tarot/TarotCardController.h"
#include "readings/tarot/TarotGame.h"

namespace wenlo {

namespace {

// Card units: the faces are drawn at half this size and shown at scale 0.5, one pixel each.
constexpr engine::Vec2 CARD_SIZE{640, 1100};
// At this scale a 640 by 1100 card covers 128 by 220 units of its parent.
constexpr float CARD_SCALE_ON_TABLE = 0.2f;
constexpr engine::Color INK = engine::Color::Hex(0x3A2D52);
constexpr engine::Color GLOW = engine::Color::Hex(0xFFF1CF, 0.9f);
constexpr engine::Color NIGHT = engine::Color::Hex(0x2A2140);

// A soft papery slide: filtered noise under a quick fall-off.
std::shared_ptr<const engine::AudioClip> MakeSwish(const char* name, float seconds, float brightness) {
    const int rate = engine::AudioClip::DEFAULT_FREQUENCY;
    const int count = static_cast<int>(seconds * static_cast<float>(rate));
    std::vector<float> samples(static_cast<size_t>(count));
    // A fixed seed makes the noise, and so each clip, the same on every run.
    uint32_t noise = 22222;
    float low = 0;
    for (int i = 0; i < count; ++i) {
        // The generator relies on unsigned arithmetic wrapping at 32 bits.
        noise = noise * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 0 to 16777215; divided by 8388608 and less 1, that gives
        // noise from -1 to just under 1.
        const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
        // A one-pole low-pass filter: each sample moves `low` by the share `brightness` towards
        // the noise, so 0.2 sounds duller than 0.35. Shares from 0 to 1 keep the result within the
        // noise's range.
        low += (white - low) * brightness;
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The level rises over the first twelfth of the clip, 15 ms of 0.18 s, which avoids a
        // click at the start. The squared fall-off leaves a quarter of the level at the midpoint
        // and nearly nothing at the end.
        const float envelope = std::min(1.0f, t * 12) * std::pow(1 - t, 2.0f);
        samples[static_cast<size_t>(i)] = low * envelope * 0.5f;
    }
    return engine::AudioClip::Create(name, std::move(samples));
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildTarotCard() {
    auto card = std::make_unique<engine::SceneObject>("TarotCard");
    card->Transform().SetSize(CARD_SIZE);
    card->Transform().localScale = {CARD_SCALE_ON_TABLE, CARD_SCALE_ON_TABLE};
    auto* controller = card->AddComponent<TarotCardController>();
    // The extra 60 units leave a rim of 30 on each side of the card, 6 at table scale.
    controller->backOutline =
        flowscene::MakeSprite(*card, "BackOutline", "tarot/outline", {0, 0}, CARD_SIZE + engine::Vec2{60, 60});
    controller->backOutline->color = GLOW;
    controller->back = flowscene::MakeSprite(*card, "Back", "", {0, 0}, CARD_SIZE);
    // Both the back and the front accept pointer hits, so the card can be touched whichever face
    // is up.
    controller->back->raycastTarget = true;
    controller->backImage = flowscene::MakeSprite(*card, "BackImage", "", {0, 0}, {420, 420});
    controller->front = flowscene::MakeSprite(*card, "Front", "tarot/front", {0, 0}, CARD_SIZE);
    controller->front->raycastTarget = true;
    controller->frontImage = flowscene::MakeSprite(*card, "FrontImage", "", {0, 0}, CARD_SIZE);
    engine::SceneObject* title = card->CreateChild("FrontText");
    // Over the plate the faces leave blank at the foot of the card.
    title->Transform().anchoredPosition = {0, -CARD_SIZE.y / 2 + 90};
    // The text box is 560 wide, 80 less than the card, to keep long names off the edges.
    title->Transform().SetSize({CARD_SIZE.x - 80, 110});
    controller->frontText = title->AddComponent<engine::Text>();
    controller->frontText->fontSize = 46;
    controller->frontText->fontStyle = engine::FontStyle::Bold;
    controller->frontText->color = INK;
    controller->frontText->alignment = engine::TextAnchor::MiddleCenter;
    return card;
}

void AddTarotDeckLooks() {
    struct Look {
        const char* name;
        const char* description;
    };
    // Rows pair with the shipped decks by position, so their order must match.
    static const Look LOOKS[] = {
        {"Night Garden", "Plum backs with a golden moon, and faces painted by lamplight."},
        {"Sunrise", "Warm apricot backs with a rising sun, and faces in morning colours."},
    };
    const auto decks = TarotGameDefinition::ShippedDecks();
    std::vector<MiniGameLook> looks;
    // Stops at the shorter list: a deck without a row here gets no look, and a spare row is
    // ignored.
    for (size_t i = 0; i < decks.size() && i < std::size(LOOKS); ++i) {
        const std::string& id = decks[i].customizationID;
        looks.push_back({"tarot_" + id, id, LOOKS[i].name, LOOKS[i].description,
                         engine::Sprite::Named("tarot/" + id + "/preview")});
    }
    AddMiniGameLooks(CustomizationItemType::TarotDeck, "tarot", looks);
}

std::unique_ptr<engine::SceneObject> BuildTarotGame() {
    MiniGameFrame frame = BuildMiniGameFrame("TarotGame", "Tarot", WenloMiniGameId::Tarot, {.sprite = "tarot/cloth"});
    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panel = frame.panel;

    engine::SceneObject* dark = panel->CreateChild("TarotDarkBackground");
    dark->Transform().Stretch();
    auto* darkImage = dark->AddComponent<engine::Image>();
    darkImage->color = NIGHT;
    // The veil lets pointer hits through to what lies behind it.
    darkImage->raycastTarget = false;
    dark->SetActive(false);

    engine::SceneObject* table = panel->CreateChild("TarotTable");
    // Low enough that a reading bubble leaves most of the drawn card in view.
    table->Transform().anchoredPosition = {0, -200};
    table->Transform().SetSize({750, 1000});
    engine::Button* closeButton = AddLeaveButton(*panel, "TarotCloseButton");

    auto* game = interaction->AddComponent<TarotGame>();
    game->host = frame.host;
    // The lambda captures nothing, so it stays valid after this function returns.
    game->cardTemplate = [] { return BuildTarotCard(); };
    game->table = table;
    game->closeButton = closeButton;
    game->darkBackground = darkImage;
    game->pickUpSound = MakeSwish("TarotPickUp", 0.18f, 0.35f);
    game->flipSound = MakeSwish("TarotFlip", 0.45f, 0.2f);
    // The game's object is left switched off, with its scene data already filled in.
    interaction->SetActive(false);

    AddTarotDeckLooks();
    // The explicit move is needed because `root` is a member of a local, which a return statement
    // would otherwise try to copy.
    return std::move(frame.root);
}

}  // namespace wenlo
