#include "bedroom/PlaceholderMiniGameScene.h"

#include "bedroom/BedroomSprites.h"
#include "audio/AudioManager.h"
#include "minigame/TestMiniGame.h"
#include "minigame/TestMiniGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Color DUSK = engine::Color::Hex(0x4E3D66);
constexpr engine::Color INK = engine::Color::Hex(0x3A2D52);
constexpr engine::Color SOFT_INK = engine::Color::Hex(0x6F5A88);
constexpr engine::Color WARM_GLOW = engine::Color::Hex(0xF7C08F, 0.55f);
// The card keeps the panel picture's proportions.
constexpr engine::Vec2 CARD_SIZE{560, 824};
// Enlarges the care object's room size for the card, keeping its proportions.
constexpr float PICTURE_SCALE = 1.3f;

// Adds a decorative picture under the parent. It takes no raycasts, so it can't catch a tap meant
// for the card beneath it.
engine::Image* AddImage(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = false;
    return image;
}

// Adds a centred label. The size is the box the text is laid out in, while fontSize sets the
// letters. The label is returned so that the caller can style it further, as the title does with
// bold.
engine::Text* AddText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                      engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Recolours the test background and adds a glow and soft edges. If the panel isn't found under
// this path, the background is left as it was and the card can still be dressed.
void DressBackground(engine::SceneObject& root) {
    engine::SceneObject* panel = root.Find("TestMiniGameBackground/TestMiniGameBackgroundPanel");
    if (!panel) return;
    if (auto* image = panel->GetComponent<engine::Image>()) image->color = DUSK;
    engine::Image* glow = AddImage(*panel, "Glow", "fx/glow", {0, 180}, {900, 900});
    glow->color = engine::Color::Hex(0xFDE4C6, 0.35f);
    AddImage(*panel, "Vignette", "overlay/vignette", {0, 0}, BedroomSpriteSize("overlay/vignette"));
}

// Turns the test tap area into the visible card. The object itself is kept, and only its place,
// size and picture change, so whatever the test scene attached to it for taps stays there.
void DressCard(engine::SceneObject& card, const PlaceholderMiniGameText& text, TestMiniGame* game) {
    // The whole card is the tap that finishes the round.
    card.Transform().anchorMin = card.Transform().anchorMax = {0.5f, 0.5f};
    // Low enough that a tutorial bubble under the mood bar leaves the title readable.
    card.Transform().anchoredPosition = {0, -190};
    card.Transform().SetSize(CARD_SIZE);
    auto* image = card.GetComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("ui/panel");
    image->color = engine::Color::White();

    engine::Image* glow = AddImage(card, "PictureGlow", "fx/glow", {0, 200}, {380, 380});
    glow->color = WARM_GLOW;
    AddImage(card, "Picture", text.picture, {0, 200}, BedroomSpriteSize(text.picture) * PICTURE_SCALE);
    AddText(card, "Title", text.title, {0, 10}, {460, 60}, 42, INK)->fontStyle = engine::FontStyle::Bold;
    AddText(card, "Message", text.message, {0, -100}, {460, 120}, 30, INK);
    AddText(card, "Hint", "Until then, tap here to sit with it for a moment.", {0, -240}, {440, 100}, 26,
            SOFT_INK);
    AddImage(card, "HintIcon", "ui/hint_tap", {0, -330}, {56, 56});

    engine::SceneObject* close = card.CreateChild("PlaceholderCloseButton");
    // Measured from the card's centre: 560 / 2 - 58 = 222 across and 824 / 2 - 58 = 354 up. With a
    // half size of 40, the button ends 18 units inside the card's top and right edges.
    close->Transform().anchoredPosition = {CARD_SIZE.x / 2 - 58, CARD_SIZE.y / 2 - 58};
    close->Transform().SetSize({80, 80});
    auto* closeImage = close->AddComponent<engine::Image>();
    closeImage->sprite = engine::Sprite::Named("ui/button_close");
    auto* button = close->AddComponent<engine::Button>();
    button->targetGraphic = closeImage;
    // The handler keeps a plain pointer to the game. Both belong to the same tree, the button
    // under the card and the game on the interaction object above it. The click sound is skipped
    // when there is no audio manager.
    button->onClick
        .Subscribe([game] {
            if (auto* audio = AudioManager::Instance()) audio->PlayMenuClick();
            game->OnCloseButton();
        })
        .Detach();
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPlaceholderMiniGame(WenloMiniGameId gameId,
                                                              const PlaceholderMiniGameText& text) {
    auto root = BuildTestMiniGame(gameId);
    root->SetName(std::string(ToString(gameId)) + "PlaceholderGame");
    DressBackground(*root);
    engine::SceneObject* interaction = root->Find("TestMiniGameInteraction");
    engine::SceneObject* card = interaction ? interaction->Find("TestMiniGameTapArea") : nullptr;
    auto* game = interaction ? interaction->GetComponent<TestMiniGame>() : nullptr;
    // Both are needed: the card to dress and the game for its close button to call. If either is
    // absent, the tree is returned with just the new name and background.
    if (card && game) DressCard(*card, text, game);
    return root;
}

}  // namespace wenlo
