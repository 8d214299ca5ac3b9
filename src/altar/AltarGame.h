#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "altar/AltarShelfRules.h"
#include "flow/InteractionHookup.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class AltarThingController;
class AltarThingDetailView;
class AltarThingGrid;

// The shelf of found things: every thing kept on the altar stands there, falls onto the board
// under it, can be dragged about, opened for its meaning and notes, or put away in the
// inventory. Closing the shelf always counts as a finished care round.
class AltarGame : public engine::Component {
public:
    enum class State { Initialize = 0, Active = 1, Success = 2, Cancel = 3, Wait = 4 };
    using ThingTemplate = std::function<std::unique_ptr<engine::SceneObject>()>;

    // Scene data.
    WenloMiniGame* host = nullptr;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    // Builds one thing (with its controller and picture); things are made under `thingsParent`.
    ThingTemplate thingTemplate;
    engine::SceneObject* thingsParent = nullptr;
    float maxSpeed = 5000;
    float maxAcceleration = 100;
    // Boards in the things' space, centred on x = 0.
    std::vector<engine::SceneObject*> shelves;
    engine::Image* background = nullptr;
    AltarThingDetailView* detailView = nullptr;
    AltarThingGrid* thingGrid = nullptr;

    std::vector<AltarThingController*> spawnedThings;
    AltarThingController* activeThing = nullptr;
    int customizationIndex = 0;
    State state = State::Wait;
    bool anyThingMoved = false;

    void OnCloseButton();
    void OnCustomizationButton(int index);
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    void OnClickThing(AltarThingController* thing);
    void OnShelfButtonClick(int shelfId);
    void OnCloseDetailView(AltarThingController* thing);
    // `recordIndex` is the chosen record's place in the saved list, or -1 for none.
    void OnThingGridClose(int recordIndex);
    void SaveState();
    void OnThingMoved();

    // The thing's place in the drawing order among the things of this visit (things of the last
    // visit may still wait to be destroyed).
    int DrawingIndex(const AltarThingController& thing) const;
    const std::vector<AltarShelfRules::Shelf>& GetShelves() const { return shelfBoards_; }
    // The floor's height in the things' space.
    float Floor() const;
    float MaxX() const;
    bool Paused() const { return host && host->_pauseMiniGame; }
    AltarThingController* GetActiveThing() const { return activeThing; }
    void SetActiveThing(AltarThingController* thing) { activeThing = thing; }
    void ClearActiveThing() { activeThing = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateInitialize();
    void SpawnThingsFromAltarState();
    AltarThingController* SpawnThing(size_t recordIndex);
    void ApplySiblingIndices();
    void DestroySpawnedThings();
    void ReadShelves();

    std::vector<AltarShelfRules::Shelf> shelfBoards_;
    InteractionHookup hookup_;
    engine::Subscription detailExit_;
    engine::Subscription gridExit_;
};

}  // namespace wenlo
