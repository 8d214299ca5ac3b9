/*
 * Passes pointer events on one tile to the game and runs the fade of the tile's picture. Entering
 * stores the tile as the game's pointerTile before asking the game to collect, and leaving takes
 * it back. The colour group's ID and hash are set together in SetGroup, which clearing a tile also
 * goes through.
 */
#include "games/handson/clothes/ClothesTileController.h"

#include <algorithm>

#include "config/StringHash.h"
#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesTileBackgroundController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

const char* ToString(ClothesTileState state) {
    switch (state) {
        case ClothesTileState::Disabled: return "Disabled";
        case ClothesTileState::Idle: return "Idle";
        case ClothesTileState::Active: return "Active";
        case ClothesTileState::InCollection: return "InCollection";
        case ClothesTileState::Collected: return "Collected";
        case ClothesTileState::Condensing: return "Condensing";
    }
    return "Idle";
}

void ClothesTileController::OnEnable() {
    if (Owner()->ChildCount() > 0) image = Owner()->Child(0)->GetComponent<engine::Image>();
    if (background) background->SetAlphaNow(0);
}

// The place the tile has at the start is kept as its resting position, so it must not have been
// moved before this runs.
void ClothesTileController::Start() { condensePosition = Transform().anchoredPosition; }

bool ClothesTileController::IsSister(const ClothesTileController* tile) const {
    return std::find(sisters.begin(), sisters.end(), tile) != sisters.end();
}

void ClothesTileController::SetGroup(const std::string& groupID) {
    colorGroupID = groupID;
    // An empty place belongs to no group, so a trace never counts it.
    colorGroupHash = groupID.empty() ? 0 : StringHash(groupID);
}

void ClothesTileController::FadePicture(float alpha, float time) {
    // Starting from the alpha shown now keeps a fade begun in the middle of another from jumping.
    fadeFrom_ = PictureAlpha();
    fadeTo_ = alpha;
    fadeTime_ = time;
    fadeLeft_ = time;
    if (time <= 0 && image) {
        image->color.a = alpha;
        fadeLeft_ = 0;
    }
}

float ClothesTileController::PictureAlpha() const { return image ? image->color.a : 0; }

void ClothesTileController::Clear(float backgroundFadeTime) {
    ClearPicture();
    if (background) background->SetTargetAlpha(0, backgroundFadeTime);
}

void ClothesTileController::ClearPicture() {
    if (image) {
        image->sprite = {};
        image->color = engine::Color{1, 1, 1, 0};
    }
    // Without this, a fade still running would bring the alpha of the emptied picture back up in
    // the next Update.
    fadeLeft_ = 0;
    SetGroup("");
    color = engine::Color::White();
}

void ClothesTileController::Update(float dt) {
    if (fadeLeft_ <= 0 || !image) return;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
    const float t = fadeTime_ > 0 ? 1 - fadeLeft_ / fadeTime_ : 1;
    image->color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
}

void ClothesTileController::OnPointerDown(engine::PointerEventData&) {
    if (clothesGame) clothesGame->TryStartCollecting(this, state);
}

void ClothesTileController::OnPointerEnter(engine::PointerEventData&) {
    if (!clothesGame) return;
    clothesGame->pointerTile = this;
    clothesGame->TryCollectTile();
}

void ClothesTileController::OnPointerExit(engine::PointerEventData&) {
    // The next tile's enter may come before this tile's exit; the comparison keeps this one from
    // wiping out the newer entry.
    if (clothesGame && clothesGame->pointerTile == this) clothesGame->pointerTile = nullptr;
}

void ClothesTileController::OnPointerUp(engine::PointerEventData&) {
    if (clothesGame) clothesGame->TryStopCollecting();
}

}  // namespace wenlo
