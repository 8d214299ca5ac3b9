/*
 * Runs a paced breathing exercise as a small state machine that Update drives once a frame. Each
 * Start function records the colours and scales a phase begins and ends with and resets the shared
 * `time`; the matching Update function blends between them until the pattern's seconds are up. A
 * cycle goes from breathing in, through an optional hold, to breathing out, and FinishBreath then
 * counts it and starts the next. The cycle has no end of its own: it goes on until OnCloseButton
 * is accepted or the component is disabled. UpdateInitialize has to run before the first breath,
 * since it picks the look and sets the starting scale and alphas that the phases build on.
 */
#include "games/calm/plantbreathe/PlantBreatheGame.h"

#include <algorithm>
#include <cmath>

#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

using Pattern = PlantBreatheGameDefinition::PatternDefinition;

float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

// White stands in for a missing graphic, so the Start functions can work out their colours without
// null checks; Fade then ignores the missing graphic.
engine::Color ColorOf(const engine::Graphic* g) { return g ? g->color : engine::Color::White(); }

// Callers keep passing a growing time after a fade is done: one second into a 0.8 second fade, t
// is 1.25. The clamp holds the colour at its end value.
void Fade(engine::Graphic* g, engine::Color from, engine::Color to, float t) {
    if (g) g->color = engine::Color::Lerp(from, to, Clamp01(t));
}

void AllowScreenSleep(bool allowed) {
    if (engine::App* app = engine::Services::Current().app) app->SetScreenSleep(allowed);
}

// Scales the boost picture's alpha by the current mood level, or leaves it unscaled when there are
// no definitions.
float BoostMultiplier() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return 1;
    return definitions->moodDefinition.boostAlphaMultiplier.GetValue(
        GameState::Instance().state.CalculateCurrentMoodLevel());
}

}  // namespace

const char* PlantBreatheGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::BreatheIn: return "BreatheIn";
        case State::HoldBreath: return "HoldBreath";
        case State::BreatheOut: return "BreatheOut";
        case State::Success: return "Success";
        case State::Wait: return "Wait";
    }
    return "Initialize";
}

void PlantBreatheGame::OnEnable() {
    // Awake only while breathing: the wake starts on the first frame that is not paused.
    AllowScreenSleep(true);
    screenAwake_ = false;
    // Any value above SCREEN_TIME is the signal that makes UpdateScreenWake start a new wake
    // period.
    screenTimer = SCREEN_TIME + 1;
    if (host) host->_tutorialNeeded = true;
    pauseableState = false;
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        closeSubscription_ = flow->OnCloseInteraction.Subscribe([this] { OnCloseButton(); });
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        menu->Clear();
        customizationSubscription_ =
            menu->OnInteractionCustomization.Subscribe([this](int index) { OnCustomizationButton(index); });
        tutorialSubscription_ = menu->OnInteractionTutorial.Subscribe([this] {
            if (host) host->ShowTutorial();
        });
        // The indexes must match the ones OnCustomizationButton tests: 0 for the shapes and 1 for
        // the pace.
        menu->SetCustomization(1, "Pace");
        menu->SetCustomization(0, "Shapes");
    }
    // Enabling again starts over: the next update that gets past the pause check runs
    // UpdateInitialize, which sets the breath count back to 0.
    state = State::Initialize;
}

// The callbacks capture `this`, so they are cancelled here. Sleep is allowed again in case the
// game closes in the middle of a wake period.
void PlantBreatheGame::OnDisable() {
    AllowScreenSleep(true);
    screenAwake_ = false;
    closeSubscription_.Cancel();
    customizationSubscription_.Cancel();
    tutorialSubscription_.Cancel();
}

void PlantBreatheGame::Start() {
    // The settings are gathered when the host calls this, so they show the look and pace of that
    // moment and not those at the start.
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
    state = State::Initialize;
}

