/*
 * Builds the game flow's overlays in code and hands their pointers to a new GameFlowManager. The
 * dimmer comes first, because the main menu, the interaction menu and the voice bubble are given
 * its canvas group when they are built. Overlays are put together detached and then moved under
 * ui, which gives back the plain pointer the manager keeps.
 */
#include "flow/GameFlowManagerScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/FoundThingControllerScene.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionMenuScene.h"
#include "flow/MainMenuPagesScene.h"
#include "flow/MainMenuScene.h"
#include "flow/Menu.h"
#include "flow/MenuBackground.h"
#include "flow/TextInputMenuScene.h"
#include "flow/ToggleOptionsMenuScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "voice/TutorialControllerScene.h"
#include "voice/VoiceControllerScene.h"

namespace wenlo {

GameFlowManager* AddGameFlow(engine::SceneObject& managers, engine::SceneObject& ui, engine::SceneObject* mainCanvas,
                             engine::Image* walls, std::unique_ptr<engine::SceneObject> moodBar) {
    auto* flow = managers.AddComponent<GameFlowManager>();
    flow->mainCanvas = mainCanvas;
    flow->walls = walls;

    // Switched on for good at alpha 0; the menus and the bubble fade it.
    auto background = flowscene::MakeOverlay("MenuBackgroundCanvas", flowlayers::MENU_BACKGROUND);
    flowscene::AddDim(*background);
    auto* dimGroup = flowscene::AddGroup(*background, 0);
    // The dimmer sorts above the top-level interface, 390 against 301, so while it is transparent
    // it has to let taps through to the menu button.
    dimGroup->blocksRaycasts = false;
    background->AddComponent<MenuBackground>()->group = dimGroup;
    background->SetActive(true);
    flow->menuBackgroundCanvas = ui.AddChild(std::move(background));

    flow->mainMenuCanvas = ui.AddChild(BuildMainMenuCanvas(dimGroup, flowlayers::MENUS));
    AddMainMenuPages(*flow, ui);
    flow->interactionMenuCanvas = ui.AddChild(BuildInteractionMenuCanvas(dimGroup, flowlayers::MENUS));
    // Sub-menus sort at 396, one above the menus' 395, so they cover the interaction menu while it
    // is still up during the hand-over.
    flow->toggleOptionsCanvas = ui.AddChild(BuildToggleOptionsCanvas(flowlayers::SUB_MENUS));
    flow->textInputCanvas = ui.AddChild(BuildTextInputCanvas(flowlayers::SUB_MENUS));
    flow->foundThingCanvas = ui.AddChild(BuildFoundThingCanvas(flowlayers::POPUPS));
    flow->voiceCanvas = ui.AddChild(BuildVoiceCanvas(dimGroup, flowlayers::POPUPS));
    flow->tutorialCanvas = ui.AddChild(BuildTutorialCanvas(flowlayers::TUTORIAL));

    auto topLevel = flowscene::MakeOverlay("TopLevelCanvas", flowlayers::TOP_LEVEL);
    topLevel->SetActive(true);
    engine::Image* menuImage = flowscene::MakeSprite(*topLevel, "MenuButton", "ui/button_menu", {0, 0}, {100, 100});
    menuImage->raycastTarget = true;
    engine::SceneObject* buttonObject = menuImage->Owner();
    auto* menuButton = buttonObject->AddComponent<engine::Button>();
    menuButton->targetGraphic = menuImage;
    flowscene::SetWarmColors(*menuButton);
    // The listener captures the plain flow pointer, so the manager has to outlive the button.
    Menu::SetButtonListener(menuButton, [flow] { flow->StartMainOrInteractionMenu(); });
    // The upper-right corner, a thumb's reach from the edge.
    buttonObject->Transform().anchorMin = buttonObject->Transform().anchorMax = {1, 1};
    // Negative offsets from the {1, 1} anchor point inwards. With a centred pivot, the 100 by 100
    // button spans 20 to 120 units from both edges.
    buttonObject->Transform().anchoredPosition = {-70, -70};
    flow->menuButton = flowscene::AddGroup(*buttonObject);
    if (moodBar) {
        // The move empties moodBar, so the image is fetched through the returned pointer.
        engine::SceneObject* bar = topLevel->AddChild(std::move(moodBar));
        flow->moodBarButton = bar->GetComponent<engine::Image>();
    }
    flow->topLevelUserInterfaceCanvas = ui.AddChild(std::move(topLevel));
    return flow;
}

}  // namespace wenlo
