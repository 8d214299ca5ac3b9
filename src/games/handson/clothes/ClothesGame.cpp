/*
 * Builds the board for a round of clothes tidying, fills it with clothes and tissues, and drives
 * the round frame by frame. Initialize picks the wardrobe, lets CreateTiles make and link the
 * cells, lets FillBoard dress them, and then opens play by setting Active. From there Update
 * passes time to CollectingStep or CondensingStep, as activeState says, while the finger's events
 * change the same state and tile pointers. Cell order matters: clothesTiles runs row by row from
 * the top, and both the neighbour links and the later fall rely on it.
 */
#include "games/handson/clothes/ClothesGame.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "debug/ImagePulse.h"
#include "debug/UILineRenderer.h"
#include "flow/GameFlowManager.h"
#include "games/handson/clothes/ClothesBoardRules.h"
#include "games/handson/clothes/ClothesTileBackgroundController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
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

engine::Random* Rng() { return engine::Services::Current().random; }

// The upper bound is exclusive, as callers pass a list's size to get an index. Without a random
// service the result is min, which for such a call is the first entry.
int RandomInt(int min, int max) { return Rng() ? Rng()->Range(min, max) : min; }

float RandomValue() { return Rng() ? Rng()->Value() : 0.5f; }

// `count` different entries drawn at random, never more than the list holds.
template <class T>
std::vector<T> DrawDistinct(const std::vector<T>& from, int count) {
    // Works on a copy, so the caller's list keeps its order. A negative count becomes 0 and one
    // above the size becomes the size: asking for 30 of 8 pictures yields the 8, shuffled.
    std::vector<T> pool = from;
    WenloUtil::ShuffleList(pool);
    pool.resize(std::min(pool.size(), static_cast<size_t>(std::max(0, count))));
    return pool;
}

// Blends two neighbouring colours among the first colorsPerGroup. With 4 colours and
// colorsPerGroup 3, n is 3 and k is 0 or 1, so the result lies between colours 0 and 1 or 1 and 2,
// and k + 1 stays inside the list. A limit of 1 still blends colours 0 and 1.
engine::Color ColorFromGroup(const ColorGroup& group, int colorsPerGroup) {
    if (group.colors.empty()) return engine::Color::White();
    if (group.colors.size() == 1) return group.colors[0];
    const int n = std::min(colorsPerGroup, static_cast<int>(group.colors.size()));
    const int k = n > 1 ? RandomInt(0, n - 1) : 0;
    return engine::Color::Lerp(group.colors[static_cast<size_t>(k)], group.colors[static_cast<size_t>(k) + 1],
                               RandomValue());
}

}  // namespace

const char* ClothesGame::ToString(State state) {
    switch (state) {
        case State::WaitToInitialize: return "WaitToInitialize";
        case State::Initialize: return "Initialize";
        case State::Active: return "Active";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    return "Wait";
}

const char* ClothesGame::ToString(ActiveState state) {
    switch (state) {
        case ActiveState::Idle: return "Idle";
        case ActiveState::Collecting: return "Collecting";
        case ActiveState::Condensing: return "Condensing";
    }
    return "Idle";
}

void ClothesGame::OnEnable() {
    if (host) host->_tutorialNeeded = !GameState::Instance().state.clothesTraced;
    menuLink_.Register(
        host, {"Wardrobe"}, [this](int index) { OnCustomizationButton(index); }, [this] { OnCloseButton(); });
    // The board is not built here: from this state Update moves to Initialize on one frame and
    // builds on the next, unless Start gets there first.
    state = State::WaitToInitialize;
}

void ClothesGame::OnDisable() { menuLink_.Cancel(); }

void ClothesGame::Start() {
    // The provider reads customizationIndex when it is called, so the report follows a later
    // change of wardrobe.
    if (host)
        host->AddCustomizationSettingsProvider([this] {
            return MiniGameCustomization::GetReport("clothesWardrobe", definition.customization, customizationIndex);
        });
    state = State::Initialize;
    Initialize();
}

void ClothesGame::Update(float dt) {
    // Relies on the order of the State values: a pause freezes Active and those after it, mood
    // glow included, while the two set-up states carry on and can still build the board.
    if (host && host->_pauseMiniGame && state > State::Initialize) return;
    DoMoodFeedback(dt);
    if (state == State::WaitToInitialize) {
        state = State::Initialize;
    } else if (state == State::Initialize) {
        Initialize();
    } else if (state == State::Active && !(host && host->_pauseMiniGame)) {
        if (activeState == ActiveState::Condensing) CondensingStep(dt);
        else if (activeState == ActiveState::Collecting) CollectingStep(dt);
    }
}

// The level is the number of entries in the care object's uses, looked up by the hash of the
// host's definitionID. With no host or no such object it is 0. A levelSource overrules both.
int ClothesGame::Level() const {
    if (levelSource) return levelSource();
    if (!host) return 0;
    const WenloObjectState* object = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID));
    return object ? static_cast<int>(object->uses.size()) : 0;
}