void PlantBreatheGame::Update(float dt) {
    if (!host) return;
    // A pause asked for two seconds into a breath waits until the next breath in, so a breath is
    // never frozen halfway. While paused, `time` stands still and the phase later carries on from
    // the same point. The screenAwake_ test releases the screen once and not on every paused
    // frame.
    if (host->_pauseMiniGame && pauseableState) {
        // Paused at the start of a breath in: the screen may sleep, and the wake restarts after.
        if (screenAwake_) AllowScreenSleep(true);
        screenAwake_ = false;
        screenTimer = SCREEN_TIME + 1;
        return;
    }
    UpdateScreenWake(dt);
    // Looked up on every frame, so a new pace applies to the phase already running. Five seconds
    // into a 7 second hold, a change to a pattern with a 4 second hold ends the hold on the next
    // update.
    const Pattern* pattern = CurrentPattern();
    switch (state) {
        case State::Initialize: UpdateInitialize(); break;
        case State::BreatheIn:
            if (pattern) UpdateBreatheIn(*pattern);
            break;
        case State::HoldBreath:
            if (pattern) UpdateHoldBreath(*pattern);
            break;
        case State::BreatheOut:
            if (pattern) UpdateBreatheOut(*pattern);
            break;
        case State::Success:
        case State::Wait: break;
    }
}

// The timer doubles as a state. Above SCREEN_TIME it asks for a new wake period: 601 is set to 600
// and the screen is kept on. From there it counts down, and at 0 or less the period is over until
// OnEnable or a pause raises it again.
void PlantBreatheGame::UpdateScreenWake(float dt) {
    if (screenTimer > SCREEN_TIME) {
        AllowScreenSleep(false);
        screenAwake_ = true;
        screenTimer = SCREEN_TIME;
    }
    const bool wasAwake = screenTimer > 0;
    screenTimer -= dt;
    // True only on the frame that crosses zero, so sleep is allowed once and not on each later
    // frame.
    if (wasAwake && screenTimer <= 0) {
        AllowScreenSleep(true);
        screenAwake_ = false;
    }
}

void PlantBreatheGame::UpdateInitialize() {
    // Has to come before Look(), which picks its entry by this index.
    if (host)
        customizationIndex = MiniGameCustomization::GetCustomizationIndex(
            host->definitionID, CustomizationItemType::BreatheAnimation, definition.customization);
    breathCount = 0;
    const auto* look = Look();
    if (breathingImage) {
        breathingImage->Owner()->SetActive(true);
        const float scale = look ? look->scale : 1;
        breathingImage->Owner()->Transform().localScale = {scale, scale};
    }
    ShowFrame(0);
    lastSpriteIndex = 0;
    for (engine::Graphic* word : {breatheInText, holdBreathText, breatheOutText})
        if (word) word->color.a = 0;
    if (backgroundImage && look) backgroundImage->sprite = look->background;
    if (boostImage) {
        if (look) boostImage->sprite = look->boost;
        boostImage->color.a = 0;
    }
    const bool animate = !look || look->animateBackground;
    // StartBreatheIn reads this scale back as the start of its blend, so it must be set first. A
    // look with a still background stays at 1.
    SetBackgroundScale(animate ? backgroundImageScaleMin : 1);
    // Tells StartBreatheIn that no breath out came before. Otherwise the breathe-out word would
    // begin its fade at full alpha and flash up at the start.
    firstBreathIn = true;
    StartBreatheIn();
}

