/*
 * Assembles the save notice and hands it to the UI tree. The component sits on the overlay, while
 * the visible parts sit on a child card that it switches on and off.
 */
#include "flow/SaveNoticeScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManagerScene.h"
#include "flow/SaveNotice.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace wenlo {

SaveNotice* AddSaveNotice(engine::SceneObject& ui) {
    auto overlay = flowscene::MakeOverlay("SaveNoticeCanvas", flowlayers::POPUPS);
    // The overlay stays on while the card is hidden, so the notice can start and listen for
    // failures.
    overlay->SetActive(true);
    auto* notice = overlay->AddComponent<SaveNotice>();
    engine::SceneObject* card = overlay->CreateChild("SaveNoticeCard");
    card->Transform().Stretch();
    notice->card = card;
    notice->group = flowscene::AddGroup(*card, 0);
    // The game goes on under it.
    notice->group->blocksRaycasts = false;
    flowscene::MakeSliced(*card, "Panel", flowscene::PANEL_ART, {0, -560}, {660, 130});
    flowscene::MakeText(*card, "Text", SaveNotice::TEXT, {0, -560}, {580, 100}, flowscene::HINT_SIZE)->color =
        flowscene::TEXT_COLOR;
    card->SetActive(false);
    // Ownership moves to the UI object; the returned notice pointer is not an owning one.
    ui.AddChild(std::move(overlay));
    return notice;
}

}  // namespace wenlo