// The wardrobe index is read first because FillBoard takes its colours from it, and CreateTiles
// runs before FillBoard because it makes the tiles to be filled. CreateTiles also destroys the
// previous tiles, so the pointers and lists that may refer to them are emptied before Active opens
// play.
void ClothesGame::Initialize() {
    customizationIndex = MiniGameCustomization::GetCustomizationIndex(
        host ? host->definitionID : std::string(), CustomizationItemType::ClothesWardrobe, definition.customization);
    const int level = Level();
    CreateTiles(level);
    FillBoard(level);
    if (line) {
        line->points.clear();
        line->Owner()->SetActive(false);
    }
    pointerTile = nullptr;
    activeTile = nullptr;
    collectingTiles.clear();
    condensingTiles.clear();
    collectTime = -1;
    feedbackTimer = 0;
    state = State::Active;
    activeState = ActiveState::Idle;
}

void ClothesGame::CreateTiles(int level) {
    for (ClothesTileController* tile : clothesTiles) {
        // The square hangs under backgroundTiles, not under the tile, so it is destroyed
        // separately, and first, while the tile can still be asked for it.
        if (tile->background) tile->background->Owner()->Destroy();
        tile->Owner()->Destroy();
    }
    clothesTiles.clear();
    if (!clothesTileTemplate || !tileParent) return;

    const int rows = ClothesBoardRules::Rows(level);
    constexpr int columns = ClothesBoardRules::BOARD_COLUMNS;
    const float g = BOARD_WIDTH_WIDE / columns;
    const Vec2 origin = BOARD_BOTTOM_CENTER - Vec2{BOARD_WIDTH_WIDE / 2, 0};
    // A low board keeps to the bottom: with MAX_ROWS 6 and 2 rows for the level, row takes 4 and
    // 5. Five columns give g = 580 / 5 = 116 and origin x = 60 - 290 = -230, so columns stand at
    // -230, -114, 2, 118 and 234, and row 5 at y = 216 - 580 = -364.
    for (int row = ClothesBoardRules::MAX_ROWS - rows; row < ClothesBoardRules::MAX_ROWS; ++row) {
        for (int i = 0; i < columns; ++i) {
            char suffix[16];
            std::snprintf(suffix, sizeof(suffix), "%d %02d", row, i);
            ClothesTileBackgroundController* background = nullptr;
            // With no templates, size() - 1 wraps to the largest size_t and the minimum is row;
            // the empty() test below then keeps it from being used as an index. Rows beyond the
            // last template share that one.
            const size_t templateRow = std::min(static_cast<size_t>(row), clothesTileBackgroundTemplates.size() - 1);
            if (backgroundTiles && !clothesTileBackgroundTemplates.empty() && clothesTileBackgroundTemplates[templateRow]) {
                engine::SceneObject* bg = backgroundTiles->AddChild(clothesTileBackgroundTemplates[templateRow]());
                bg->SetName(std::string("Clothes Tile Background Inst ") + suffix);
                // A tile's position is its bottom edge. 41 units higher is the middle of a tile 82
                // high, the same height LinePoint gives at scale 1.
                bg->Transform().anchoredPosition = origin + Vec2{g * i, 41 - g * row};
                // The square is built 120 wide and shrunk to the cell: 116 / 120, about 0.97.
                bg->Transform().localScale = bg->Transform().localScale * (g / 120);
                bg->SetActive(true);
                if (bg->ChildCount() > 0) bg->Child(0)->SetActive(true);
                background = bg->GetComponent<ClothesTileBackgroundController>();
            }
            engine::SceneObject* object = tileParent->AddChild(clothesTileTemplate());
            object->SetName(std::string("Clothes Tile Inst ") + suffix);
            object->Transform().anchoredPosition = origin + Vec2{g * i, -g * row};
            auto* tile = object->GetComponent<ClothesTileController>();
            if (!tile) {
                engine::LogError("ClothesGame: the tile template has no ClothesTileController.");
                object->Destroy();
                continue;
            }
            tile->clothesGame = this;
            tile->background = background;
            if (background) background->SetAlphaNow(0);
            // Counted from the bottom, so the lowest row is 0 whatever the board's height. It sets
            // the pitch of the fold sound.
            tile->note = ClothesBoardRules::MAX_ROWS - 1 - row;
            // The cell's resting place: a fall starts the tile higher up and brings it back here.
            tile->condensePosition = object->Transform().anchoredPosition;
            // Switched on last, once its game, square, note and resting place are set.
            object->SetActive(true);
            clothesTiles.push_back(tile);
        }
    }

    // A tile's index is row * columns + column, with the top row first. In two rows of five, tile
    // 7 (row 1, column 2) has tile 2 above it and the sisters 1, 2, 3, 6 and 8. The top row gets a
    // null tileAbove, which ends the search for something to fall.
    const int used = static_cast<int>(clothesTiles.size()) / columns;
    for (int c = 0; c < used; ++c) {
        for (int d = 0; d < columns; ++d) {
            ClothesTileController* tile = clothesTiles[static_cast<size_t>(c * columns + d)];
            tile->tileAbove = c > 0 ? clothesTiles[static_cast<size_t>((c - 1) * columns + d)] : nullptr;
            tile->sisters.clear();
            for (int r = c - 1; r <= c + 1; ++r)
                for (int k = d - 1; k <= d + 1; ++k)
                    if (r >= 0 && r < used && k >= 0 && k < columns && !(r == c && k == d))
                        tile->sisters.push_back(clothesTiles[static_cast<size_t>(r * columns + k)]);
        }
    }
}

