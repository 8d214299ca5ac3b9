// Tracing a chain, folding it away, and the fall of what lay above.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "audio/MelodyUtil.h"
#include "care/WenloUtil.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "debug/ImagePulse.h"
#include "debug/UILineRenderer.h"
#include "games/handson/clothes/ClothesBoardRules.h"
#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesTileBackgroundController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

using engine::Vec2;

constexpr float DIM_ALPHA = 0.25f;
// Canvas units per world unit: the fall's spin grows with the height fallen, in world units.
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

// Without a random service this gives min: landings then play at speed 0.5 and falls spin by -90
// degrees per world unit.
float RandomRange(float min, float max) {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(min, max) : min;
}

}  // namespace

void ClothesGame::PlayActiveSound(float pitch) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsA(activeClip, activeVolume, pitch);
}

// The caller must have set pointerTile to this tile beforehand. Requiring Idle for activeState
// keeps a new chain from starting while clothes are still falling.
void ClothesGame::TryStartCollecting(ClothesTileController* tile, ClothesTileState tileState) {
    if (state != State::Active || activeState != ActiveState::Idle || (host && host->_pauseMiniGame)) return;
    if (!tile || pointerTile != tile || tileState != ClothesTileState::Idle) return;
    collectingTiles.clear();
    SetActiveTile();
    // Half pitch is an octave below the unshifted clip, which sets the first touch apart from the
    // steps that follow.
    PlayActiveSound(0.5f);
    collectTime = COLLECT_TIME;
    activeState = ActiveState::Collecting;
}

// Makes the tile under the finger the head of the chain. The head lives in activeTile and is not
// in collectingTiles, so the whole chain is that list plus one; callers update the list before
// calling, because the line and its base colour are worked out from it.
void ClothesGame::SetActiveTile() {
    ClothesTileController* tile = pointerTile;
    if (!tile) return;
    tile->state = ClothesTileState::Active;
    tile->FadePicture(1, 0);
    if (tile->background) tile->background->SetTargetAlpha(1, ClothesTileController::BG_FADE_IN_TIME);
    activeTile = tile;
    activeColorGroupID = tile->colorGroupHash;
    UpdateLine();
    if (linePulse) {
        // An empty list means the head is the chain's first tile, so the base colour comes from
        // there and stays while the chain grows.
        if (collectingTiles.empty()) linePulse->SetBaseColor(tile->color);
        linePulse->PulseColor(tile->color, 1, -1);
    }
    if (line) line->Owner()->SetActive(true);
}

// The pivot is at the bottom edge, so a tile 82 high at scale 1 gets its point 41 units up, at its
// middle.
Vec2 ClothesGame::LinePoint(const ClothesTileController& tile) const {
    const auto& t = tile.Transform();
    return t.anchoredPosition + Vec2{0, t.Size().y * t.localScale.y / 2};
}

void ClothesGame::UpdateLine() {
    if (!line) return;
    line->points.clear();
    for (const ClothesTileController* tile : collectingTiles) line->points.push_back(LinePoint(*tile));
    if (activeTile) line->points.push_back(LinePoint(*activeTile));
}

// Walks the chain by one tile. With A and B collected and C active, entering an idle neighbour D
// of the same group gives A, B, C with D active. Entering B instead drops C back to idle and
// leaves A with B active. Entering A does nothing, as it is not the last one collected.
void ClothesGame::TryCollectTile() {
    if (state != State::Active || activeState != ActiveState::Collecting || !activeTile || !pointerTile) return;
    if (host && host->_pauseMiniGame) return;
    ClothesTileController* entered = pointerTile;
    if (!activeTile->IsSister(entered) || entered->colorGroupHash != activeColorGroupID) return;
    const bool extend = entered->state == ClothesTileState::Idle;
    const bool stepBack = entered->state == ClothesTileState::InCollection && !collectingTiles.empty() &&
                          collectingTiles.back() == entered;
    // Only a real step sounds: passing over a traced tile further back, or an empty place, is silent.
    if (!extend && !stepBack) return;
    // Taken from the length before this step, so the first extension asks for step 0. Twelve
    // semitones double the pitch, hence the power of 2 below.
    const int semitones = ClothesBoardRules::TraceSemitones(static_cast<int>(collectingTiles.size()));
    PlayActiveSound(std::pow(2.0f, static_cast<float>(semitones) / 12));
    if (extend) {
        activeTile->state = ClothesTileState::InCollection;
        if (activeTile->background) activeTile->background->SetTargetAlpha(1, ClothesTileController::BG_FADE_IN_TIME);
        collectingTiles.push_back(activeTile);
    } else {
        activeTile->state = ClothesTileState::Idle;
        activeTile->FadePicture(1, 0);
        if (activeTile->background) activeTile->background->SetTargetAlpha(1, ClothesTileController::BG_FADE_IN_TIME);
        collectingTiles.pop_back();
    }
    SetActiveTile();
    feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
    // The head is not counted: with two tiles collected behind it the glow shows the mood plus 30.
    currentMoodFeedback =
        GameState::Instance().state.GetMood() + static_cast<float>(collectingTiles.size()) * FEEDBACK_BOOST;
}

