/*
 * Runs a candle round as a state machine, from choosing the looks through lighting to closing.
 * OnEnable puts the state back to Initialize, and UpdateInitialize then lays out the unlit candle.
 * A tap lights it at once, whereas a submitted text is only stored, and StartUnlit lights the
 * candle when it next runs and finds it. While Active, UpdateActive feeds the frame time to the
 * burn clock and passes on the care, the flame's turn and the glow's colour. Closing finishes a
 * burning candle and cancels an unlit one.
 */
#include "games/calm/candle/CandleGame.h"

#include <vector>

#include "analytics/WenloAnalytics.h"
#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionHookup.h"
#include "games/calm/candle/CandleUtil.h"
#include "platform/App.h"
#include "platform/Sensors.h"
#include "platform/Services.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

// The first entry is the one offered as chosen while no duration is stored.
const std::vector<std::string> DURATIONS = {"1 Minute", "2 Minutes", "5 Minutes"};

void SetScreenSleep(bool allowed) {
    if (engine::App* app = engine::Services::Current().app) app->SetScreenSleep(allowed);
}

// The button's image and label at full alpha, keeping their colours.
void ShowButton(engine::Button* button) {
    if (!button) return;
    WenloUtil::SetAlpha(button->targetGraphic, 1);
    if (auto* label = button->Owner()->GetComponentInChildren<engine::Text>(true)) WenloUtil::SetAlpha(label, 1);
    button->Owner()->SetActive(true);
}

// Doesn't clamp t. UpdateActive keeps it below 1, because the burn timer goes back to 0 on
// reaching the duration. From 0.2 to 0.6 at t = 0.25 a channel comes to 0.3.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void CandleGame::OnEnable() {
    // The screen stays awake while the candle is open.
    SetScreenSleep(false);
    if (host) host->_tutorialNeeded = true;
    hookup_.Connect(host, [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); },
                    {"Glow", "Wax", "Duration"});
    // Clears the last round's text, which StartUnlit would otherwise take for a new entry and
    // light the candle with. A text for this round has to arrive after this and before StartUnlit
    // runs.
    if (candleText) candleText->text.clear();
    if (textAnimator) {
        // The flags go down before Hidden is played, or one left over from the last round would
        // lead straight out of Hidden again.
        for (const char* flag : {"FadeInFast", "FadeOutSlow", "FadeInSlow", "FadeLoop"}) textAnimator->SetBool(flag, false);
        textAnimator->Play("Hidden");
    }
    state = State::Initialize;
}

void CandleGame::OnDisable() {
    SetScreenSleep(true);
    hookup_.Disconnect();
}

void CandleGame::Start() {
    // The provider captures this, so the host must not call it once the candle is gone.
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
    UpdateInitialize();
}

void CandleGame::Update(float dt) {
    // Two separate checks rather than an else: UpdateInitialize may light the candle, which then
    // burns from this same frame on. A paused host stops the clock, the care and the flame's
    // turning together.
    if (state == State::Initialize) UpdateInitialize();
    if (state == State::Active && host && !host->_pauseMiniGame) UpdateActive(dt);
}

// Leaves the state at Unlit or Active, so Update doesn't come back here until the next OnEnable.
void CandleGame::UpdateInitialize() {
    burn.Reset();
    ShowButton(intentionButton);
    ShowButton(lettingGoButton);
    StartUnlit();
}

