/*
 * Forwards the steps of a customization menu to the game flow operation for its kind, so the menus
 * can be written once and hold only a kind value. Nothing is stored here: the flow instance is
 * fetched on each call, and without one the step is silently dropped. The options list calls
 * PostStartOptions once its fade-in ends, PreCloseOptions when closing begins and CloseOptions
 * when the fade-out ends.
 */
#include "customization/CustomizationMenuFlow.h"

#include "flow/GameFlowManager.h"

namespace wenlo {

namespace {
// Whatever isn't Room takes the interaction branch, so a third kind would go there without any
// error.
constexpr bool IsRoom(CustomizationMenuKind kind) { return kind == CustomizationMenuKind::Room; }
}  // namespace

void CustomizationMenuFlow::StartInfo(CustomizationMenuKind kind, const std::string& itemID) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (IsRoom(kind)) flow->StartRoomCustomizationInfo(itemID);
    else flow->StartInteractionCustomizationInfo(itemID);
}

void CustomizationMenuFlow::TryCloseInfo(CustomizationMenuKind kind) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (IsRoom(kind)) flow->TryCloseRoomCustomizationInfo();
    else flow->TryCloseInteractionCustomizationInfo();
}

void CustomizationMenuFlow::PostStartOptions(CustomizationMenuKind kind) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (IsRoom(kind)) flow->PostStartRoomCustomizationOptions();
    else flow->PostStartInteractionCustomizationOptions();
}

void CustomizationMenuFlow::PreCloseOptions(CustomizationMenuKind kind) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (IsRoom(kind)) flow->PreCloseRoomCustomizationOptions();
    else flow->PreCloseInteractionCustomizationOptions();
}

void CustomizationMenuFlow::CloseOptions(CustomizationMenuKind kind) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (IsRoom(kind)) flow->CloseRoomCustomizationOptions();
    else flow->CloseInteractionCustomizationOptions();
}

}  // namespace wenlo