void PlantBreatheGame::StartBreatheIn() {
    const engine::Color in = ColorOf(breatheInText), out = ColorOf(breatheOutText);
    breatheInStartColor = WithAlpha(in, 0);
    breatheInEndColor = WithAlpha(in, 1);
    if (holdBreathText) holdBreathText->color.a = 0;
    breatheOutStartColor = WithAlpha(out, firstBreathIn ? 0 : 1);
    breatheOutEndColor = WithAlpha(out, 0);
    ShowFrame(0);
    const auto* look = Look();
    // Starts from the scale the background has now, so it doesn't jump between phases.
    backgroundImageStartScale = BackgroundScale();
    // Each breath swells the background further, and the factor 1.5 takes it past the size the
    // breath out settles at. With the default 0.8, 1.1 and 8 breaths, the first breath in ends at
    // 0.8 + 0.3 * 1.5 / 8 = 0.856 and the eighth at 1.25, so backgroundImageScaleMax is not a
    // ceiling here. The std::max keeps a breath count of 0 from dividing by zero.
    backgroundImageEndScale = (!look || look->animateBackground)
                                  ? backgroundImageScaleMin + (backgroundImageScaleMax - backgroundImageScaleMin) * 1.5f *
                                                                  static_cast<float>(breathCount + 1) /
                                                                  static_cast<float>(std::max(1, maxBreathCount))
                                  : 1.0f;
    if (look && !look->animateBackground) backgroundImageStartScale = 1;
    state = State::BreatheIn;
    time = 0;
}

void PlantBreatheGame::UpdateBreatheIn(const Pattern& pattern) {
    time += engine::Time::DeltaTime();
    Fade(breatheInText, breatheInStartColor, breatheInEndColor, time / textFadeInTime);
    Fade(breatheOutText, breatheOutStartColor, breatheOutEndColor, time / textFadeOutTime);
    const auto* look = Look();
    const int frames = look ? static_cast<int>(look->sprites.size()) : 0;
    // Spreads the frames evenly over the breath. With 12 frames and 4 seconds, 1 second gives
    // frame 3; at 4 seconds the result is 12, one past the end, which ShowFrame clamps to 11.
    ShowFrame(static_cast<int>(std::floor(time / pattern.breatheInTime * static_cast<float>(frames))));
    SetBackgroundScale(
        engine::Lerp(backgroundImageStartScale, backgroundImageEndScale, Clamp01(time / pattern.breatheInTime)));
    // Set on each frame of the breath in, so the chance to pause closes again after the first
    // second.
    pauseableState = time < 1.0f;
    if (time >= pattern.breatheInTime) {
        firstBreathIn = false;
        // A pattern without a hold, such as the shipped Calm, goes straight to the breath out.
        if (pattern.holdBreathTime > 0) StartHoldBreath();
        else StartBreatheOut();
    }
}

// The breathe-in word fades from the colour it has reached, not from full alpha. If a breath in of
// 0.5 seconds cut its 1 second fade short, it goes on from alpha 0.5 without a jump.
void PlantBreatheGame::StartHoldBreath() {
    breatheInStartColor = ColorOf(breatheInText);
    breatheInEndColor = WithAlpha(breatheInStartColor, 0);
    const engine::Color hold = ColorOf(holdBreathText);
    holdBreathStartColor = WithAlpha(hold, 0);
    holdBreathEndColor = WithAlpha(hold, 1);
    state = State::HoldBreath;
    time = 0;
}

void PlantBreatheGame::UpdateHoldBreath(const Pattern& pattern) {
    time += engine::Time::DeltaTime();
    Fade(breatheInText, breatheInStartColor, breatheInEndColor, time / textFadeOutTime);
    Fade(holdBreathText, holdBreathStartColor, holdBreathEndColor, time / textFadeInTime);
    if (time >= pattern.holdBreathTime) StartBreatheOut();
}

