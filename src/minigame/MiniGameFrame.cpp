/*
 * Builds the object tree a mini-game is drawn on and wires its four canvas groups to the host that
 * fades them. One overload builds onto a root the caller already has; the other makes the root,
 * calls the first and moves ownership into the frame. Apart from that root, the frame's pointers
 * own nothing and are valid only as long as the tree is.
 */
#include "minigame/MiniGameFrame.h"

#include "minigame/MiniGameLayer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace wenlo {

void AddMiniGameVignette(engine::SceneObject& parent) {
    engine::SceneObject* vignette = parent.CreateChild("Vignette");
    vignette->Transform().SetSize({750, 1334});
    auto* edges = vignette->AddComponent<engine::Image>();
    edges->sprite = engine::Sprite::Named("overlay/vignette");
    // Only a picture: it must not catch taps meant for what lies beneath it.
    edges->raycastTarget = false;
}

MiniGameFrame BuildMiniGameFrame(engine::SceneObject& root, const std::string& name, WenloMiniGameId gameId,
                                 const MiniGameBackdrop& backdrop) {
    MiniGameFrame frame;
    frame.background = root.CreateChild(name + "Background");
    engine::CanvasGroup* backgroundCanvas = AddMiniGameLayer(*frame.background, MINI_GAME_BACKGROUND_SORTING_ORDER);
    // The backdrop lies outside the panel: it fades with its layer on open and close but stays through a
    // restart, so only the round's own content goes dark between rounds.
    frame.backdrop = frame.background->CreateChild(name + "Backdrop");
    frame.backdrop->Transform().Stretch();
    // Created after the backdrop, so that as the later sibling it is drawn over it.
    engine::CanvasGroup* backgroundPanel = AddMiniGamePanel(*frame.background, (name + "BackgroundPanel").c_str());
    frame.backgroundPanel = backgroundPanel->Owner();
    if (backdrop.drawn) {
        auto* picture = frame.backdrop->AddComponent<engine::Image>();
        if (!backdrop.sprite.empty()) picture->sprite = engine::Sprite::Named(backdrop.sprite);
        picture->color = backdrop.color;
        picture->raycastTarget = false;
    }
    if (backdrop.vignette) AddMiniGameVignette(*frame.backdrop);
    // The host's OnEnable switches this layer on again through `backgroundCanvas`, starting from
    // alpha 0.
    frame.background->SetActive(false);

    frame.interaction = root.CreateChild(name + "Interaction");
    engine::CanvasGroup* interactionCanvas = AddMiniGameLayer(*frame.interaction, MINI_GAME_INTERACTION_SORTING_ORDER);
    engine::CanvasGroup* interactionPanel = AddMiniGamePanel(*frame.interaction, (name + "Panel").c_str());
    frame.panel = interactionPanel->Owner();

    frame.host = frame.interaction->AddComponent<WenloMiniGame>();
    frame.host->gameId = gameId;
    // The frame has no overlay layer, so the host's overlay groups are not set here.
    frame.host->interactionCanvas = interactionCanvas;
    frame.host->interactionPanel = interactionPanel;
    frame.host->backgroundCanvas = backgroundCanvas;
    frame.host->backgroundPanel = backgroundPanel;
    return frame;
}

MiniGameFrame BuildMiniGameFrame(const std::string& rootName, const std::string& name, WenloMiniGameId gameId,
                                 const MiniGameBackdrop& backdrop) {
    auto root = std::make_unique<engine::SceneObject>(rootName);
    root->Transform().Stretch();
    MiniGameFrame frame = BuildMiniGameFrame(*root, name, gameId, backdrop);
    // Moving the owner leaves the objects where they are, so the pointers already in the frame
    // stay valid.
    frame.root = std::move(root);
    return frame;
}

}  // namespace wenlo
