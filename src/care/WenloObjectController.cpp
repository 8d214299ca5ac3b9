/*
 * Turns a tap on a care object into a use and keeps its highlight in step with the object's state.
 * The hash of definitionID is the key to both the state in GameState and the definition. Start
 * registers the state; a tap passes to its TryStartWenlo, and the highlight is refreshed
 * afterwards. The static helpers accept a null controller.
 */
#include "care/WenloObjectController.h"

#include "care/CareMiniGame.h"
#include "care/CareRules.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// Null until the object has been registered, which happens in Start or at the first tap.
WenloObjectState* FindState(const std::string& definitionID) {
    return GameState::Instance().FindWenloObjectState(StringHash(definitionID));
}

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

engine::SceneObject* WenloObjectController::GetMiniGameObject(const WenloObjectController* controller) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!controller || !definitions) return nullptr;
    const WenloObjectDefinition* definition =
        definitions->FindWenloObjectDefinition(StringHash(controller->definitionID));
    return definition ? definition->miniGame : nullptr;
}

// Names CareMiniGame as the host because the template's default host type is only declared in the
// header, and the search needs a complete type.
WenloMiniGameId WenloObjectController::GetMiniGameId(const WenloObjectController* controller) {
    CareMiniGame* game = GetMiniGameFromObjectController<CareMiniGame>(controller);
    return game ? game->MiniGameId() : WenloMiniGameId::Null;
}

std::string WenloObjectController::GetItemId(const WenloObjectController* controller) {
    if (!controller || !controller->Owner()) return {};
    std::string name = controller->Owner()->Name();
    const std::string suffix = " Button";
    // Searches on from the same position, since the erase moves the following text there. "Bed
    // Button" becomes "Bed", and so does "Bed Button Button".
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at)) name.erase(at, suffix.size());
    return Trim(name);
}

// A null state leaves the highlight as it is.
void WenloObjectController::UpdateHighlightVisibility(const WenloObjectController* controller,
                                                      const WenloObjectState* state) {
    if (!controller || !controller->highlight || !state) return;
    controller->highlight->SetActive(state->needsHighlight);
}

void WenloObjectController::Awake() {
    CareRules::Install();
    // The subscription is kept because OnPointerClick checks it to tell whether a button handles
    // taps.
    if (auto* button = Owner()->GetComponent<engine::Button>())
        buttonClick_ = button->onClick.Subscribe([this] { OnButtonClicked(); });
}

// The first enabling can come before Start has registered the state; the highlight then waits for
// Start.
void WenloObjectController::OnEnable() { UpdateHighlightVisibility(this, FindState(definitionID)); }

void WenloObjectController::Start() {
    WenloObjectState& state = GameState::Instance().RegisterWenloObject(definitionID);
    UpdateHighlightVisibility(this, &state);
}

// Without this check one tap could arrive twice, from the button and from the pointer, and try to
// start two uses.
void WenloObjectController::OnPointerClick(engine::PointerEventData&) {
    // A button on the object delivers the tap itself.
    if (buttonClick_.Active()) return;
    OnButtonClicked();
}

void WenloObjectController::OnButtonClicked() {
    WenloObjectState* state = FindState(definitionID);
    // Covers a tap on an object whose state is not registered yet.
    if (!state) state = &GameState::Instance().RegisterWenloObject(definitionID);
    state->TryStartWenlo(Owner());
    // The attempt may have changed whether the object wants attention.
    UpdateHighlightVisibility(this, state);
}

}  // namespace wenlo

