#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/MoodLevel.h"
#include "games/handson/HandsOnMenuLink.h"
#include "games/handson/painting/PaintingGameDefinition.h"
#include "platform/Analytics.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class SceneObject;
}  // namespace engine

class PaintingSlotController;
class PaintingTileController;
class WenloMiniGame;

// The sliding puzzle: the chosen painting cut into n × n tiles with the bottom-right one left
// out, shuffled by legal slides; the player slides tiles into the empty place until the picture
// is whole, which flashes it white and finishes the care use.
class PaintingGame : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, Active = 1, Success = 2, Cancel = 3, Wait = 4 };
    static const char* ToString(State state);
    using Template = std::function<std::unique_ptr<engine::SceneObject>()>;

    static constexpr float FEEDBACK_BOOST = 15;
    // Seconds.
    static constexpr float FINISHED_PIECE_FADE_TIME = 0.33f;
    static constexpr float FLASH_TIME = 1.5f;
    static constexpr float SUCCESS_TIME = 2;

    // Scene data.
    WenloMiniGame* host = nullptr;
    const PaintingGameDefinition* definition = nullptr;
    engine::Image* wall = nullptr;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    engine::SceneObject* slotImageParent = nullptr;
    Template slotImageTemplate;
    engine::SceneObject* slotParent = nullptr;
    Template slotTemplate;
    engine::SceneObject* tileParent = nullptr;
    Template tileTemplate;
    engine::Material tileMaterialSetting{engine::MaterialKind::ColorBlend, "PaintingTile"};
    engine::Image* finishedPiece = nullptr;
    // The side of the square grid, canvas units.
    float gridDimension = 540;
    std::shared_ptr<const engine::AudioClip> finalSuccessClip;
    float finalSuccessVolume = 1;
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 1;

    // Row-major from the top-left.
    std::vector<PaintingSlotController*> slots;
    std::vector<engine::SceneObject*> slotImages;
    std::vector<PaintingTileController*> tiles;

    int customizationIndex = 0;
    State state = State::Wait;
    engine::Material tileMaterial;
    float currentMoodFeedback = 0;
    float feedbackTimer = 0;
    float successAnimationTimer = 0;
    // Kept from round to round, so a new round opens with a lowered momentary feedback.
    int currentTargetsFilled = 0;
    int gridSize = 0;
    // Counts the rounds set up, so what follows the grid knows a new one began.
    int round = 0;

    // The side of the grid for this many recent uses: 2, then 3 from three uses, 4 from twenty.
    static int GridSizeForUses(int uses);
    // The shuffle's number of slides.
    static int ShuffleMovesFor(int uses, int n, MoodLevel level);

    // Every slot but the hole holds its own tile.
    bool IsPictureWhole() const;
    // Slots (all but the hole) holding their own tile.
    int CountTargetsFilled() const;
    // Tiles may be picked up: the round is being played and nothing covers it.
    bool AcceptsDrags() const;

    void OnCloseButton();
    void OnCustomizationButton(int index);
    // "paintingPainting" → the chosen painting's ID, for the end-of-game report.
    engine::AnalyticsParameters GetCustomizationSettings() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void Step(float dt);
    void UpdateInitialize();
    void UpdateActive();
    void UpdateSuccess(float dt);
    void StartSuccess();
    void ClearSlots();
    void InitializeSlotsAndTiles(const engine::Sprite& painting);
    void Shuffle(int moves);
    const PaintingGameDefinition::CustomizationDefinition* CurrentCustomization() const;
    void DoMoodFeedback(float dt);

    HandsOnMenuLink menus_;
    bool providerAdded_ = false;
};

}  // namespace wenlo
