#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/MoodLevel.h"
#include "config/Palette.h"
#include "games/handson/HandsOnMenuLink.h"
#include "games/handson/massager/MassagerBrush.h"
#include "games/handson/massager/MassagerGameDefinition.h"
#include "platform/Analytics.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Texture2D.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class ParticleSystem;
}  // namespace engine

class OverlayEffects;
class WenloMiniGame;

// The player rubs a coloured shape: the brush wipes the top layer away pixel by pixel over the
// layer beneath, particles in the colour under the finger fly off and a soft hum plays while
// something clears. Past `requiredToFinish` of the shape the screen flashes and, a second
// later, the round finishes; the next one starts from the colours the layer beneath showed.
class MassagerGame : public engine::Component {
public:
    enum class State : int32_t {
        WaitToInitialize = 0,
        Initialize = 1,
        Active = 2,
        ActiveWait = 3,
        Success = 4,
        Cancel = 5,
        Wait = 6
    };
    static const char* ToString(State state);

    static constexpr float FEEDBACK_BOOST = 15;
    // Seconds.
    static constexpr float ACTIVE_WAIT_TIME = 1;
    static constexpr float SOUND_FADE_TIME = 0.3f;
    // Pixels across the stand-in shape and brush.
    static constexpr int FALLBACK_SHAPE_SIZE = 240;
    static constexpr int FALLBACK_BRUSH_SIZE = 64;
    // Frames over which what is left of a finished shape disappears.
    static constexpr int CLEAR_REST_FRAMES = 4;

    // Scene data.
    WenloMiniGame* host = nullptr;
    const MassagerGameDefinition* definition = nullptr;
    engine::Image* moodFeedback = nullptr;
    engine::Image* boostMoodFeedback = nullptr;
    std::shared_ptr<const engine::AudioClip> activeClip;
    float activeVolume = 1;
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 1;
    engine::Image* touchReceiver = nullptr;
    engine::Image* touchBlocker = nullptr;
    const engine::Texture2D* brushTexture = nullptr;
    float requiredToFinish = 0.99f;
    engine::ParticleSystem* touchParticles = nullptr;
    // By mood level 0 (very good) .. 4 (very bad); not owned.
    std::vector<const engine::Texture2D*> receiverShapes;
    // Fills receiverShapes and brushTexture; called when the game first opens without them.
    std::function<void()> loadPictures;

    MoodLevel lastMoodLevel = MoodLevel::Unset;
    int currentGradient = 0;
    int customizationIndex = 0;
    float pixelsInTexture = 0;
    int clearPixels = 0;
    float brushFactor = 1;
    float particleSize = 0.5f;
    int particleRate = 1;
    const engine::Texture2D* shapeStencil = nullptr;
    engine::Material receiverMaterial{engine::MaterialKind::GradientBands, "MassagerReceiver"};
    engine::Texture2D receiverTexture;
    engine::Material blockerMaterial{engine::MaterialKind::GradientBands, "MassagerBlocker"};
    engine::Texture2D blockerTexture;
    bool hasReceiverMaterial = false;
    bool hasBlockerMaterial = false;
    int brushWidth = 0, brushHeight = 0;
    float materialLineGoalB = 0.5f, materialLineGoalC = 0.5f;
    bool materialLineMovingDown = false;
    // Heights per frame.
    float materialMovementRate = 0.001f;
    State state = State::Wait;
    float currentMoodFeedback = 0;
    float feedbackTimer = 0;
    float activeAudioTimer = 0;
    bool justCleared = false;
    float activeWaitTimer = 0;
    OverlayEffects* overlayEffects = nullptr;

    // The band colour at height y (0 bottom .. 1 top) of the material, opaque, each channel
    // truncated to 8 bits.
    static engine::Color32 CalculatePixelColor(float y, const engine::Material& material);

    // Reads the pictures if they are not there yet and counts the wipeable pixels of every
    // shape, as the game opens rather than in a round.
    void LoadAndCountShapes();

    void OnCloseButton();
    void OnCustomizationButton(int index);
    // "massagerScene" → the current scene's ID, for the end-of-game report.
    engine::AnalyticsParameters GetCustomizationSettings() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void UpdateInitialize();
    void UpdateActive(float dt);
    void UpdateActiveWait(float dt);
    void ChooseBrushAndParticles();
    void InitOrResetMaterials();
    void LookUpCustomization();
    const MassagerGameDefinition::CustomizationDefinition* CurrentCustomization() const;
    const Palette* CurrentPalette() const;
    Gradient GradientAt(int index) const;
    void ChooseGradient();
    void CreateAndPaintMaterial(engine::Material& material, engine::Texture2D& texture, const Gradient& gradient);
    void ResetMaterial(engine::Material& material, engine::Texture2D& texture, float middleLinePos);
    void PaintMaterial(engine::Material& material, const Gradient& gradient);
    void MoveGradientLines();
    void StartActiveWait();
    void ClearRestOfShape();
    void StartSuccess();
    // Wipeable pixels of the stencil, counted once per stencil.
    int WipeablePixels(const engine::Texture2D* stencil);

    MassagerBrush brush_;
    std::vector<std::pair<const engine::Texture2D*, int>> wipeableCounts_;
    HandsOnMenuLink menus_;
    bool providerAdded_ = false;
    std::unique_ptr<engine::Texture2D> fallbackStencil_;
    std::unique_ptr<engine::Texture2D> fallbackBrush_;
    bool warnedBrushFactor_ = false;
    int clearedRows_ = 0;
};

}  // namespace wenlo
