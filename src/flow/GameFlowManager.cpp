#include "flow/GameFlowManager.h"

#include "debug/DebugUI.h"
#include "platform/Scene.h"

namespace wenlo {

GameFlowManager* GameFlowManager::Instance() { return engine::FindSceneInstance<GameFlowManager>(); }

bool GameFlowManager::BackButtonIsEnabled() const {
    return (state == GameFlowState::Room && roomState == RoomState::Base) ||
           (state == GameFlowState::Interaction && interactionState == InteractionState::Base);
}

void GameFlowManager::Awake() {}
void GameFlowManager::Start() {
    state = GameFlowState::Room;
    roomState = RoomState::Base;
}
void GameFlowManager::Update(float) {}
engine::Color GameFlowManager::GetWallColor() const { DebugUI::Log("GameFlowManager.GetWallColor: not yet built"); return {}; }
WenloMiniGame* GameFlowManager::CurrentMiniGame() const { DebugUI::Log("GameFlowManager.CurrentMiniGame: not yet built"); return nullptr; }
void GameFlowManager::StartInteraction(engine::SceneObject* interactionObject, const Tutorial& interactionTutorial, const Tutorial& midInteractionTutorial, const Tutorial& postInteractionTutorial) { (void)interactionObject; (void)interactionTutorial; (void)midInteractionTutorial; (void)postInteractionTutorial; DebugUI::Log("GameFlowManager.StartInteraction: not yet built"); }
void GameFlowManager::OnInteractionFadeIn() { DebugUI::Log("GameFlowManager.OnInteractionFadeIn: not yet built"); }
void GameFlowManager::OnInteractionFadeOut() { DebugUI::Log("GameFlowManager.OnInteractionFadeOut: not yet built"); }
void GameFlowManager::RestartInteraction() { DebugUI::Log("GameFlowManager.RestartInteraction: not yet built"); }
void GameFlowManager::CloseInteraction() { DebugUI::Log("GameFlowManager.CloseInteraction: not yet built"); }
void GameFlowManager::CloseCurrentInteraction() { DebugUI::Log("GameFlowManager.CloseCurrentInteraction: not yet built"); }
void GameFlowManager::ClearCurrentInteraction() { DebugUI::Log("GameFlowManager.ClearCurrentInteraction: not yet built"); }
void GameFlowManager::StartMainOrInteractionMenu() { DebugUI::Log("GameFlowManager.StartMainOrInteractionMenu: not yet built"); }
void GameFlowManager::StartMainMenu() { DebugUI::Log("GameFlowManager.StartMainMenu: not yet built"); }
void GameFlowManager::TryCloseMainMenu() { DebugUI::Log("GameFlowManager.TryCloseMainMenu: not yet built"); }
void GameFlowManager::PreCloseMainMenu() { DebugUI::Log("GameFlowManager.PreCloseMainMenu: not yet built"); }
void GameFlowManager::CloseMainMenu() { DebugUI::Log("GameFlowManager.CloseMainMenu: not yet built"); }
void GameFlowManager::CloseMainMenu(GameFlowState nextState) { (void)nextState; DebugUI::Log("GameFlowManager.CloseMainMenu: not yet built"); }
void GameFlowManager::StartInteractionMenu() { DebugUI::Log("GameFlowManager.StartInteractionMenu: not yet built"); }
void GameFlowManager::TryCloseInteractionMenu() { DebugUI::Log("GameFlowManager.TryCloseInteractionMenu: not yet built"); }
void GameFlowManager::PreCloseInteractionMenu(bool unpauseInteraction) { (void)unpauseInteraction; DebugUI::Log("GameFlowManager.PreCloseInteractionMenu: not yet built"); }
void GameFlowManager::CloseInteractionMenu() { DebugUI::Log("GameFlowManager.CloseInteractionMenu: not yet built"); }
void GameFlowManager::HideMenuButton() { DebugUI::Log("GameFlowManager.HideMenuButton: not yet built"); }
void GameFlowManager::ShowMenuButton() { DebugUI::Log("GameFlowManager.ShowMenuButton: not yet built"); }
void GameFlowManager::StartMainMenuPage(engine::SceneObject* canvas) { (void)canvas; DebugUI::Log("GameFlowManager.StartMainMenuPage: not yet built"); }
void GameFlowManager::PostStartMainMenuPage(MenuState ms) { (void)ms; DebugUI::Log("GameFlowManager.PostStartMainMenuPage: not yet built"); }
void GameFlowManager::PreCloseMainMenuPage(MenuState ms) { (void)ms; DebugUI::Log("GameFlowManager.PreCloseMainMenuPage: not yet built"); }
void GameFlowManager::CloseMainMenuPage(engine::SceneObject* canvas, MenuState ms) { (void)canvas; (void)ms; DebugUI::Log("GameFlowManager.CloseMainMenuPage: not yet built"); }
void GameFlowManager::StartSkinOptions() { DebugUI::Log("GameFlowManager.StartSkinOptions: not yet built"); }
void GameFlowManager::PostStartSkinOptions() { DebugUI::Log("GameFlowManager.PostStartSkinOptions: not yet built"); }
void GameFlowManager::PreCloseSkinOptions() { DebugUI::Log("GameFlowManager.PreCloseSkinOptions: not yet built"); }
void GameFlowManager::CloseSkinOptions() { DebugUI::Log("GameFlowManager.CloseSkinOptions: not yet built"); }
void GameFlowManager::StartRoomOptions() { DebugUI::Log("GameFlowManager.StartRoomOptions: not yet built"); }
void GameFlowManager::PostStartRoomOptions() { DebugUI::Log("GameFlowManager.PostStartRoomOptions: not yet built"); }
void GameFlowManager::PreCloseRoomOptions() { DebugUI::Log("GameFlowManager.PreCloseRoomOptions: not yet built"); }
void GameFlowManager::CloseRoomOptions() { DebugUI::Log("GameFlowManager.CloseRoomOptions: not yet built"); }
void GameFlowManager::StartOtherOptions() { DebugUI::Log("GameFlowManager.StartOtherOptions: not yet built"); }
void GameFlowManager::PostStartOtherOptions() { DebugUI::Log("GameFlowManager.PostStartOtherOptions: not yet built"); }
void GameFlowManager::PreCloseOtherOptions() { DebugUI::Log("GameFlowManager.PreCloseOtherOptions: not yet built"); }
void GameFlowManager::CloseOtherOptions() { DebugUI::Log("GameFlowManager.CloseOtherOptions: not yet built"); }
void GameFlowManager::StartPrivacyOptions() { DebugUI::Log("GameFlowManager.StartPrivacyOptions: not yet built"); }
void GameFlowManager::PostStartPrivacyOptions() { DebugUI::Log("GameFlowManager.PostStartPrivacyOptions: not yet built"); }
void GameFlowManager::PreClosePrivacyOptions() { DebugUI::Log("GameFlowManager.PreClosePrivacyOptions: not yet built"); }
void GameFlowManager::ClosePrivacyOptions() { DebugUI::Log("GameFlowManager.ClosePrivacyOptions: not yet built"); }
void GameFlowManager::StartCredits() { DebugUI::Log("GameFlowManager.StartCredits: not yet built"); }
void GameFlowManager::PostStartCredits() { DebugUI::Log("GameFlowManager.PostStartCredits: not yet built"); }
void GameFlowManager::PreCloseCredits() { DebugUI::Log("GameFlowManager.PreCloseCredits: not yet built"); }
void GameFlowManager::CloseCredits() { DebugUI::Log("GameFlowManager.CloseCredits: not yet built"); }
void GameFlowManager::StartDuvetCustomizationOptions() { DebugUI::Log("GameFlowManager.StartDuvetCustomizationOptions: not yet built"); }
void GameFlowManager::StartRugCustomizationOptions() { DebugUI::Log("GameFlowManager.StartRugCustomizationOptions: not yet built"); }
void GameFlowManager::StartWallsCustomizationOptions() { DebugUI::Log("GameFlowManager.StartWallsCustomizationOptions: not yet built"); }
void GameFlowManager::StartFootwareCustomizationOptions() { DebugUI::Log("GameFlowManager.StartFootwareCustomizationOptions: not yet built"); }
void GameFlowManager::StartRoomCustomizationOptions(CustomizationItemType customizationItemType, const std::string& title) { (void)customizationItemType; (void)title; DebugUI::Log("GameFlowManager.StartRoomCustomizationOptions: not yet built"); }
void GameFlowManager::PostStartRoomCustomizationOptions() { DebugUI::Log("GameFlowManager.PostStartRoomCustomizationOptions: not yet built"); }
void GameFlowManager::PreCloseRoomCustomizationOptions() { DebugUI::Log("GameFlowManager.PreCloseRoomCustomizationOptions: not yet built"); }
void GameFlowManager::CloseRoomCustomizationOptions() { DebugUI::Log("GameFlowManager.CloseRoomCustomizationOptions: not yet built"); }
void GameFlowManager::StartRoomCustomizationInfo(const std::string& itemID) { (void)itemID; DebugUI::Log("GameFlowManager.StartRoomCustomizationInfo: not yet built"); }
void GameFlowManager::TryCloseRoomCustomizationInfo() { DebugUI::Log("GameFlowManager.TryCloseRoomCustomizationInfo: not yet built"); }
void GameFlowManager::CloseRoomCustomizationInfo() { DebugUI::Log("GameFlowManager.CloseRoomCustomizationInfo: not yet built"); }
void GameFlowManager::StartInteractionCustomizationOptions(CustomizationItemType customizationItemType, const std::string& title) { (void)customizationItemType; (void)title; DebugUI::Log("GameFlowManager.StartInteractionCustomizationOptions: not yet built"); }
void GameFlowManager::PostStartInteractionCustomizationOptions() { DebugUI::Log("GameFlowManager.PostStartInteractionCustomizationOptions: not yet built"); }
void GameFlowManager::PreCloseInteractionCustomizationOptions() { DebugUI::Log("GameFlowManager.PreCloseInteractionCustomizationOptions: not yet built"); }
void GameFlowManager::CloseInteractionCustomizationOptions() { DebugUI::Log("GameFlowManager.CloseInteractionCustomizationOptions: not yet built"); }
void GameFlowManager::StartInteractionCustomizationInfo(const std::string& itemID) { (void)itemID; DebugUI::Log("GameFlowManager.StartInteractionCustomizationInfo: not yet built"); }
void GameFlowManager::TryCloseInteractionCustomizationInfo() { DebugUI::Log("GameFlowManager.TryCloseInteractionCustomizationInfo: not yet built"); }
void GameFlowManager::CloseInteractionCustomizationInfo() { DebugUI::Log("GameFlowManager.CloseInteractionCustomizationInfo: not yet built"); }
void GameFlowManager::StartToggleOptions(OptionsItemType optionsType, const std::string& title, const std::vector<std::string>& items, const std::string& currentItem) { (void)optionsType; (void)title; (void)items; (void)currentItem; DebugUI::Log("GameFlowManager.StartToggleOptions: not yet built"); }
void GameFlowManager::PostStartToggleOptions() { DebugUI::Log("GameFlowManager.PostStartToggleOptions: not yet built"); }
void GameFlowManager::PreCloseToggleOptions() { DebugUI::Log("GameFlowManager.PreCloseToggleOptions: not yet built"); }
void GameFlowManager::CloseToggleOptions() { DebugUI::Log("GameFlowManager.CloseToggleOptions: not yet built"); }
void GameFlowManager::PostStartTextInputMenu() { DebugUI::Log("GameFlowManager.PostStartTextInputMenu: not yet built"); }
void GameFlowManager::PreCloseTextInputMenu() { DebugUI::Log("GameFlowManager.PreCloseTextInputMenu: not yet built"); }
void GameFlowManager::CloseTextInputMenu() { DebugUI::Log("GameFlowManager.CloseTextInputMenu: not yet built"); }
void GameFlowManager::StartNestedMenu(engine::SceneObject* menu) { (void)menu; DebugUI::Log("GameFlowManager.StartNestedMenu: not yet built"); }
void GameFlowManager::PostStartNestedMenu() { DebugUI::Log("GameFlowManager.PostStartNestedMenu: not yet built"); }
void GameFlowManager::PreCloseNestedMenu(bool showTopLevelUI) { (void)showTopLevelUI; DebugUI::Log("GameFlowManager.PreCloseNestedMenu: not yet built"); }
void GameFlowManager::CloseNestedMenu(engine::SceneObject* menu) { (void)menu; DebugUI::Log("GameFlowManager.CloseNestedMenu: not yet built"); }
void GameFlowManager::StartVoice(const std::string& text) { (void)text; DebugUI::Log("GameFlowManager.StartVoice: not yet built"); }
void GameFlowManager::PostStartVoice() { DebugUI::Log("GameFlowManager.PostStartVoice: not yet built"); }
void GameFlowManager::TryCloseVoice() { DebugUI::Log("GameFlowManager.TryCloseVoice: not yet built"); }
void GameFlowManager::PreCloseVoice() { DebugUI::Log("GameFlowManager.PreCloseVoice: not yet built"); }
void GameFlowManager::CloseVoice() { DebugUI::Log("GameFlowManager.CloseVoice: not yet built"); }
void GameFlowManager::TryStartTutorial(const Tutorial& tutorial) { (void)tutorial; DebugUI::Log("GameFlowManager.TryStartTutorial: not yet built"); }
void GameFlowManager::StartTutorial(const Tutorial& tutorial) { (void)tutorial; DebugUI::Log("GameFlowManager.StartTutorial: not yet built"); }
void GameFlowManager::TryQueueTutorial(const Tutorial& tutorial) { (void)tutorial; DebugUI::Log("GameFlowManager.TryQueueTutorial: not yet built"); }
void GameFlowManager::QueueTutorial(const Tutorial& tutorial) { (void)tutorial; DebugUI::Log("GameFlowManager.QueueTutorial: not yet built"); }
void GameFlowManager::TryQueueStory(engine::SceneObject* wenloObject, const Tutorial& tutorial) { (void)wenloObject; (void)tutorial; DebugUI::Log("GameFlowManager.TryQueueStory: not yet built"); }
void GameFlowManager::FinishStory() { DebugUI::Log("GameFlowManager.FinishStory: not yet built"); }
const std::vector<TutorialText>* GameFlowManager::StepNextTutorial() { DebugUI::Log("GameFlowManager.StepNextTutorial: not yet built"); return nullptr; }
void GameFlowManager::CloseTutorial() { DebugUI::Log("GameFlowManager.CloseTutorial: not yet built"); }
void GameFlowManager::ForceStartInteractionTuturial(const Tutorial& interactionTutorial) { (void)interactionTutorial; DebugUI::Log("GameFlowManager.ForceStartInteractionTuturial: not yet built"); }
void GameFlowManager::StartFoundSpecificThing(engine::SceneObject* wenloObject, const std::string& specificThingId, bool allowDuplicate, bool suppressPopup, bool flip) { (void)wenloObject; (void)specificThingId; (void)allowDuplicate; (void)suppressPopup; (void)flip; DebugUI::Log("GameFlowManager.StartFoundSpecificThing: not yet built"); }
void GameFlowManager::StartFoundRandomThing(engine::SceneObject* wenloObject) { (void)wenloObject; DebugUI::Log("GameFlowManager.StartFoundRandomThing: not yet built"); }
void GameFlowManager::StartFoundThing(engine::SceneObject* wenloObject, const std::string& specificThingId, bool suppressPopup, bool flip) { (void)wenloObject; (void)specificThingId; (void)suppressPopup; (void)flip; DebugUI::Log("GameFlowManager.StartFoundThing: not yet built"); }
void GameFlowManager::TryCloseFoundThing() { DebugUI::Log("GameFlowManager.TryCloseFoundThing: not yet built"); }
void GameFlowManager::PreCloseFoundThing() { DebugUI::Log("GameFlowManager.PreCloseFoundThing: not yet built"); }
void GameFlowManager::CloseFoundThing() { DebugUI::Log("GameFlowManager.CloseFoundThing: not yet built"); }
void GameFlowManager::QueueProgressionFeedback(const ProgressionItemState& itemState) { (void)itemState; DebugUI::Log("GameFlowManager.QueueProgressionFeedback: not yet built"); }
void GameFlowManager::TryCancelProgressionFeedback(const ProgressionItemState& itemState) { (void)itemState; DebugUI::Log("GameFlowManager.TryCancelProgressionFeedback: not yet built"); }
void GameFlowManager::ClearProgressionFeedbackQueue() { DebugUI::Log("GameFlowManager.ClearProgressionFeedbackQueue: not yet built"); }
void GameFlowManager::ExitApplication() { DebugUI::Log("GameFlowManager.ExitApplication: not yet built"); }
void GameFlowManager::OnSocialMediaButtonClick(const std::string& url) { (void)url; DebugUI::Log("GameFlowManager.OnSocialMediaButtonClick: not yet built"); }
void GameFlowManager::TakeScreenshot(const std::string& title, const std::string& text, bool instagramButton) { (void)title; (void)text; (void)instagramButton; DebugUI::Log("GameFlowManager.TakeScreenshot: not yet built"); }

}  // namespace wenlo
