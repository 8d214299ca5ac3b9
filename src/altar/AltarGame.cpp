/*
 * Runs one visit to the altar shelf, from building the things out of the saved records to writing
 * them back. Enabling clears the last visit, reads the boards, picks the backdrop, spawns a
 * controller for each record marked as on the altar and restores the drawing order. While the
 * state is Active, clicks open the detail view or the inventory grid, and their exit events come
 * back here to remove or add a thing. Controllers refer to records by index in the saved list,
 * which stays the one source of what is on the altar.
 */
#include "altar/AltarGame.h"

#include "config/AltarGameDefinition.h"
#include "altar/AltarGameDefinitionUtil.h"
#include "altar/AltarThingController.h"
#include "altar/AltarThingDetailView.h"
#include "altar/AltarThingGrid.h"
#include "analytics/WenloAnalytics.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

const AltarGameDefinition* GameDefinition() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.altarGameDefinition : nullptr;
}

void HideShareButton() {
    if (GameFlowManager::hooks.hideShareButton) GameFlowManager::hooks.hideShareButton();
}

void ShowShareButton() {
    if (GameFlowManager::hooks.showShareButton) GameFlowManager::hooks.showShareButton();
}

}  // namespace

// Clears what the last visit left before anything is spawned, since the scene object is reused
// between visits. Initialization runs at once instead of waiting for Update, so the state is
// already Active when this returns.
void AltarGame::OnEnable() {
    DestroySpawnedThings();
    anyThingMoved = false;
    hookup_.Connect(host, [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); },
                    {"Backdrop"});
    if (GameFlowManager::hooks.showShareButtonWith)
        GameFlowManager::hooks.showShareButtonWith("My altar", "I love this shelf.", ImageShare::Altar);
    state = State::Initialize;
    UpdateInitialize();
}

void AltarGame::OnDisable() {
    hookup_.Disconnect();
}

// Both overlays start switched off and report back through OnExit. The subscriptions are kept in
// members, so they last across visits, unlike the hookup, which is connected and dropped with each
// enable and disable.
void AltarGame::Start() {
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
    if (detailView) {
        detailView->Owner()->SetActive(false);
        detailExit_ = detailView->OnExit.Subscribe([this](AltarThingController* thing) { OnCloseDetailView(thing); });
    }
    if (thingGrid) {
        thingGrid->Owner()->SetActive(false);
        gridExit_ = thingGrid->OnExit.Subscribe([this](int record) { OnThingGridClose(record); });
    }
}

void AltarGame::Update(float) {
    // A pause freezes the mood feedback too, but must not hold up a pending initialization.
    if (Paused() && state != State::Initialize) return;
    WenloState& wenlo = GameState::Instance().state;
    float boost = 1;
    if (DefinitionManager* definitions = DefinitionManager::Instance())
        boost = definitions->moodDefinition.boostAlphaMultiplier.GetValue(wenlo.CalculateCurrentMoodLevel());
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, wenlo.GetMood(), boost,
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
    if (state == State::Initialize) UpdateInitialize();
}

void AltarGame::UpdateInitialize() {
    ReadShelves();
    const AltarGameDefinition* gameDef = GameDefinition();
    // Index 0 is the fallback: with no saved choice, or one that is no longer in the catalogue,
    // the first backdrop shows.
    customizationIndex = 0;
    if (gameDef && host) {
        std::string chosen;
        // There is no break here, so if several altar backgrounds are saved the last one wins.
        if (const WenloObjectState* care = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)))
            for (const auto& c : care->customizations)
                if (c.type == CustomizationItemType::AltarBackground) chosen = c.customizationID;
        for (size_t i = 0; i < gameDef->customization.size(); ++i)
            if (gameDef->customization[i].customizationID == chosen) {
                customizationIndex = static_cast<int>(i);
                break;
            }
        if (background && !gameDef->customization.empty())
            background->sprite = gameDef->customization[static_cast<size_t>(customizationIndex)].background;
    }
    // Spawning has to come first, because the ordering step works only on the controllers in
    // `spawnedThings`.
    SpawnThingsFromAltarState();
    ApplySiblingIndices();
    state = State::Active;
}

void AltarGame::ReadShelves() {
    shelfBoards_.clear();
    for (engine::SceneObject* shelf : shelves) {
        if (!shelf) continue;
        const auto& t = shelf->Transform();
        // Stores the top edge and the width, taking the position as the board's middle: a board at
        // y = 197 that is 26 high gives a top of 210.
        shelfBoards_.push_back({t.anchoredPosition.y + t.Size().y / 2, t.Size().x});
    }
}

// The parent's origin is its middle, so an area 420 high has its floor at -210.
float AltarGame::Floor() const { return thingsParent ? -thingsParent->Transform().Size().y / 2 : 0; }

float AltarGame::MaxX() const {
    const AltarGameDefinition* gameDef = GameDefinition();
    return gameDef ? gameDef->maxX : 300;
}

void AltarGame::SpawnThingsFromAltarState() {
    const auto& things = GameState::Instance().state.altarState.altarThings;
    for (size_t i = 0; i < things.size(); ++i) {
        // The index passed on is the place in the full saved list, so skipped records still count.
        if (!things[i].onAltar) continue;
        SpawnThing(i);
    }
}

