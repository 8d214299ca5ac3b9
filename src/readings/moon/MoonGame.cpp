/*
 * Runs the moon mini game as a state machine: the sky is set up, dragged clouds are removed, the
 * moon zooms in and then waits for a tap. OnEnable does the setup at once, InitMoon before
 * InitClouds, because a sky without clouds goes straight to StartShowMoon and the moon must
 * already have its picture and scale. Update then drives the clouds and the zoom. The clouds
 * counted at the start also fix moodIncreaseFactor, which OnCloseButton passes to the host.
 * spawnedClouds and dragCloud are plain pointers, so they are dropped when their clouds are
 * destroyed.
 */
#include "readings/moon/MoonGame.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/MoonGameDefinition.h"
#include "flow/GameFlowManager.h"
#include "flow/MiniGameMenuSubscriptions.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Motion.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "readings/moon/CloudController.h"
#include "readings/moon/MoonController.h"
#include "readings/moon/MoonEasing.h"
#include "readings/moon/MoonGameDefinitionUtil.h"
#include "sharing/ImageShareController.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

constexpr int64_t TICKS_PER_SECOND = 10000000LL;

// The result points into the loaded definition's own list, so it must not outlive that definition.
const MoonHemisphereDefinition* FindHemisphere(const std::string& id) {
    const MoonGameDefinition* moon = MoonGameDefinitionUtil::Definition();
    if (!moon) return nullptr;
    for (const MoonHemisphereDefinition& h : moon->hemisphereDefinitions)
        if (h.hemisphereDefinitionID == id) return &h;
    return nullptr;
}

void HideShareButton() {
    if (ImageShareController* share = ImageShareController::Instance()) share->HideButton();
}

}  // namespace

const char* MoonGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::ClearClouds: return "ClearClouds";
        case State::ZoomMoon: return "ZoomMoon";
        case State::ShowMoon: return "ShowMoon";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Initialize";
}

// Whole half hours count: 1799 seconds give 0 clouds, 5400 give 3, and four hours or more give 8.
// The cap is applied in 64 bits, before the cast to int.
int MoonGame::CalculateCloudCount(int64_t lastRevealTimeUtc, int64_t nowUtc) {
    // 64-bit seconds: a fresh state's 0 lies more than four centuries back.
    const int64_t s = (nowUtc - lastRevealTimeUtc) / TICKS_PER_SECOND;
    if (s <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(MAX_CLOUDS, s / SECONDS_PER_CLOUD));
}

std::string MoonGame::GetHemisphereOption() {
    const OptionsItemState* entry = GameState::Instance().optionsState.Find(OptionsItemType::MoonHemisphere);
    if (entry && (entry->option == SOUTHERN || entry->option == NORTHERN)) return entry->option;
    return SOUTHERN;
}

void MoonGame::OnEnable() {
    SetStarsAlpha(0);
    // The sky opens full of stars, and their list never has to grow while the game runs.
    if (stars) {
        stars->Clear();
        stars->Emit(stars->maxParticles);
    }
    // InitClouds appends to spawnedClouds, so the list has to be empty before the setup runs
    // again.
    DestroyClouds();
    menu_.Subscribe(
        host, [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); }, {"Hemisphere"});
    state = State::Initialize;
    // Running the setup here moves the state on to ClearClouds or ShowMoon before OnEnable
    // returns, without waiting for an Update.
    UpdateInitialize();
}

void MoonGame::Start() {
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
}

void MoonGame::OnDisable() {
    DestroyClouds();
    menu_.Cancel();
}

void MoonGame::Update(float dt) {
    // A pause freezes the clouds, the zoom and the stars' fade, but not a setup that is still due.
    if (IsPaused() && state != State::Initialize) return;
    if (host && host->interactionCanvas) SetStarsAlpha(host->interactionCanvas->alpha);
    switch (state) {
        case State::Initialize: UpdateInitialize(); break;
        case State::ClearClouds: UpdateClearClouds(WenloUtil::GetTouchInfo(), dt); break;
        case State::ZoomMoon: UpdateZoomMoon(dt); break;
        default: break;
    }
}