// Tissues are dealt first and their tiles leave candidates_, so the last loop dresses exactly the
// tiles that remain.
void ClothesGame::FillBoard(int level) {
    const MoodLevel moodLevel = WenloState::CalculateMoodLevel(GameState::Instance().state.GetMood());
    const int tiles = static_cast<int>(clothesTiles.size());
    // A wardrobe without colours still gives a pile that can be tidied.
    static const std::vector<ColorGroup> plain = {
        {"plain", {engine::Color::Hex(0xF6E9D3), engine::Color::Hex(0xE6D1B1)}}};
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range.
    const std::vector<ColorGroup>* chosen =
        static_cast<size_t>(customizationIndex) < definition.customization.size()
            ? &definition.customization[static_cast<size_t>(customizationIndex)].clothesColorGroups
            : nullptr;
    if (!chosen || chosen->empty()) {
        static bool warned = false;
        if (!warned) engine::LogWarning("ClothesGame: the wardrobe has no colour groups; plain clothes are used.");
        warned = true;
        chosen = &plain;
    }
    const std::vector<ColorGroup>& wardrobe = *chosen;

    candidates_.assign(clothesTiles.begin(), clothesTiles.end());
    const int tissues = std::min(tiles, ClothesBoardRules::Tissues(level, moodLevel, tiles));
    const std::vector<engine::Sprite> tissuePictures =
        DrawDistinct(tissueImages, ClothesBoardRules::TissueImages(level));
    for (int n = 0; n < tissues; ++n) {
        if (candidates_.empty()) break;
        const size_t pick = static_cast<size_t>(RandomInt(0, static_cast<int>(candidates_.size())));
        ClothesTileController* tile = candidates_[pick];
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(pick));
        const engine::Sprite picture =
            tissuePictures.empty() ? engine::Sprite{}
                                   : tissuePictures[static_cast<size_t>(RandomInt(0, static_cast<int>(tissuePictures.size())))];
        SetDisabled(*tile, picture, ColorFromGroup(tissueColorGroup, static_cast<int>(tissueColorGroup.colors.size())));
    }
    // The count has to be at least 1, since each remaining tile indexes into groups. The wardrobe
    // itself has an entry, thanks to the plain fallback.
    std::vector<ColorGroup> groups = DrawDistinct(wardrobe, ClothesBoardRules::ColorGroups(level, moodLevel));
    WenloUtil::ShuffleList(groups);
    const std::vector<engine::Sprite> pictures = DrawDistinct(clothesImages, tiles);
    for (ClothesTileController* tile : candidates_) {
        const ColorGroup& group = groups[static_cast<size_t>(WenloUtil::ChooseWeightedIndex(static_cast<int>(groups.size())))];
        const int colors = ClothesBoardRules::ColorsPerGroup(level, static_cast<int>(group.colors.size()));
        // Picture and colour group are chosen independently, so a shirt and a sock can share a
        // chain; tracing compares the groups.
        const engine::Sprite picture =
            pictures.empty() ? engine::Sprite{}
                             : pictures[static_cast<size_t>(RandomInt(0, static_cast<int>(pictures.size())))];
        SetIdle(*tile, group, colors, picture);
    }
}

