/*
 * Runs a sliding puzzle as a state machine: Initialize builds and shuffles the grid, Active
 * watches how many tiles are home, Success plays the flash, and Wait or Cancel leaves the round
 * idle. Slots, slot images and tiles share one row-major index, so entry k in each vector belongs
 * to the same cell, and the last index is the hole. The tiles and the finished picture point at
 * the one tileMaterial member, so a change to it shows on whichever of them is visible. Setup must
 * link slots and tiles before it shuffles, since sliding depends on those links.
 */
#include "games/handson/painting/PaintingGame.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "customization/MiniGameLooks.h"
#include "flow/GameFlowManager.h"
#include "games/handson/HandsOnCare.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "games/handson/painting/PaintingTileController.h"
#include "games/handson/painting/TextureSlicer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

// (v - a) / (b - a) clamped to 0..1.
float InverseLerp(float a, float b, float v) { return std::clamp((v - a) / (b - a), 0.0f, 1.0f); }

// A missing host or a wenlo object without saved state counts as no uses, which gives the smallest
// grid.
int RecentUses(const WenloMiniGame* host) {
    if (!host) return 0;
    const WenloObjectState* state = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID));
    return state ? static_cast<int>(state->uses.size()) : 0;
}

}  // namespace

const char* PaintingGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::Active: return "Active";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Wait";
}

int PaintingGame::GridSizeForUses(int uses) { return uses < 3 ? 2 : uses < 20 ? 3 : 4; }

// The mood scales the extra slides, but the total never passes uses + 2. With 5 uses on a grid of
// 3 in GoodMood, 3 + 15 = 18 is cut to 7; with the mood Unset, 3 + 0 stays 3.
int PaintingGame::ShuffleMovesFor(int uses, int n, MoodLevel level) {
    int extra = 0;
    switch (level) {
        case MoodLevel::VeryGoodMood: extra = uses; break;
        case MoodLevel::GoodMood: extra = uses * n; break;
        case MoodLevel::NeutralMood: extra = 2 * uses * n; break;
        case MoodLevel::BadMood: extra = 4 * uses * n; break;
        case MoodLevel::VeryBadMood: extra = 10 * uses * n; break;
        case MoodLevel::Unset: extra = 0; break;
    }
    return std::min(uses + 2, n + extra);
}

bool PaintingGame::IsPictureWhole() const {
    return !slots.empty() && CountTargetsFilled() == static_cast<int>(slots.size()) - 1;
}

int PaintingGame::CountTargetsFilled() const {
    int filled = 0;
    // Writing k + 1 < size instead of k < size - 1 keeps an empty grid from wrapping the unsigned
    // size round, and leaves out the last slot, the hole.
    for (size_t k = 0; k + 1 < slots.size(); ++k)
        if (slots[k]->IsTargetFilled()) ++filled;
    return filled;
}

bool PaintingGame::AcceptsDrags() const { return state == State::Active && host && !host->_pauseMiniGame; }

const PaintingGameDefinition::CustomizationDefinition* PaintingGame::CurrentCustomization() const {
    if (!definition || definition->customization.empty()) return nullptr;
    // Out-of-range indices are pulled to the nearest entry: among five paintings, -1 gives entry 0
    // and 9 gives entry 4.
    const size_t i = static_cast<size_t>(std::max(customizationIndex, 0));
    return &definition->customization[std::min(i, definition->customization.size() - 1)];
}

engine::AnalyticsParameters PaintingGame::GetCustomizationSettings() const {
    const auto* entry = CurrentCustomization();
    return {{"paintingPainting", entry ? entry->customizationID : std::string()}};
}

void PaintingGame::OnEnable() {
    // UpdateSuccess writes the flash into tileMaterial, so each enabling starts again from the
    // untouched scene setting.
    tileMaterial = tileMaterialSetting;
    ClearSlots();
    menus_.Connect(
        "Paintings", [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); });
    if (definition && host) {
        std::vector<MiniGameLook> looks;
        for (const auto& entry : definition->customization)
            looks.push_back({entry.customizationID, entry.customizationID, entry.name, entry.description, entry.painting});
        AddMiniGameLooks(CustomizationItemType::PaintingPainting, host->wenloObject, looks);
    }
    state = State::Initialize;
}

void PaintingGame::Start() {
    // The host keeps the provider, so the flag stops a second Start from registering the same
    // settings twice.
    if (host && !providerAdded_) {
        host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
        providerAdded_ = true;
    }
    state = State::Initialize;
    // Sets the round up at once instead of waiting for the first Update.
    Step(0);
}

// The menu callbacks capture this object, so they are disconnected whenever it is disabled.
void PaintingGame::OnDisable() { menus_.Disconnect(); }

void PaintingGame::OnCloseButton() {
    if (!host) return;
    // Closing during the flash finishes the round instead of cancelling it, and moving to Wait
    // keeps UpdateSuccess from finishing it a second time. In the other states the button does
    // nothing.
    if (state == State::Success) {
        host->FinishMiniGame(false, host->_firstRound, 1);
        state = State::Wait;
    } else if (state == State::Active) {
        state = State::Cancel;
        host->CancelMiniGame();
    }
}

void PaintingGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::PaintingPainting, "Paintings");
}

void PaintingGame::Update(float dt) { Step(dt); }

void PaintingGame::Step(float dt) {
    // A pause holds play, the flash and the feedback timer, but setup still runs, so the grid is
    // ready under whatever caused the pause.
    if (host && host->_pauseMiniGame && state != State::Initialize) return;
    DoMoodFeedback(dt);
    switch (state) {
        case State::Initialize: UpdateInitialize(); break;
        case State::Active: UpdateActive(); break;
        case State::Success: UpdateSuccess(dt); break;
        default: break;
    }
}

void PaintingGame::DoMoodFeedback(float dt) {
    feedbackTimer -= dt;
    // While the timer runs the momentary value is shown; after that the display returns to the
    // actual mood.
    HandsOnCare::DoMoodFeedback(moodFeedback, boostMoodFeedback,
                                feedbackTimer > 0 ? currentMoodFeedback : HandsOnCare::Mood());
}

void PaintingGame::UpdateInitialize() {
    if (!definition || definition->customization.empty()) {
        engine::LogError("PaintingGame: there is no painting to play with.");
        state = State::Wait;
        return;
    }
    // The choice is looked up at every setup, so a painting picked in the menu appears when the
    // next round is built.
    customizationIndex =
        host ? MiniGameCustomization::GetCustomizationIndex(host->definitionID, CustomizationItemType::PaintingPainting,
                                                            definition->customization)
             : 0;
    const engine::Sprite& painting = CurrentCustomization()->painting;
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        const engine::Color wallColor = flow->GetWallColor();
        if (wall) wall->color = wallColor;
        // Takes the wall's hue but keeps its own alpha, which belongs to the mood feedback.
        if (moodFeedback) moodFeedback->color = {wallColor.r, wallColor.g, wallColor.b, moodFeedback->color.a};
    }
    if (finishedPiece) {
        finishedPiece->sprite = painting;
        // The last round's success left the shared flash material here; the picture opens plain,
        // then fades away to uncover the puzzle.
        finishedPiece->material = nullptr;
        finishedPiece->Owner()->SetActive(true);
        WenloUtil::FadeGraphic(*this, finishedPiece, 1, 0, FINISHED_PIECE_FADE_TIME, 0, false);
    }
    ClearSlots();
    InitializeSlotsAndTiles(painting);
    state = State::Active;
    feedbackTimer = 0;
}

// The vectors hold raw pointers to scene objects, so they are emptied once those objects are told
// to go. It is called both on enabling and at setup, and does nothing when the grid is already
// empty.
void PaintingGame::ClearSlots() {
    for (auto* slot : slots) {
        slot->Owner()->SetActive(false);
        slot->Owner()->Destroy();
    }
    for (auto* image : slotImages) {
        image->SetActive(false);
        image->Destroy();
    }
    for (auto* tile : tiles) {
        tile->Owner()->SetActive(false);
        tile->Owner()->Destroy();
    }
    slots.clear();
    slotImages.clear();
    tiles.clear();
}

void PaintingGame::InitializeSlotsAndTiles(const engine::Sprite& painting) {
    const int u = RecentUses(host);
    const int n = GridSizeForUses(u);
    gridSize = n;
    ++round;
    const float s = gridDimension / static_cast<float>(n);
    // Cell centres are measured from the middle of the grid with y pointing up. With a side of 540
    // and n = 3, s is 180: cell (0, 0) sits at (-180, 180) and cell (2, 2) at (180, -180).
    auto cellPosition = [&](int r, int c) {
        return engine::Vec2{s / 2 - gridDimension / 2 + s * static_cast<float>(c),
                            gridDimension / 2 - s / 2 - s * static_cast<float>(r)};
    };
    auto place = [&](engine::SceneObject* o, const std::string& name, int r, int c) {
        o->SetName(name);
        o->Transform().anchoredPosition = cellPosition(r, c);
        o->Transform().SetSize({s, s});
    };
    if (!slotImageParent || !slotParent || !tileParent || !slotImageTemplate || !slotTemplate || !tileTemplate) {
        engine::LogError("PaintingGame: the puzzle's parents or templates are missing.");
        return;
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const std::string cell = std::to_string(r) + " " + std::to_string(c);
            engine::SceneObject* image = slotImageParent->AddChild(slotImageTemplate());
            place(image, "Slot Image " + cell, r, c);
            slotImages.push_back(image);
            engine::SceneObject* slot = slotParent->AddChild(slotTemplate());
            place(slot, "Slot " + cell, r, c);
            auto* controller = slot->GetComponent<PaintingSlotController>();
            if (!controller) controller = slot->AddComponent<PaintingSlotController>();
            controller->paintingGame = this;
            slots.push_back(controller);
        }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            engine::SceneObject* tile = tileParent->AddChild(tileTemplate());
            place(tile, "Tile " + std::to_string(r) + " " + std::to_string(c), r, c);
            auto* controller = tile->GetComponent<PaintingTileController>();
            if (!controller) controller = tile->AddComponent<PaintingTileController>();
            controller->paintingGame = this;
            controller->image = tile->GetComponent<engine::Image>();
            tiles.push_back(controller);
        }
    // Linking waits for a third pass because a slot needs its neighbours to the right and below,
    // and its tile, to exist already.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int k = r * n + c;
            PaintingSlotController* slot = slots[k];
            slot->sisterSlots.clear();
            // The edge tests keep neighbours from wrapping: on a grid of 3, slot 3 starts a row,
            // so slot 2 is not its sister although the indices are adjacent.
            if (r > 0) slot->sisterSlots.push_back(slots[k - n]);
            if (c > 0) slot->sisterSlots.push_back(slots[k - 1]);
            if (c < n - 1) slot->sisterSlots.push_back(slots[k + 1]);
            if (r < n - 1) slot->sisterSlots.push_back(slots[k + n]);
            slot->slotImage = slotImages[k]->GetComponent<engine::Image>();
            slot->targetTile = tiles[k];
            tiles[k]->targetSlot = slot;
            if (tiles[k]->image) tiles[k]->image->material = &tileMaterial;
            slot->Owner()->SetActive(true);
            // Rows here count from the top, but the slice row is passed flipped: on a grid of 3,
            // row 0 asks for slice row 2.
            slot->ActivateSlot(TextureSlicer::Slice(painting, n, c, n - r - 1));
        }
    // Starts from the solved picture. The last tile is never placed, which leaves the bottom-right
    // slot empty for the others to slide into.
    for (int k = 0; k + 1 < n * n; ++k) {
        tiles[k]->PlaceOn(slots[k]);
        tiles[k]->state = PaintingTileController::State::Success;
    }
    const MoodLevel level = HandsOnCare::CurrentMoodLevel();
    Shuffle(ShuffleMovesFor(u, n, level));
    // Random slides can undo one another and end where they began. One more slide then moves a
    // tile off its own slot, so the round does not open already solved.
    if (IsPictureWhole()) Shuffle(1);
    for (int k = 0; k + 1 < n * n; ++k) slots[k]->ActivateTarget();
}

