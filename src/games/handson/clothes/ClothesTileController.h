#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ClothesGame;
class ClothesTileBackgroundController;

enum class ClothesTileState : int32_t {
    // A tissue: it cannot be traced, only falls.
    Disabled = 0,
    Idle = 1,
    // The head of the traced chain.
    Active = 2,
    InCollection = 3,
    // Empty.
    Collected = 4,
    // Falling into place.
    Condensing = 5,
};

const char* ToString(ClothesTileState state);

// One place on the board and the piece of clothing (or tissue) in it. It passes the finger's
// down, enter, exit and up to the game and fades its picture itself.
class ClothesTileController : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerUpHandler {
public:
    static constexpr float CLOTHES_FADE_IN_TIME = 0.1f;
    static constexpr float CLOTHES_FADE_OUT_TIME = 0.2f;
    static constexpr float BG_FADE_IN_TIME = 0.1f;
    static constexpr float BG_FADE_OUT_TIME = 0.3f;

    ClothesGame* clothesGame = nullptr;
    // The up to eight neighbours, diagonals included.
    std::vector<ClothesTileController*> sisters;
    ClothesTileController* tileAbove = nullptr;
    // 5 - board row: the melody note a fold of this tile sounds.
    int note = 0;
    ClothesTileBackgroundController* background = nullptr;
    engine::Image* image = nullptr;
    engine::Animator* animator = nullptr;
    engine::Vec2 condensePosition;
    engine::Vec2 condenseStartPosition;
    float condenseRotation = 0;
    ClothesTileState condenseState = ClothesTileState::Idle;
    ClothesTileState state = ClothesTileState::Idle;
    std::string colorGroupID;
    int32_t colorGroupHash = 0;
    engine::Color color = engine::Color::White();

    bool IsSister(const ClothesTileController* tile) const;
    void SetGroup(const std::string& groupID);
    // The picture's alpha, now or over `time` seconds.
    void FadePicture(float alpha, float time);
    float PictureAlpha() const;
    // Picture removed, transparent white, empty group.
    void ClearPicture();
    // The same, and the background fades out.
    void Clear(float backgroundFadeTime);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

private:
    float fadeFrom_ = 1;
    float fadeTo_ = 1;
    float fadeTime_ = 0;
    float fadeLeft_ = 0;
};

}  // namespace wenlo
