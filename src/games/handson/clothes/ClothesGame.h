#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "games/MiniGameMenuLink.h"
#include "games/handson/clothes/ClothesGameDefinition.h"
#include "games/handson/clothes/ClothesTileController.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class SceneObject;
}  // namespace engine

class ImagePulse;
class UILineRenderer;
class WenloMiniGame;

// The pile of clothes: a board five wide and two to six rows high. The finger traces a chain
// through neighbouring clothes of one colour group (diagonals count); on release the chain
// folds away and what lies above falls into the gaps. Tissues cannot be traced. The round
// succeeds when only tissues are left, and the next one brings a new pile.
class ClothesGame : public engine::Component {
public:
    enum class State : int32_t { WaitToInitialize = 0, Initialize = 1, Active = 2, Success = 3, Cancel = 4, Wait = 5 };
    enum class ActiveState : int32_t { Idle = 0, Collecting = 1, Condensing = 2 };
    static const char* ToString(State state);
    static const char* ToString(ActiveState state);

    using Template = std::function<std::unique_ptr<engine::SceneObject>()>;

    static constexpr float COLLECT_TIME = 0;
    static constexpr float DIM_DELAY = 0.12f;
    static constexpr float CONDENSE_TIME = 0.33f;
    static constexpr float FEEDBACK_BOOST = 15;
    static constexpr float BOARD_WIDTH_WIDE = 580;
    static constexpr engine::Vec2 BOARD_BOTTOM_CENTER{60, 216};

    // Scene data.
    WenloMiniGame* host = nullptr;
    ClothesGameDefinition definition;
    Template clothesTileTemplate;
    // One per board row, 0 (top) to 5.
    std::vector<Template> clothesTileBackgroundTemplates;
    engine::SceneObject* tileParent = nullptr;
    engine::SceneObject* backgroundTiles = nullptr;
    std::vector<engine::Sprite> tissueImages;
    ColorGroup tissueColorGroup;
    std::vector<engine::Sprite> clothesImages;
    // The pictures' drawn size before `clothesScale`.
    engine::Vec2 pictureSize{100, 100};
    UILineRenderer* line = nullptr;
    ImagePulse* linePulse = nullptr;
    float clothesScale = 1;
    // Picks the melody of the fold sound; as long as the board's rows, so every row has a note.
    int rowCount = 6;
    int midInteractionCollectionCount = 6;
    std::shared_ptr<const engine::AudioClip> finalSuccessClip;
    float finalSuccessVolume = 0.8f;
    std::shared_ptr<const engine::AudioClip> activeClip;
    float activeVolume = 0.7f;
    std::shared_ptr<const engine::AudioClip> landingClip;
    float landingVolume = 0.5f;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;

    State state = State::Wait;
    ActiveState activeState = ActiveState::Idle;
    std::vector<ClothesTileController*> clothesTiles;
    ClothesTileController* pointerTile = nullptr;
    ClothesTileController* activeTile = nullptr;
    int32_t activeColorGroupID = 0;
    std::vector<ClothesTileController*> collectingTiles;
    float collectTime = -1;
    std::vector<ClothesTileController*> condensingTiles;
    float condenseTimer = 0;
    int customizationIndex = 0;
    float currentMoodFeedback = 0;
    float feedbackTimer = 0;

    // The board's level: the care object's recent uses, unless set (tests).
    std::function<int()> levelSource;

    void OnCustomizationButton(int index);
    void OnCloseButton();
    void TryStartCollecting(ClothesTileController* tile, ClothesTileState tileState);
    void TryCollectTile();
    void TryStopCollecting();
    // Old tiles go; rows of five are made for the level and linked to their neighbours.
    void CreateTiles(int level);
    // True when only tissues and empty places are left.
    bool IsDone() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void Initialize();
    int Level() const;
    void FillBoard(int level);
    void SetDisabled(ClothesTileController& tile, const engine::Sprite& picture, engine::Color color);
    void SetIdle(ClothesTileController& tile, const ColorGroup& group, int colorsPerGroup,
                 const engine::Sprite& picture);
    void ShowPicture(ClothesTileController& tile, const engine::Sprite& picture, engine::Color color);
    void SetActiveTile();
    void UpdateLine();
    engine::Vec2 LinePoint(const ClothesTileController& tile) const;
    void CollectingStep(float dt);
    void FadeAllBack();
    void StartActiveCondensing();
    void SwapFrom(ClothesTileController& tile, ClothesTileController& source);
    void CondensingStep(float dt);
    void SucceedOrIdle();
    void Succeed();
    void DoMoodFeedback(float dt);
    void PlayActiveSound(float pitch);

    MiniGameMenuLink menuLink_;
    // Reused each board, so building one allocates only the tiles themselves.
    std::vector<ClothesTileController*> candidates_;
};

}  // namespace wenlo