// The Disabled state is what keeps a tissue out of a chain: starting needs Idle, and extending
// needs Idle too. IsDone passes over it for the same reason.
void ClothesGame::SetDisabled(ClothesTileController& tile, const engine::Sprite& picture, engine::Color color) {
    tile.state = ClothesTileState::Disabled;
    tile.SetGroup("");
    ShowPicture(tile, picture, color);
}

void ClothesGame::SetIdle(ClothesTileController& tile, const ColorGroup& group, int colorsPerGroup,
                          const engine::Sprite& picture) {
    tile.state = ClothesTileState::Idle;
    tile.SetGroup(group.ID);
    ShowPicture(tile, picture, ColorFromGroup(group, colorsPerGroup));
}

// The colour is kept on the tile even when it has no image, because the trace line takes its
// colour from there.
void ClothesGame::ShowPicture(ClothesTileController& tile, const engine::Sprite& picture, engine::Color color) {
    tile.color = color;
    if (tile.image) {
        tile.image->sprite = picture;
        tile.image->color = color;
        tile.FadePicture(1, 0);
        auto& t = tile.image->Transform();
        t.SetSize(pictureSize);
        // A negative height mirrors the picture, on one of two equally likely draws, and the turn
        // is up to 360 degrees, so repeated pictures look less alike.
        t.localScale = {clothesScale, RandomInt(0, 2) == 0 ? clothesScale : -clothesScale};
        t.rotation = RandomValue() * 360;
    }
    if (tile.background) tile.background->SetTargetAlpha(1, ClothesTileController::BG_FADE_IN_TIME);
}

// Tiles in a chain or in mid-fall do not count as left over here, so it gives a true answer only
// after tracing and falling have ended, which is when SucceedOrIdle asks.
bool ClothesGame::IsDone() const {
    for (const ClothesTileController* tile : clothesTiles) {
        if (!tile->Owner()->ActiveSelf()) continue;
        if (tile->state == ClothesTileState::Idle || tile->state == ClothesTileState::Active) return false;
    }
    return true;
}

void ClothesGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::ClothesWardrobe, "Wardrobe");
}

void ClothesGame::OnCloseButton() {
    if (state != State::Active) return;
    // Set before the host is told, so a second press finds the state changed and returns.
    state = State::Cancel;
    activeState = ActiveState::Idle;
    if (host) host->CancelMiniGame();
}

// For a while after a traced step the glow shows the raised currentMoodFeedback, then falls back
// to the real mood. The boost strength follows the real mood throughout, and is 1 when there are
// no definitions.
void ClothesGame::DoMoodFeedback(float dt) {
    feedbackTimer -= dt;
    const float mood = feedbackTimer > 0 ? currentMoodFeedback : GameState::Instance().state.GetMood();
    const MoodLevel level = WenloState::CalculateMoodLevel(GameState::Instance().state.GetMood());
    const DefinitionManager* definitions = DefinitionManager::Instance();
    const float boost = definitions ? definitions->moodDefinition.boostAlphaMultiplier.GetValue(level) : 1;
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, mood, boost, WenloUtil::MOOD_PULSE_PER_SECOND,
                              WenloUtil::MOOD_FADE_PER_SECOND, false);
}

}  // namespace wenlo
