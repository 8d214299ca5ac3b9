#pragma once
#include <string>

#include "analytics/WenloMiniGameId.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

class WenloMiniGame;
class WenloObjectState;

// A tappable care object in the bedroom. A Button on the same object delivers the tap; without
// one, a pointer click on the object's graphic does.
class WenloObjectController : public engine::Component, public engine::IPointerClickHandler {
public:
    // The ID of the object's care definition.
    std::string definitionID;
    // Shown while the object wants attention; may be absent.
    engine::SceneObject* highlight = nullptr;
    // Set when the object is first revealed in this run, so that its unlock is reported once.
    bool unlockedThisPlaySession = false;

    // The object of the controller's mini-game (its definition's), or null.
    static engine::SceneObject* GetMiniGameObject(const WenloObjectController* controller);
    // The host of the controller's mini-game, searched among inactive objects too; null when
    // there is none. The host sits above the care objects: this is a template so that it is
    // named here without being included, and the call compiles where the host is known.
    template <class Host = WenloMiniGame>
    static Host* GetMiniGameFromObjectController(const WenloObjectController* controller) {
        engine::SceneObject* object = GetMiniGameObject(controller);
        return object ? object->GetComponentInChildren<Host>(true) : nullptr;
    }
    static WenloMiniGameId GetMiniGameId(const WenloObjectController* controller);
    // The object's name without " Button", trimmed: its name in analytics.
    static std::string GetItemId(const WenloObjectController* controller);
    // Shows the highlight exactly while the state asks for it.
    static void UpdateHighlightVisibility(const WenloObjectController* controller, const WenloObjectState* state);

    // The tap.
    void OnButtonClicked();
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Subscription buttonClick_;
};

}  // namespace wenlo