// Reached from the hold or directly from the breath in, so both earlier words fade from whatever
// alpha they have now. A word that is already at 0 just stays there.
void PlantBreatheGame::StartBreatheOut() {
    breatheInStartColor = ColorOf(breatheInText);
    breatheInEndColor = WithAlpha(breatheInStartColor, 0);
    holdBreathStartColor = ColorOf(holdBreathText);
    holdBreathEndColor = WithAlpha(holdBreathStartColor, 0);
    const engine::Color out = ColorOf(breatheOutText);
    breatheOutStartColor = WithAlpha(out, 0);
    breatheOutEndColor = WithAlpha(out, 1);
    const auto* look = Look();
    // Begins from the fully open plant, even if a long frame skipped the last pictures of the
    // breath in.
    ShowFrame(look ? static_cast<int>(look->sprites.size()) - 1 : 0);
    backgroundImageStartScale = BackgroundScale();
    const engine::Color boost = ColorOf(boostImage);
    if (!look || look->animateBackground) {
        // The boost grows with the breaths already counted: nothing on the first breath out, half
        // strength after 4 of 8, and full strength once the count has reached its maximum.
        const float share = static_cast<float>(breathCount) / static_cast<float>(std::max(1, maxBreathCount));
        // The same growth as in StartBreatheIn without the 1.5, so the background shrinks back but
        // rests a little larger each time: 0.8375 after the first breath and 1.1 after the eighth,
        // with the default values.
        backgroundImageEndScale = backgroundImageScaleMin +
                                  static_cast<float>(breathCount + 1) * (backgroundImageScaleMax - backgroundImageScaleMin) /
                                      static_cast<float>(std::max(1, maxBreathCount));
        boostStartColor = WithAlpha(boost, 0);
        boostEndColor = WithAlpha(boost, BoostMultiplier() * share);
    } else {
        backgroundImageStartScale = backgroundImageEndScale = 1;
        boostStartColor = boostEndColor = WithAlpha(boost, 0);
    }
    state = State::BreatheOut;
    time = 0;
}

void PlantBreatheGame::UpdateBreatheOut(const Pattern& pattern) {
    time += engine::Time::DeltaTime();
    Fade(breatheInText, breatheInStartColor, breatheInEndColor, time / textFadeOutTime);
    Fade(holdBreathText, holdBreathStartColor, holdBreathEndColor, time / textFadeOutTime);
    Fade(breatheOutText, breatheOutStartColor, breatheOutEndColor, time / textFadeInTime);
    const auto* look = Look();
    const int frames = look ? static_cast<int>(look->sprites.size()) : 0;
    // Plays the frames backwards: with 12 frames and 4 seconds, 1 second gives floor(0.75 * 12) =
    // 9. Past the end the result is negative, and ShowFrame clamps it to 0.
    ShowFrame(static_cast<int>(std::floor((1 - time / pattern.breatheOutTime) * static_cast<float>(frames))));
    SetBackgroundScale(
        engine::Lerp(backgroundImageStartScale, backgroundImageEndScale, Clamp01(time / pattern.breatheOutTime)));
    // The boost rises and then falls along the same two colours. The default 1.5 and 2.5 seconds
    // add up to 4, which just fits the shortest shipped breath out.
    if (time < boostFadeInTime) Fade(boostImage, boostStartColor, boostEndColor, time / boostFadeInTime);
    else Fade(boostImage, boostEndColor, boostStartColor, (time - boostFadeInTime) / boostFadeOutTime);
    if (time >= pattern.breatheOutTime) FinishBreath();
}

// The count stops at maxBreathCount and the care effect stops with it, while the breathing itself
// goes on. The count rises even when no care state is found for the host.
void PlantBreatheGame::FinishBreath() {
    if (breathCount < maxBreathCount && host) {
        ++breathCount;
        if (WenloObjectState* care = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)))
            care->ApplyWenlo(host->wenloObject, host->_firstRound, 1);
    }
    // Strictly more than the threshold, so with the default of 3 this takes the fourth counted
    // breath. OnTap tests with >= and can set the flag after the third.
    if (breathCount > midInteractionBreathCount && host) host->_midInteraction = true;
    StartBreatheIn();
}

// Callers may pass an index outside the list, such as -1 or the frame count; the clamp here is
// what keeps the access in range. The empty check must come first, since there is no valid range
// to clamp to without sprites.
void PlantBreatheGame::ShowFrame(int index) {
    const auto* look = Look();
    if (!look || look->sprites.empty() || !breathingImage) return;
    index = std::clamp(index, 0, static_cast<int>(look->sprites.size()) - 1);
    if (index == lastSpriteIndex && breathingImage->sprite.Valid()) return;
    lastSpriteIndex = index;
    breathingImage->sprite = look->sprites[static_cast<size_t>(index)];
}