void ClothesGame::CollectingStep(float dt) {
    // True on the one frame that crosses the delay, so the dimming starts once per chain and a
    // quick tap does not trigger it. With steps of 0.05 the time goes 0.05, 0.10, 0.15, and the
    // third step passes 0.12.
    if (collectTime < DIM_DELAY && collectTime + dt >= DIM_DELAY) {
        for (ClothesTileController* tile : clothesTiles) {
            if (tile == activeTile || tile->state == ClothesTileState::InCollection ||
                tile->state == ClothesTileState::Collected)
                continue;
            // Untouched pieces of the chain's group stay bright to show where it can go; tissues
            // and other groups are dimmed.
            if (tile->state == ClothesTileState::Idle && tile->colorGroupHash == activeColorGroupID) continue;
            tile->FadePicture(DIM_ALPHA, ClothesTileController::CLOTHES_FADE_OUT_TIME);
        }
    }
    collectTime += dt;
}

// Collected tiles are left out because their pictures have been cleared and must not come back.
void ClothesGame::FadeAllBack() {
    for (ClothesTileController* tile : clothesTiles)
        if (tile->state != ClothesTileState::Collected) tile->FadePicture(1, ClothesTileController::CLOTHES_FADE_IN_TIME);
}

// Ends the stroke and folds the chain, wherever the finger lifts once a step has been traced. A
// single piece is folded too if the finger is still on it. Unlike starting and extending, this
// does not check for a pause, so a release during one still ends the stroke.
void ClothesGame::TryStopCollecting() {
    if (state != State::Active || activeState != ActiveState::Collecting) return;
    collectTime = -1;
    if (!activeTile) {
        activeState = ActiveState::Idle;
        return;
    }
    if (collectingTiles.empty() && pointerTile != activeTile) {
        // Lifted away from the piece it began on, without tracing: nothing is folded.
        activeTile->state = ClothesTileState::Idle;
        activeTile = nullptr;
        FadeAllBack();
        if (line) line->Owner()->SetActive(false);
        // Nothing new was emptied and older gaps already lie at the top of their columns, so this
        // moves nothing and ends in SucceedOrIdle, which returns activeState to Idle.
        StartActiveCondensing();
        return;
    }
    // The head joins the list so that the loop folds the complete chain.
    collectingTiles.push_back(activeTile);
    for (ClothesTileController* tile : collectingTiles) {
        tile->state = ClothesTileState::Collected;
        tile->Clear(ClothesTileController::BG_FADE_OUT_TIME);
    }
    const bool chain = collectingTiles.size() > 1;
    WenloObjectState* object =
        host ? GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)) : nullptr;
    if (chain) {
        GameState::Instance().state.clothesTraced = true;
        if (host) host->_tutorialNeeded = false;
    } else if (host && object && object->totalUses == midInteractionCollectionCount) {
        host->_midInteraction = true;
    }
    // Must follow the loop that marks the chain Collected, or the folded pieces would fade back in
    // as well.
    FadeAllBack();
    // The pitch comes from the row of the last tile traced, so this has to run before activeTile
    // is reset.
    if (chain)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayInteractionSoundsA(
                finalSuccessClip, finalSuccessVolume,
                MelodyUtil::CalculatePitchInMelody(MelodyUtil::GetDefaultMelody(rowCount), activeTile->note, -7));
    activeTile = nullptr;
    collectingTiles.clear();
    if (line) {
        line->Owner()->SetActive(false);
        line->points.clear();
    }
    StartActiveCondensing();
}

// Fills gaps from the bottom up. In a column with A over B over a gap, the bottom cell takes B,
// B's old cell is now empty and takes A, and the top cell stays empty. Going downwards instead
// would move A before its new cell was free. Tissues fall like clothes, since a source may have
// any state but Collected.
void ClothesGame::StartActiveCondensing() {
    condensingTiles.clear();
    // Runs from the last index down to 1. Index 0 is in the top row with nothing above it, so it
    // is left out, and an empty list ends at once.
    for (size_t i = clothesTiles.size(); i-- > 1;) {
        ClothesTileController* tile = clothesTiles[i];
        if (tile->state != ClothesTileState::Collected) continue;
        ClothesTileController* source = tile->tileAbove;
        while (source && source->state == ClothesTileState::Collected) source = source->tileAbove;
        if (!source) continue;
        SwapFrom(*tile, *source);
        condensingTiles.push_back(tile);
    }
    if (condensingTiles.empty()) {
        SucceedOrIdle();
        return;
    }
    activeState = ActiveState::Condensing;
    condenseTimer = CONDENSE_TIME;
}