void MoonGame::UpdateInitialize() {
    InitMoon();
    InitClouds();
    if (spawnedClouds.empty()) {
        StartShowMoon();
        return;
    }
    state = State::ClearClouds;
    UpdateClearClouds({}, 0);
}

void MoonGame::InitMoon() {
    phaseDefinitionID = MoonGameDefinitionUtil::CalculatePhase();
    imageDefinitionID = MoonGameDefinitionUtil::CalculateImage();
    if (!moon) return;
    moon->phaseDefinitionID = phaseDefinitionID;
    moon->imageDefinitionID = imageDefinitionID;
    const MoonImageDefinition* image = MoonGameDefinitionUtil::FindImageDefinition(imageDefinitionID);
    const MoonHemisphereDefinition* hemisphere = FindHemisphere(GetHemisphereOption());
    if (!hemisphere) {
        static bool logged = false;
        if (!logged) engine::LogWarning("The moon has no definition for the hemisphere " + GetHemisphereOption());
        logged = true;
    }
    if (moon->overlay) {
        moon->overlay->sprite = image ? image->sprite : engine::Sprite{};
        // Without a picture the overlay is switched off, which leaves the bare disc showing.
        moon->overlay->SetEnabled(image != nullptr);
    }
    const float xScale = hemisphere ? hemisphere->xScale : 1;
    const float yScale = hemisphere ? hemisphere->yScale : 1;
    // The two mirrorings multiply: a flipped picture with an xScale of -1 gives -1 * -1 = 1 and is
    // drawn unmirrored.
    moon->fullScale = {(image && image->flipX ? -1.0f : 1.0f) * xScale, yScale, 1};
    // This has to follow the line that sets fullScale, since the factor is multiplied by it;
    // UpdateGlow below then sizes the glow from both.
    moon->SetMoonScale(MoonController::FAR_SCALE);
    moon->SetMoonInput(false, false);
    moon->UpdateGlow(0, 0);
    moon->moonTimer = 0;
}

void MoonGame::InitClouds() {
    if (cloudSprites.empty()) {
        static bool logged = false;
        if (!logged) engine::LogWarning("The night sky has no cloud pictures; the moon shows at once");
        logged = true;
    }
    const int64_t last = GameState::Instance().state.moonState.lastRevealTimeUtc;
    // No template, sky or pictures means no clouds. The count also sets the mood factor below: 4
    // clouds of 8 give 0.5, and a sky that starts clear gives 0.1.
    const int c =
        cloudTemplate && sky && !cloudSprites.empty() ? CalculateCloudCount(last, WenloUtil::UtcTimeNow()) : 0;
    // The share of the full effect follows the clouds cleared, whatever pictures the sky has.
    moodIncreaseFactor = c > 0 ? static_cast<float>(c) / static_cast<float>(MAX_CLOUDS) : 0.1f;
    const engine::Vec2 size = Owner()->Transform().Size();
    // The bounds are half extents at 90% of this object's own size, with a cap. A width of 600
    // gives 270, while 800 would give 360 and is held to 290. At both caps the move bounds come to
    // 232 by 108.
    cloudRemoveBounds = {std::min(0.9f * size.x / 2, 290.0f), std::min(0.9f * size.y / 2, 135.0f)};
    cloudMoveBounds = cloudRemoveBounds * 0.8f;
    engine::Random* random = engine::Services::Current().random;
    for (int i = 0; i < c; ++i) {
        engine::SceneObject* object = sky->AddChild(cloudTemplate());
        object->SetActive(true);
        auto* cloud = object->GetComponent<CloudController>();
        if (!cloud) continue;
        cloud->moonGame = this;
        spawnedClouds.push_back(cloud);
        // pick indexes cloudSprites directly, so it has to stay below that list's size. The list
        // of sizes may be shorter; a picture without an entry there counts as 300 by 150.
        const int pick = random ? random->Range(0, static_cast<int>(cloudSprites.size())) : 0;
        const engine::Vec2 pictureSize =
            pick < static_cast<int>(cloudSpriteSizes.size()) ? cloudSpriteSizes[pick] : engine::Vec2{300, 150};
        cloud->Initialize(i, c, cloudSprites[pick], pictureSize);
    }
    dragCloud = nullptr;
}