// Returns null, leaving `spawnedThings` unchanged, when the index, the scene data, the definition
// or the controller is missing. The parent owns the new object; the list only borrows its
// controller.
AltarThingController* AltarGame::SpawnThing(size_t recordIndex) {
    const auto& things = GameState::Instance().state.altarState.altarThings;
    if (recordIndex >= things.size() || !thingTemplate || !thingsParent) return nullptr;
    const AltarThingDefinition* definition =
        AltarGameDefinitionUtil::FindThingDefinition(StringHash(things[recordIndex].definitionID));
    // A record whose definition is gone stays saved but is never shown.
    if (!definition) return nullptr;
    engine::SceneObject* object = thingsParent->AddChild(thingTemplate());
    auto* thing = object->GetComponent<AltarThingController>();
    if (!thing) {
        object->Destroy();
        return nullptr;
    }
    thing->altarGame = this;
    thing->Init(*definition, recordIndex);
    spawnedThings.push_back(thing);
    // Switched on last, so the controller already knows its game and its record when it becomes
    // active.
    object->SetActive(true);
    return thing;
}

void AltarGame::ApplySiblingIndices() {
    if (!thingsParent) return;
    // Things of the last visit still waiting to be destroyed go first, out of the count.
    int gone = 0;
    // Moving a destroyed child forward only shifts children already visited, so the loop skips
    // none. With x and y destroyed, A x B y becomes x y A B and `gone` ends at 2.
    for (size_t i = 0; i < thingsParent->ChildCount(); ++i)
        if (thingsParent->Child(i)->IsDestroyed()) thingsParent->Child(i)->SetSiblingIndex(gone++);
    const int children = static_cast<int>(thingsParent->ChildCount()) - gone;
    // Slots are filled from the lowest up, so later moves do not disturb the ones already placed.
    // With `gone` at 2, saved index 1 goes to child 3. A saved index outside the range leaves its
    // thing where it was spawned.
    for (int i = 0; i < children; ++i)
        for (AltarThingController* thing : spawnedThings)
            if (const AltarState::AltarThing* record = thing->ThingState(); record && record->siblingIndex == i)
                thing->Owner()->SetSiblingIndex(gone + i);
}

// Counts the live children in front of the thing, which matches the offset that
// ApplySiblingIndices adds. A thing not found under the parent gets the number of live children.
int AltarGame::DrawingIndex(const AltarThingController& thing) const {
    int index = 0;
    for (size_t i = 0; thingsParent && i < thingsParent->ChildCount(); ++i) {
        const engine::SceneObject* child = thingsParent->Child(i);
        if (child == thing.Owner()) return index;
        if (!child->IsDestroyed()) ++index;
    }
    return index;
}

// The pointers are dropped right away, since the objects may linger among the parent's children
// until they are really destroyed.
void AltarGame::DestroySpawnedThings() {
    for (AltarThingController* thing : spawnedThings) thing->Owner()->Destroy();
    spawnedThings.clear();
    activeThing = nullptr;
}

// Saves while the things still exist and before the host is told. Leaving Active first makes a
// second press do nothing.
void AltarGame::OnCloseButton() {
    if (state != State::Active || !host) return;
    HideShareButton();
    SaveState();
    state = State::Success;
    host->FinishMiniGame(false, false, 1);
}

void AltarGame::OnCustomizationButton(int index) {
    HideShareButton();
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::AltarBackground, "Backdrop");
}

WenloMiniGame::CustomizationSettings AltarGame::GetCustomizationSettings() const {
    const AltarGameDefinition* gameDef = GameDefinition();
    std::string id;
    if (gameDef && customizationIndex >= 0 && static_cast<size_t>(customizationIndex) < gameDef->customization.size())
        id = gameDef->customization[static_cast<size_t>(customizationIndex)].customizationID;
    return {{"altarBackdrop", id}};
}

void AltarGame::OnClickThing(AltarThingController* thing) {
    if (state != State::Active || Paused() || !thing || !detailView) return;
    // Positions are written before the detail view opens, so the records are current while it
    // covers the shelf.
    SaveState();
    // The share button waits while the closer look covers the shelf.
    HideShareButton();
    detailView->ShowThing(thing);
}

void AltarGame::OnShelfButtonClick(int) {
    if (state != State::Active || Paused() || !thingGrid) return;
    HideShareButton();
    thingGrid->Show();
}

// The share button comes back even when no thing is given. A removed thing leaves `spawnedThings`
// and `activeThing` before it is destroyed, so a later SaveState cannot reach it.
void AltarGame::OnCloseDetailView(AltarThingController* thing) {
    ShowShareButton();
    if (!thing) return;
    thing->AdjustForFlipState();
    if (!thing->shouldRemoveFromAltar) return;
    std::erase(spawnedThings, thing);
    if (activeThing == thing) activeThing = nullptr;
    thing->RemoveFromAltar();
    thing->Owner()->Destroy();
}

void AltarGame::OnThingGridClose(int recordIndex) {
    auto& things = GameState::Instance().state.altarState.altarThings;
    if (recordIndex >= 0 && static_cast<size_t>(recordIndex) < things.size()) {
        // The flag is set before spawning and taken back if that fails, for example when the
        // definition is gone; otherwise the record would count as on the altar with nothing to
        // show for it.
        things[static_cast<size_t>(recordIndex)].onAltar = true;
        // Back where it was last, and it falls from there.
        if (!SpawnThing(static_cast<size_t>(recordIndex))) things[static_cast<size_t>(recordIndex)].onAltar = false;
    }
    ShowShareButton();
}

void AltarGame::SaveState() {
    for (AltarThingController* thing : spawnedThings) thing->SaveThingState();
}

// Reports only the first move of a visit; OnEnable resets the flag.
void AltarGame::OnThingMoved() {
    if (anyThingMoved) return;
    anyThingMoved = true;
    WenloAnalytics::AltarThingMoved();
}

void AltarGame::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

}  // namespace wenlo
