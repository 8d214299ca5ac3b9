#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class GameFlowManager;

// Installs the privacy dialog and page into the flow's hooks: when the flow is created it makes
// both from their templates under `ui` ("PrivacyDialog" over everything, with "Policy Button",
// "Terms of Use Button", "Opt-out Button", "Opt-out Text" and "Accept Button";
// "PrivacyOptionsCanvas" with the same links, "Close Button" and the heart-rate explanation)
// and opens the dialog unless the player accepted before. The policy and terms pages are the
// content folder's local pages.
void AddPrivacy(GameFlowManager& flow, engine::SceneObject& ui);

}  // namespace wenlo