void MoonGame::UpdateClearClouds(const WenloTouchInfo& touch, float dt) {
    if (touch.held) {
        // A cloud is chosen at the moment of the press and keeps the drag until release, so
        // sweeping across other clouds does not grab them. Where clouds overlap, the highest
        // sibling index wins. A press that hits none leaves dragCloud null until the next press.
        if (touch.pressed) {
            dragCloud = nullptr;
            for (CloudController* cloud : spawnedClouds) {
                if (cloud->IsFadingOrCleared()) continue;
                if (!cloud->Owner()->Transform().ContainsWorldPoint(touch.pos)) continue;
                if (!dragCloud || cloud->Owner()->SiblingIndex() > dragCloud->Owner()->SiblingIndex())
                    dragCloud = cloud;
            }
        }
        if (dragCloud) dragCloud->ReceiveTouch(touch, dt);
    } else {
        dragCloud = nullptr;
    }
    // Erase in place: a steady frame allocates nothing.
    auto cleared = std::remove_if(spawnedClouds.begin(), spawnedClouds.end(), [this](CloudController* cloud) {
        if (!cloud->IsCleared()) return false;
        // The drag pointer is dropped before the cloud is destroyed, or the next held frame would
        // send the touch to a dead object.
        if (dragCloud == cloud) dragCloud = nullptr;
        cloud->Owner()->Destroy();
        return true;
    });
    spawnedClouds.erase(cleared, spawnedClouds.end());
    // StartZoomMoon runs in the same frame that the last cloud leaves the list.
    if (spawnedClouds.empty()) {
        StartZoomMoon();
        return;
    }
    if (moon) moon->UpdateGlow(0, dt);
}

// Reached by clearing clouds, not by opening a sky that is already clear. Opening the game 20
// minutes after a reveal therefore keeps the old time, and the first cloud is still due at 30
// minutes. The time is stored before the zoom, so closing the game midway keeps the reveal.
void MoonGame::StartZoomMoon() {
    GameState::Instance().state.moonState.lastRevealTimeUtc = WenloUtil::UtcTimeNow();
    TryAwardMoonStone();
    state = State::ZoomMoon;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayInteractionSoundsB(engine::SynthLibrary::Get("chime"), 0.6f, 1);
}

void MoonGame::UpdateZoomMoon(float dt) {
    if (!moon) {
        StartShowMoon();
        return;
    }
    using mooneasing::SmoothStep;
    // The comparison pins t to exactly 1 at the end, because 4.5 times the rounded reciprocal
    // falls just short of it.
    const float t =
        moon->moonTimer < MoonController::ZOOM_TIME ? moon->moonTimer * MoonController::ZOOM_TIME_RECIPROCAL : 1.0f;
    // Under reduced motion the moon shows at its full size, without the zoom.
    const float e =
        engine::Motion::Reduced() ? 1.0f : SmoothStep(SmoothStep(std::pow(std::clamp(t, 0.0f, 1.0f), 1.25f)));
    // Halfway through the zoom t is 0.5, the power makes it about 0.42 and the two smooth steps
    // about 0.33, so the disc stands at about 0.56 of its full scale. Under reduced motion the
    // scale is 1 from the first frame, but the state still lasts the full zoom time.
    moon->SetMoonScale(mooneasing::Lerp(MoonController::FAR_SCALE, 1, e));
    // The disc starts to take taps after about 0.9 seconds, while OnClickPhase queues no reading
    // before ShowMoon.
    moon->SetMoonInput(t > 0.2f, t > 0.2f);
    moon->UpdateGlow(t, dt);
    moon->moonTimer += dt;
    if (moon->moonTimer >= MoonController::ZOOM_TIME) StartShowMoon();
}

// Sets the final scale, input and glow itself, because it is also reached without a zoom, when the
// sky has no clouds. Progress 1 fades the glow and the bloom to nothing.
void MoonGame::StartShowMoon() {
    if (ImageShareController* share = ImageShareController::Instance())
        share->ShowButton(SHARE_TITLE, SHARE_DESCRIPTION, ImageShare::Moon);
    if (moon) {
        moon->SetMoonScale(1);
        moon->SetMoonInput(true, true);
        moon->UpdateGlow(1, 0);
    }
    state = State::ShowMoon;
}