void PlantBreatheGame::SetBackgroundScale(float scale) {
    if (backgroundImage) backgroundImage->Owner()->Transform().localScale = {scale, scale};
}

float PlantBreatheGame::BackgroundScale() const {
    // Reading x alone is enough, because SetBackgroundScale writes the same value to both axes.
    return backgroundImage ? backgroundImage->Owner()->Transform().localScale.x : 1;
}

// A negative index turns into a huge size_t and so falls back to entry 0, like one past the end.
// The pointer leads into the definition's vector and is good only until that vector changes.
const PlantBreatheGameDefinition::CustomizationDefinition* PlantBreatheGame::Look() const {
    if (definition.customization.empty()) return nullptr;
    const size_t i = static_cast<size_t>(customizationIndex);
    return i < definition.customization.size() ? &definition.customization[i] : &definition.customization[0];
}

// Ignored until minBreathCount breaths are counted. Moving to Success before calling the host
// means a second close finds no breathing state and can't finish the game twice.
void PlantBreatheGame::OnCloseButton() {
    if (!host || breathCount < minBreathCount) return;
    if (state != State::BreatheIn && state != State::HoldBreath && state != State::BreatheOut) return;
    state = State::Success;
    host->FinishMiniGame(false, false, 1);
}

void PlantBreatheGame::OnTap() {
    if (host && breathCount >= tapMidInteractionBreathCount) host->_midInteraction = true;
}

void PlantBreatheGame::OnPointerClick(engine::PointerEventData&) { OnTap(); }

void PlantBreatheGame::OnCustomizationButton(int index) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (index == 0) flow->StartInteractionCustomizationOptions(CustomizationItemType::BreatheAnimation, "Shapes");
    else if (index == 1) OnRhythmOptions();
}

void PlantBreatheGame::OnRhythmOptions() {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    flow->StartToggleOptions(OptionsItemType::BreathePattern, "Pace", {"Calm", "Focus", "Sleep"},
                             LookupPatternOption());
}

// Returns the stored name as it is, even if no pattern has it. CurrentPattern is the one that
// falls back to a usable pace.
std::string PlantBreatheGame::LookupPatternOption() {
    const OptionsItemState* stored = GameState::Instance().optionsState.Find(OptionsItemType::BreathePattern);
    return stored ? stored->option : PlantBreatheGameDefinition::DEFAULT_PATTERN;
}

// Can still return null if the default pattern is absent too, and Update then leaves the phase
// where it is.
const PlantBreatheGameDefinition::PatternDefinition* PlantBreatheGame::CurrentPattern() const {
    const OptionsItemState* stored = GameState::Instance().optionsState.Find(OptionsItemType::BreathePattern);
    if (stored) {
        if (const Pattern* p = definition.FindPattern(stored->option)) return p;
        // Update calls this on every frame, so without the flag an unknown name would fill the
        // log. The flag is mutable because the method is const.
        if (!loggedUnknownPattern_)
            engine::LogWarning("Breathing plant: the stored pace \"" + stored->option + "\" names no pattern; using " +
                               PlantBreatheGameDefinition::DEFAULT_PATTERN);
        loggedUnknownPattern_ = true;
    }
    return definition.FindPattern(PlantBreatheGameDefinition::DEFAULT_PATTERN);
}

WenloMiniGame::CustomizationSettings PlantBreatheGame::GetCustomizationSettings() const {
    WenloMiniGame::CustomizationSettings settings = MiniGameCustomization::GetReport(
        "breatheAnimation", definition.customization, customizationIndex);
    settings["breathePattern"] = LookupPatternOption();
    return settings;
}

}  // namespace wenlo