void CandleGame::StartUnlit() {
    const std::string id = host ? host->definitionID : std::string();
    customizationGlowIndex =
        MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::CandleGlow, definition.glows);
    customizationWaxIndex =
        MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::CandleWax, definition.waxes);
    burn.timer = 0;

    // The old glow goes first and both pointers are cleared, so that a definition without a glow
    // leaves nothing stale for UpdateActive to colour.
    if (glow) glow->Destroy();
    glow = nullptr;
    glowImage_ = nullptr;
    if (!definition.glows.empty()) {
        // The index must lie within the list, as the subscript doesn't check it; only the empty
        // list is handled here.
        const auto& glowDef = definition.glows[static_cast<size_t>(customizationGlowIndex)];
        glowStart = glowDef.glowStart;
        glowEnd = glowDef.glowEnd;
        if (glowDef.glow && glowContainer) {
            glow = glowContainer->AddChild(glowDef.glow());
            glowImage_ = glow->GetComponent<engine::Image>();
            if (glowImage_) glowImage_->color = glowStart;
        }
    }
    if (!definition.waxes.empty()) {
        const auto& waxDef = definition.waxes[static_cast<size_t>(customizationWaxIndex)];
        if (wax) {
            wax->sprite = waxDef.wax;
            wax->color = waxDef.color;
        }
        if (shape) shape->sprite = waxDef.shape;
        if (outline) outline->sprite = waxDef.outline;
        if (decoration) {
            decoration->sprite = waxDef.decoration;
            // An image without a sprite would still draw as a plain rectangle, so a wax without
            // decoration makes it fully transparent.
            decoration->color = waxDef.decoration.Valid() ? engine::Color::White() : engine::Color(1, 1, 1, 0);
        }
    }
    // The glow belongs to the flame: it shows once the candle is lit.
    if (glowContainer) glowContainer->SetActive(false);
    if (flame) {
        flame->SetActive(false);
        if (auto* image = flame->GetComponent<engine::Image>()) image->color = engine::Color::White();
    }
    // Set ahead of the checks below, because StartActive moves the state on to Active.
    state = State::Unlit;
    if (candleText && !candleText->text.empty()) StartActiveWithText();
    else if (lightWithoutText_) {
        lightWithoutText_ = false;
        currentEntryType = CandleEntryType::None;
        FadeOutButtons();
        StartActive();
        WenloAnalytics::CandleNoText();
    }
}

void CandleGame::OnIntentionButton() { OpenTextInput(CandleEntryType::Intention, "An Intention"); }

void CandleGame::OnLettingGoButton() { OpenTextInput(CandleEntryType::SomethingToLetGoOf, "Something \nto Let Go of"); }

void CandleGame::OpenTextInput(CandleEntryType type, const std::string& title) {
    if (state != State::Unlit || !host || host->_pauseMiniGame) return;
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    // Kept while the menu is open, since the callback brings only the text. Cancelling sets it
    // back to None.
    currentEntryType = type;
    flow->StartTextInputMenu(
        title, characterLimit, [this](const std::string& text) { OnCandleTextSet(text); },
        [this] { OnCandleTextCancelled(); }, "Begin");
}

void CandleGame::OnCandleTextSet(const std::string& text) {
    if (text.empty()) {
        // Nothing written: lit as a tap would light it, with an entry of no text.
        currentEntryType = CandleEntryType::None;
        // The entry is stored here, so StartUnlit lights the candle without storing one; going
        // through LightWithoutText would record it twice.
        StoreCandleEntry("", CandleEntryType::None);
        lightWithoutText_ = true;
        return;
    }
    StoreCandleEntry(text, currentEntryType);
}

void CandleGame::OnCandleTextCancelled() { currentEntryType = CandleEntryType::None; }

void CandleGame::StoreCandleEntry(const std::string& text, CandleEntryType type) {
    CandleState::CandleEntry entry;
    entry.type = type;
    entry.text = text;
    entry.timeUtc = WenloUtil::UtcTimeNow();
    GameState::Instance().state.candleState.candleEntries.push_back(entry);
    // The label also serves as the signal to StartUnlit, which lights the candle when it holds a
    // text. An empty text can't signal that way and needs lightWithoutText_.
    if (candleText) candleText->text = text;
}

void CandleGame::StartActiveWithText() {
    FadeOutButtons();
    StartActive();
    const bool lettingGo = currentEntryType == CandleEntryType::SomethingToLetGoOf;
    if (textAnimator) {
        // Each kind of entry raises a pair of flags, one for the fade in and one for what follows
        // it. The other pair is lowered so that only one path out of Hidden is open.
        textAnimator->SetBool("FadeInFast", lettingGo);
        textAnimator->SetBool("FadeOutSlow", lettingGo);
        textAnimator->SetBool("FadeInSlow", !lettingGo);
        textAnimator->SetBool("FadeLoop", !lettingGo);
    }
    if (lettingGo) WenloAnalytics::CandleSomethingToLetGoOf();
    else WenloAnalytics::CandleIntention();
}

void CandleGame::LightWithoutText() {
    currentEntryType = CandleEntryType::None;
    FadeOutButtons();
    StartActive();
    WenloAnalytics::CandleNoText();
    StoreCandleEntry("", CandleEntryType::None);
}

