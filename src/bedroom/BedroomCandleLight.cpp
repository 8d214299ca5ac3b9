#include "bedroom/BedroomCandleLight.h"

#include "care/TimeUtil.h"
#include "games/calm/candle/CandleUtil.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

bool BedroomCandleLight::BurnsAt(int64_t litUtc, int64_t nowUtc) {
    if (litUtc <= 0) return false;
    return TimeUtil::ToLocalDate(litUtc).Date() == TimeUtil::ToLocalDate(nowUtc).Date();
}

void BedroomCandleLight::Awake() {
    // Made once, so switching between them later copies names the sprites already hold.
    litShape_ = engine::Sprite::Named("candle/candle");
    coldShape_ = engine::Sprite::Named("candle/candle_unlit");
    litHighlight_ = engine::Sprite::Named("candle/candle_highlight");
    coldHighlight_ = engine::Sprite::Named("candle/candle_unlit_highlight");
}

void BedroomCandleLight::OnEnable() { Refresh(); }

void BedroomCandleLight::OnDisable() {
    if (glow) glow->SetActive(false);
}

void BedroomCandleLight::Update(float dt) {
    sinceCheck_ += dt;
    // A lighting in the candle's game adds an entry; the day can end while the room shows.
    if (GameState::Instance().state.candleState.candleEntries.size() != seenEntries_ ||
        sinceCheck_ >= RECHECK_SECONDS)
        Refresh();
}

void BedroomCandleLight::Refresh() {
    sinceCheck_ = 0;
    seenEntries_ = GameState::Instance().state.candleState.candleEntries.size();
    const CandleState::CandleEntry* latest = CandleUtil::GetLatestCandleEntry();
    const bool lit = latest && BurnsAt(latest->timeUtc, TimeUtil::UtcTimeNow());
    if (lit != lit_ || !shown_) Show(lit);
    // The glow may have been handed over after the first look.
    if (glow && glow->ActiveSelf() != lit) glow->SetActive(lit);
}

void BedroomCandleLight::Show(bool lit) {
    lit_ = lit;
    shown_ = true;
    if (shape) shape->sprite = lit ? litShape_ : coldShape_;
    if (highlight) highlight->sprite = lit ? litHighlight_ : coldHighlight_;
}

}  // namespace wenlo
