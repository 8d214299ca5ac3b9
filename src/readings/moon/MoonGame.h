#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/MiniGameMenuSubscriptions.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

class CloudController;
class MoonController;

// Tonight's moon behind the clouds that gathered while the player was away. Clearing the last
// cloud stores the reveal, hands the phase's moonstone to the altar and zooms the moon in; a
// tap on the revealed moon reads the phase for the companion's mood.
class MoonGame : public engine::Component {
public:
    enum class State : int32_t {
        Initialize = 0,
        ClearClouds = 1,
        ZoomMoon = 2,
        ShowMoon = 3,
        Success = 4,
        Cancel = 5,
        Wait = 6
    };
    static const char* ToString(State state);

    static constexpr const char* SHARE_TITLE = "The moon";
    static constexpr const char* SHARE_DESCRIPTION = "We love the moon.";
    static constexpr uint32_t SECONDS_PER_CLOUD = 1800;
    static constexpr int32_t MAX_CLOUDS = 8;
    static constexpr const char* SOUTHERN = "Southern";
    static constexpr const char* NORTHERN = "Northern";

    // Scene data.
    WenloMiniGame* host = nullptr;
    engine::ParticleSystem* stars = nullptr;
    // The stars' material, with the float "_CanvasAlpha" that follows the game's fade.
    engine::Material starsMaterial;
    MoonController* moon = nullptr;
    // Makes one cloud (an image with a CloudController); clouds are added under `sky`.
    std::function<std::unique_ptr<engine::SceneObject>()> cloudTemplate;
    engine::SceneObject* sky = nullptr;
    std::vector<engine::Sprite> cloudSprites;
    // Each cloud picture's own size, canvas units.
    std::vector<engine::Vec2> cloudSpriteSizes;

    std::string phaseDefinitionID;
    std::string imageDefinitionID;
    std::vector<CloudController*> spawnedClouds;
    State state = State::Initialize;
    float moodIncreaseFactor = 1;
    engine::Vec2 cloudRemoveBounds;
    engine::Vec2 cloudMoveBounds;
    CloudController* dragCloud = nullptr;

    // Clouds gathered between the last reveal and now (both 100-ns UTC stamps): one per half
    // hour, at most eight; none for a reveal in the future.
    static int CalculateCloudCount(int64_t lastRevealTimeUtc, int64_t nowUtc);
    // The stored option when it is "Southern" or "Northern", else "Southern".
    static std::string GetHemisphereOption();

    void OnClickPhase();
    void OnCloseButton();
    void OnCustomizationButton(int index);
    void OnHemisphereOptions();
    WenloMiniGame::CustomizationSettings GetCustomizationSettings() const;
    void TryAwardMoonStone();

    CloudController* GetDragCloud() const { return dragCloud; }
    engine::Vec2 GetCloudMoveBounds() const { return cloudMoveBounds; }
    engine::Vec2 GetCloudRemoveBounds() const { return cloudRemoveBounds; }
    // Menus or tutorials cover the game.
    bool IsPaused() const { return host && host->_pauseMiniGame; }
    // A cloud starts to melt: a soft sound.
    void OnCloudFading();

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void UpdateInitialize();
    void InitMoon();
    void InitClouds();
    void UpdateClearClouds(const struct WenloTouchInfo& touch, float dt);
    void StartZoomMoon();
    void UpdateZoomMoon(float dt);
    void StartShowMoon();
    void DestroyClouds();
    void SetStarsAlpha(float alpha);

    MiniGameMenuSubscriptions menu_;
};

}  // namespace wenlo