// Queues a reading of two lines, the phase's theme first and its mood text second. An unknown
// phase or a missing flow manager queues nothing.
void MoonGame::OnClickPhase() {
    if (state != State::ShowMoon) return;
    const MoonPhaseDefinition* phase = MoonGameDefinitionUtil::FindPhaseDefinition(phaseDefinitionID);
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!phase || !flow) return;
    Tutorial reading;
    reading.tutorialID = "MoonReading";
    reading.playAlways = true;
    reading.shareable = true;
    reading.shareTitle = SHARE_TITLE;
    reading.shareDescription = SHARE_DESCRIPTION;
    reading.shareType = ImageShare::Moon;
    for (const std::string& text :
         {WenloUtil::ChooseText(phase->themes), WenloUtil::ChooseText(phase->phaseMoodText)}) {
        TutorialText& line = reading.tutorialTexts.emplace_back();
        line.tutorialText = text;
        line.showTopLevel = true;
        line.displayType = TextDisplayType::Fade;
    }
    flow->interactionTutorialQueue.push_back(std::move(reading));
}

// Once the last cloud is gone, closing counts as success even in mid-zoom; before that it cancels.
// The state changes before the host is called, so a second close finds neither case and just hides
// the share button.
void MoonGame::OnCloseButton() {
    if (state == State::ZoomMoon || state == State::ShowMoon) {
        state = State::Success;
        if (host) host->FinishMiniGame(false, false, moodIncreaseFactor);
    } else if (state == State::ClearClouds) {
        state = State::Cancel;
        if (host) host->CancelMiniGame();
    }
    HideShareButton();
}

void MoonGame::OnCustomizationButton(int index) {
    HideShareButton();
    // Index 0 is "Hemisphere", the single entry that OnEnable passes to the menu.
    if (index == 0) OnHemisphereOptions();
}

void MoonGame::OnHemisphereOptions() {
    OptionsState& options = GameState::Instance().optionsState;
    std::string current = SOUTHERN;
    if (const OptionsItemState* entry = options.Find(OptionsItemType::MoonHemisphere)) {
        // A stored value that is neither hemisphere is replaced through OnSelect before the toggle
        // opens. GetHemisphereOption falls back to the same value but leaves the stored one alone.
        if (entry->option == SOUTHERN || entry->option == NORTHERN)
            current = entry->option;
        else
            options.OnSelect(OptionsItemType::MoonHemisphere, SOUTHERN);
    }
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartToggleOptions(OptionsItemType::MoonHemisphere, "Hemisphere", {SOUTHERN, NORTHERN}, current);
}

WenloMiniGame::CustomizationSettings MoonGame::GetCustomizationSettings() const {
    return {{"moonHemisphere", GetHemisphereOption()}};
}

// Relies on InitMoon having set phaseDefinitionID. A phase without a moonstone gives an empty ID
// and awards nothing.
void MoonGame::TryAwardMoonStone() {
    const std::string moonStone = MoonGameDefinitionUtil::MoonStoneFor(phaseDefinitionID);
    GameFlowManager* flow = GameFlowManager::Instance();
    if (moonStone.empty() || !flow) return;
    flow->StartFoundSpecificThing(Owner(), moonStone, false, true, false);
}

// The last argument falls with the clouds still listed, from 1.6 at eight to 0.9 at one. A fading
// cloud still counts, as it leaves the list once it is cleared.
void MoonGame::OnCloudFading() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayInteractionSoundsA(engine::SynthLibrary::Get("whoosh"), 0.35f, 0.8f + 0.1f * spawnedClouds.size());
}

void MoonGame::DestroyClouds() {
    for (CloudController* cloud : spawnedClouds) cloud->Owner()->Destroy();
    spawnedClouds.clear();
    dragCloud = nullptr;
}

// The star particles hold a pointer to this same material, so setting the float here reaches them
// directly.
void MoonGame::SetStarsAlpha(float alpha) { starsMaterial.SetFloat("_CanvasAlpha", alpha); }

}  // namespace wenlo