// Tiles keep their cells and it is the contents that move: this one copies the source's look,
// jumps to the source's place and then drops to its own.
void ClothesGame::SwapFrom(ClothesTileController& tile, ClothesTileController& source) {
    if (tile.state != ClothesTileState::Collected) {
        DebugUI::Assert(false, std::string("ClothesGame.SwapFrom: In state ") + wenlo::ToString(tile.state) +
                                   ". Should be in Collected.");
        return;
    }
    tile.SetGroup(source.colorGroupID);
    tile.color = source.color;
    if (tile.image && source.image) {
        tile.image->sprite = source.image->sprite;
        tile.image->color = source.image->color;
        tile.FadePicture(source.PictureAlpha(), 0);
        auto& picture = tile.image->Transform();
        picture.SetSize(pictureSize);
        picture.localScale = {clothesScale, clothesScale};
        picture.rotation = source.image->Transform().rotation;
    }
    tile.Transform().SetWorldPosition(source.Transform().WorldPosition());
    // Read after the jump, since it is the point the fall starts from.
    tile.condenseStartPosition = tile.Transform().anchoredPosition;
    // One row of 116 units gives d = 1.16 and a spin of up to 104.4 degrees either way; two rows
    // give twice that.
    const float d = (tile.condenseStartPosition.y - tile.condensePosition.y) / CANVAS_UNITS_PER_WORLD_UNIT;
    tile.condenseRotation = RandomRange(-90 * d, 90 * d);
    if (tile.background && source.background) {
        tile.background->TakeOver(*source.background);
        if (source.background->targetAlpha > 0)
            source.background->SetTargetAlpha(0, ClothesTileController::BG_FADE_OUT_TIME);
    }
    // Saved before the source is marked empty, so a tissue lands as a tissue and a piece of
    // clothing as traceable.
    tile.condenseState = source.state;
    source.ClearPicture();
    source.state = ClothesTileState::Collected;
    tile.state = ClothesTileState::Condensing;
}

void ClothesGame::CondensingStep(float dt) {
    condenseTimer -= dt;
    // Runs from 0 to 1 over the fall: 0.11 after the start the timer is at 0.22 and t is a third.
    // The time is the same for any height, so longer drops move faster.
    const float t = std::clamp((CONDENSE_TIME - condenseTimer) / CONDENSE_TIME, 0.0f, 1.0f);
    for (ClothesTileController* tile : condensingTiles) {
        if (tile->state != ClothesTileState::Condensing) continue;
        if (condenseTimer > 0) {
            tile->Transform().anchoredPosition = Vec2::Lerp(tile->condenseStartPosition, tile->condensePosition, t);
            // Adds this frame's share of the spin. The landing frame adds none, and the picture
            // keeps the angle it has reached.
            if (tile->image) tile->image->Transform().rotation += tile->condenseRotation * dt / CONDENSE_TIME;
            continue;
        }
        // Lands on the exact cell position, whatever the last frame's length.
        tile->Transform().anchoredPosition = tile->condensePosition;
        // Has to be back before SucceedOrIdle below, because IsDone does not count a tile still
        // marked Condensing.
        tile->state = tile->condenseState;
        if (tile->animator) {
            // Varied speeds keep pieces that land on the same frame from bouncing in step.
            tile->animator->speed = RandomRange(0.5f, 2);
            tile->animator->Play("LandFromFall");
        }
    }
    if (condenseTimer > 0) return;
    condensingTiles.clear();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayInteractionSoundsB(landingClip, landingVolume, RandomRange(0.9f, 1.1f));
    SucceedOrIdle();
}

void ClothesGame::SucceedOrIdle() {
    if (IsDone()) Succeed();
    else activeState = ActiveState::Idle;
}

// Fades out the tissues left on the board with their squares. The state changes before the host is
// told, so by then tracing and falling have stopped.
void ClothesGame::Succeed() {
    for (ClothesTileController* tile : clothesTiles) {
        tile->FadePicture(0, WenloMiniGame::FADE_OUT_TIME);
        if (tile->background) tile->background->SetTargetAlpha(0, WenloMiniGame::FADE_OUT_TIME);
    }
    state = State::Success;
    activeState = ActiveState::Idle;
    if (host) host->FinishMiniGame(true, host->_firstRound, 1.0f);
}

}  // namespace wenlo
