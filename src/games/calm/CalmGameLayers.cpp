/*
 * Builds the object tree that a calm mini-game hangs its own pictures and texts on.
 * BuildCalmGameLayers makes the root, puts a background and an interaction branch under it and
 * wires the canvases and panels of both into the host. Only the root is owned by the returned
 * struct; its other pointers point into that tree and hold as long as the root lives.
 * AddCalmPicture and AddCalmText then add content to a parent the caller picks.
 */
#include "games/calm/CalmGameLayers.h"

#include "minigame/MiniGameLayer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// The CanvasGroup added here is what BuildCalmGameLayers later fetches with GetComponent for the
// host's panel fields, so it has to stay on the panel.
engine::SceneObject* AddPanel(engine::SceneObject& layer, const std::string& name) {
    engine::SceneObject* panel = layer.CreateChild(name);
    panel->Transform().Stretch();
    panel->AddComponent<engine::CanvasGroup>();
    return panel;
}

}  // namespace

CalmGameLayers BuildCalmGameLayers(const std::string& name, WenloMiniGameId gameId, engine::Color backdrop) {
    CalmGameLayers layers;
    layers.root = std::make_unique<engine::SceneObject>(name + "Game");
    layers.root->Transform().Stretch();

    layers.background = layers.root->CreateChild(name + "Background");
    engine::CanvasGroup* backgroundCanvas = AddMiniGameLayer(*layers.background, MINI_GAME_BACKGROUND_SORTING_ORDER);
    layers.backgroundPanel = AddPanel(*layers.background, name + "BackgroundPanel");
    auto* fill = layers.backgroundPanel->AddComponent<engine::Image>();
    fill->color = backdrop;
    // The fill stretches over the whole panel, so as a raycast target it could catch taps meant
    // for something else.
    fill->raycastTarget = false;
    layers.background->SetActive(false);

    layers.interaction = layers.root->CreateChild(name + "Interaction");
    engine::CanvasGroup* interactionCanvas = AddMiniGameLayer(*layers.interaction, MINI_GAME_INTERACTION_SORTING_ORDER);
    layers.interactionPanel = AddPanel(*layers.interaction, name + "Panel");

    layers.host = layers.interaction->AddComponent<WenloMiniGame>();
    layers.host->gameId = gameId;
    layers.host->interactionCanvas = interactionCanvas;
    // The canvas is the group on the layer itself, the panel the one inside it, so the host can
    // treat the two separately.
    layers.host->interactionPanel = layers.interactionPanel->GetComponent<engine::CanvasGroup>();
    layers.host->backgroundCanvas = backgroundCanvas;
    layers.host->backgroundPanel = layers.backgroundPanel->GetComponent<engine::CanvasGroup>();
    layers.interaction->SetActive(false);
    return layers;
}

engine::Image* AddCalmPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* o = parent.CreateChild(name);
    // Both anchors on the parent's centre make the position an offset from there, whatever size
    // the parent has.
    o->Transform().anchorMin = o->Transform().anchorMax = {0.5f, 0.5f};
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = false;
    return image;
}

engine::Text* AddCalmText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchorMin = o->Transform().anchorMax = {0.5f, 0.5f};
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace wenlo
