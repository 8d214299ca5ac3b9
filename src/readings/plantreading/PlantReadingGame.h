#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/MiniGameMenuSubscriptions.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "state/PlantReadingState.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class SceneObject;
}  // namespace engine

class PlantReadingLeafController;
class PlantReadingNodeController;
class UILineRenderer;

// The yes/no plant: a stalk with buds laid out at random, traced upwards with a finger. Each
// bud reached unfurls with a note and says yes or no; the top leaf's answer is the reading,
// stored with the plant's shape and shown again for half an hour.
class PlantReadingGame : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, DoReading = 1, ShowReading = 2, Success = 3, Cancel = 4, Wait = 5 };
    static const char* ToString(State state);

    struct NodeDefinition {
        enum class NodeType : int32_t { Stalk = 0, Leaf = 1 };
        NodeType type = NodeType::Stalk;
        engine::Vec3 pos;
        float rotation = 0;
        float pitch = 0;
        std::string answer;
    };

    static constexpr int NUM_ACTIVE_NODES = 1;
    static constexpr float FEEDBACK_BOOST = 15;
    static constexpr engine::Vec3 ZERO_ROTATION{0, 1, 0};
    static constexpr engine::Vec3 Z_AXIS{0, 0, 1};
    static constexpr const char* CHANCE_OPTIONS[] = {"Always Yes", "Always No", "Likely Yes", "Likely No",
                                                     "Who Knows?"};
    static constexpr const char* DEFAULT_CHANCE = "Likely Yes";

    // Scene data.
    WenloMiniGame* host = nullptr;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    // Bottom to top; each slot also carries a leaf controller, a leaf picture and a text.
    std::vector<PlantReadingNodeController*> nodes;
    engine::Vec3 firstLeafScale{1, 1, 1};
    engine::Vec3 lastLeafScale{0.33f, 0.33f, 1};
    engine::SceneObject* nodePointer = nullptr;
    engine::SceneObject* linePointer = nullptr;
    engine::SceneObject* touchPointer = nullptr;
    UILineRenderer* stalk = nullptr;
    engine::Vec3 zeroPoint, firstControlPoint, secondControlPoint;
    engine::Vec3 secondLastControlPoint, lastControlPoint, veryLastPoint;
    float maxTouchDist = 50;
    float maxSpeed = 10000;
    float maxAcceleration = 10;
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 1;
    std::shared_ptr<const engine::AudioClip> finalSuccessClip;
    float finalSuccessVolume = 1;
    // Shown only when the plant is grown; its click asks for the reading text.
    engine::SceneObject* readingButton = nullptr;

    int minWaitingNodeIndex = 0;
    int maxWaitingNodeIndex = 0;
    State state = State::Wait;
    PlantReadingLeafController* activeLeaf = nullptr;
    PlantReadingAnswerType currentAnswer = PlantReadingAnswerType::No;
    std::optional<PlantReadingState::PlantReading> currentReading;
    std::vector<engine::Vec3> controlPoints;
    std::vector<NodeDefinition> nodeDefinitions;
    float pointerSpeed = 0;
    float currentMoodFeedback = 0;
    float feedbackTimer = 0;
    float increaseMoodFactor = 0.1f;

    // Shared by every plant for the life of the process: consecutive plants start on
    // alternate sides.
    static inline bool left = true;
    static inline bool leftInit = false;

    void OnCloseButton();
    void OnCustomizationButton(int index);
    void OnChanceOptions();
    static std::string LookupChanceOption();
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    void OnReading();

    std::shared_ptr<const engine::AudioClip> GetSuccessClip() const { return successClip; }
    float GetSuccessVolume() const { return successVolume; }
    PlantReadingLeafController* GetActiveLeaf() const { return activeLeaf; }
    void SetActiveLeaf(PlantReadingLeafController* leaf);
    bool IsPaused() const { return host && host->_pauseMiniGame; }

    // The probability that a leaf says yes.
    static float CalculateChance(const std::string& chance);
    std::string CalculateAnswer(float chance, bool storeAnswer);
    std::string ChooseYes(bool storeAnswer);
    std::string ChooseNo(bool storeAnswer);
    void MakeControlPoints();
    int CalculateControlPointCount() const;
    static float CalculateX(float halfX, bool left, float prevX);
    static engine::Vec3 CalculateCatmullRom(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float t);
    // The index of the slot stroked this frame, or -1.
    int DoNextStroke();
    void SaveReading();
    float CalculateFeedbackBoost() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void UpdateInitialize();
    void LayoutSlots();
    void InitializeDoReading();
    void MakeNodeDefinitions();
    void InitializeShowReading(const PlantReadingState::PlantReading& reading);
    void UpdateDoReading(float dt);
    void StrokeUpTo(int e);
    void FinishReading();
    void DoMoodFeedback(float dt);
    void ShowPointers(bool show);
    void PlacePointers(engine::Vec2 at);
    engine::Vec2 SlotPosition(int index) const;
    void SetSlotPosition(int index, engine::Vec3 pos);
    engine::Vec2 ToLocal(engine::Vec2 canvasPoint) const;

    MiniGameMenuSubscriptions menu_;
};

}  // namespace wenlo