// Mixes the tiles only by slides the player could make, so the player can always reach the whole
// picture by reversing them. The count leaves out the last tile, which is not on the grid.
void PaintingGame::Shuffle(int moves) {
    engine::Random* random = engine::Services::Current().random;
    const int count = static_cast<int>(tiles.size()) - 1;
    if (count < 1) return;
    for (int m = 0; m < moves; ++m) {
        // Some tile always borders the hole, so the draw ends.
        PaintingTileController* tile = nullptr;
        do {
            tile = tiles[random ? random->Range(0, count) : m % count];
        } while (!tile->CanDrag());
        tile->SimulateDrag();
    }
}

void PaintingGame::UpdateActive() {
    // Only a change in the count restarts the feedback. With a boost of 15, going from 2 to 3
    // tiles home shows the mood plus 45, and falling back to 2 shows it minus 30.
    const int b = CountTargetsFilled();
    if (b > currentTargetsFilled) {
        currentTargetsFilled = b;
        feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
        currentMoodFeedback = HandsOnCare::Mood() + static_cast<float>(b) * FEEDBACK_BOOST;
    } else if (b < currentTargetsFilled) {
        currentTargetsFilled = b;
        feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
        currentMoodFeedback = HandsOnCare::Mood() - static_cast<float>(b) * FEEDBACK_BOOST;
    }
    if (IsPictureWhole()) StartSuccess();
}

void PaintingGame::StartSuccess() {
    successAnimationTimer = 0;
    if (auto* audio = AudioManager::Instance()) audio->PlayInteractionSoundsB(finalSuccessClip, finalSuccessVolume, 1);
    for (auto* tile : tiles) tile->Owner()->SetActive(false);
    if (finishedPiece) {
        // The opening fade may still be running if the puzzle is solved quickly; it must stop
        // first, or it would go on changing the alpha restored below.
        engine::Fades::StopFor(finishedPiece);
        finishedPiece->SetCrossFadeAlpha(1);
        WenloUtil::SetAlpha(finishedPiece, 1);
        finishedPiece->material = &tileMaterial;
    }
    state = State::Success;
}

void PaintingGame::UpdateSuccess(float dt) {
    const float t = successAnimationTimer;
    tileMaterial.SetColor("_BlendColor", engine::Color::White());
    // The white holds at 0.6 for the first tenth of FLASH_TIME, then falls evenly. At 0.825 s the
    // inner value is 0.55, the outer 0.5, and the blend 0.3; from 1.5 s the picture stays plain
    // until SUCCESS_TIME.
    tileMaterial.SetFloat("_BlendT",
                          t < FLASH_TIME ? (1 - InverseLerp(0.1f, 1, InverseLerp(0, FLASH_TIME, t))) * 0.6f : 0);
    successAnimationTimer += dt;
    if (successAnimationTimer >= SUCCESS_TIME) {
        // Wait is set before the host is called, so a state set during that call is not
        // overwritten afterwards.
        state = State::Wait;
        if (host) host->FinishMiniGame(true, host->_firstRound, 1);
    }
}

}  // namespace wenlo