void CandleGame::StartActive() {
    // Restarts only the timer; the count of care loops is reset in UpdateInitialize.
    burn.timer = 0;
    if (flame) flame->SetActive(true);
    if (glowContainer) glowContainer->SetActive(true);
    state = State::Active;
}

void CandleGame::FadeOutButtons() {
    // A button that is already switched off is left alone.
    for (engine::Button* button : {intentionButton, lettingGoButton})
        if (button && button->Owner()->ActiveSelf()) WenloUtil::FadeButton(*this, button, 1, 0, 1, true);
}

void CandleGame::OnInteractWithCandle() {
    if (!host || host->_pauseMiniGame) return;
    // Taps in the other states do nothing, so a closed candle can't be lit again before the next
    // OnEnable.
    if (state == State::Unlit) {
        LightWithoutText();
    } else if (state == State::Active) {
        if (flame)
            if (auto* animator = flame->GetComponent<engine::Animator>()) animator->Play("Candle_Flicker");
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsA(whooshClip, volume, pitch);
    }
}

void CandleGame::UpdateActive(float dt) {
    const float duration = CandleUtil::GetCurrentDuration();
    const CandleBurn::Step step = burn.Advance(dt, duration);
    RotateFlame(dt);
    // Comes before the check for a full cycle, because the frame that ends a cycle can also cross
    // a care loop.
    ApplyCare(step.applications);
    if (step.cycled) {
        // The glow went all the way round; it starts again from where it is.
        host->_midInteraction = true;
        return;
    }
    if (glowImage_ && duration > 0) {
        // The target depends on the time burnt: 15 s into a 60 s cycle it is a quarter of the way
        // from glowStart to glowEnd. The image moves towards it from its present colour, in steps
        // scaled by deltaColor and the frame time.
        const engine::Color target = Lerp(glowStart, glowEnd, burn.timer / duration);
        glowImage_->color = WenloUtil::CalculateColor(target, glowImage_->color, deltaColor * dt);
    }
}

void CandleGame::ApplyCare(int applications) {
    if (applications <= 0 || !host) return;
    WenloObjectState* careState = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID));
    if (!careState) return;
    // Applied one at a time, so a long frame that crossed three loops makes the same three calls
    // as three short ones.
    for (int i = 0; i < applications; ++i) careState->ApplyWenlo(host->wenloObject, host->_firstRound, 1);
}

void CandleGame::RotateFlame(float dt) {
    engine::Sensors* sensors = engine::Services::Current().sensors;
    if (!sensors || !flameContainer) return;
    const engine::Vec3 a = sensors->Acceleration();
    // Turns the container and not the flame, whose own rotation belongs to the flicker animation.
    flameContainer->Transform().rotation += CandleUtil::FlameTurn(a.x, a.y, flameContainer->Transform().rotation, dt);
}

void CandleGame::OnCloseButton() {
    if (!host) return;
    if (state == State::Active) {
        // The state changes before the host is called, so a second press on close matches neither
        // branch.
        state = State::Success;
        host->FinishMiniGame(false, false, 1);
    } else if (state == State::Unlit || state == State::Initialize) {
        state = State::Cancel;
        host->CancelMiniGame();
    }
}

void CandleGame::OnCustomizationButton(int index) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    // The indexes follow the order of the labels given to hookup_.Connect in OnEnable; reordering
    // those means reordering these.
    if (index == 0) flow->StartInteractionCustomizationOptions(CustomizationItemType::CandleGlow, "Glow");
    else if (index == 1) flow->StartInteractionCustomizationOptions(CustomizationItemType::CandleWax, "Wax");
    else if (index == 2) OnDurationOptions();
}

void CandleGame::OnDurationOptions() {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    const OptionsItemState* stored = GameState::Instance().optionsState.Find(OptionsItemType::CandleDuration);
    flow->StartToggleOptions(OptionsItemType::CandleDuration, "Duration", DURATIONS,
                             stored ? stored->option : DURATIONS.front());
}

WenloMiniGame::CustomizationSettings CandleGame::GetCustomizationSettings() const {
    WenloMiniGame::CustomizationSettings settings =
        MiniGameCustomization::GetReport("candleGlow", definition.glows, customizationGlowIndex);
    // Wax entries are merged over the glow's, so a key present in both keeps the wax value.
    for (auto& [key, value] : MiniGameCustomization::GetReport("candleWax", definition.waxes, customizationWaxIndex))
        settings[key] = value;
    return settings;
}

}  // namespace wenlo
