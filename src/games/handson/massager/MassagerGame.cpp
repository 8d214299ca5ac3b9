/*
 * Runs a round in which the finger wipes the receiver layer away until a large enough share of its
 * shape is gone. Setup picks the stencil and brush, then copies the stencil into both layers and
 * paints them. Active wipes and counts, ActiveWait clears what is left, and Success reports to the
 * host; closing leads to Cancel, and a failed setup rests in Wait. When a round is set up again at
 * the same mood level, the receiver takes the gradient the blocker had and the blocker draws a new
 * one.
 */
#include "games/handson/massager/MassagerGame.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "customization/MiniGameCustomization.h"
#include "customization/MiniGameLooks.h"
#include "debug/OverlayEffects.h"
#include "flow/GameFlowManager.h"
#include "games/handson/HandsOnCare.h"
#include "minigame/WenloMiniGame.h"
#include "platform/GradientBands.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/audio/AudioClip.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

// How far above its goal the wiped layer's band line hovers.
constexpr float LINE_HOVER = 0.05f;
constexpr int GRADIENT_DRAWS = 10;

// Cuts the fraction off rather than rounding: 0.5 becomes 127, and only a full 1 reaches 255.
uint8_t Truncated(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); }

}  // namespace

const char* MassagerGame::ToString(State state) {
    switch (state) {
        case State::WaitToInitialize: return "WaitToInitialize";
        case State::Initialize: return "Initialize";
        case State::Active: return "Active";
        case State::ActiveWait: return "ActiveWait";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Wait";
}

// `y` is a height in the gradient, 0 at the bottom and 1 at the top; the result is opaque whatever
// alpha the gradient has.
engine::Color32 MassagerGame::CalculatePixelColor(float y, const engine::Material& material) {
    const engine::Color c = engine::GradientBands::Of(material).ColorAt(y);
    return {Truncated(c.r), Truncated(c.g), Truncated(c.b), 255};
}

engine::AnalyticsParameters MassagerGame::GetCustomizationSettings() const {
    const auto* entry = CurrentCustomization();
    return {{"massagerScene", entry ? entry->customizationID : std::string()}};
}

void MassagerGame::OnEnable() {
    // Counting the shapes here fills the cache early, so choosing one later costs no pass over its
    // pixels.
    LoadAndCountShapes();
    menus_.Connect(
        "Scenes", [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); });
    if (definition && host) {
        std::vector<MiniGameLook> looks;
        for (const auto& entry : definition->customization)
            looks.push_back({entry.customizationID, entry.customizationID, entry.name, entry.description, entry.background});
        AddMiniGameLooks(CustomizationItemType::MassagerScene, host->wenloObject, looks);
    }
    state = State::WaitToInitialize;
}

void MassagerGame::Start() {
    // The flag keeps the provider from being added twice should Start run again.
    if (host && !providerAdded_) {
        host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
        providerAdded_ = true;
    }
    state = State::Initialize;
    // Sets up at once rather than on the first Update, so the state is Active or Wait by the time
    // Start ends.
    UpdateInitialize();
    if (engine::Scene* scene = Owner()->GetScene())
        if (engine::SceneObject* overlay = scene->FindObject("Overlay Effect Canvas", true))
            overlayEffects = overlay->GetComponent<OverlayEffects>();
}

void MassagerGame::OnDisable() { menus_.Disconnect(); }

void MassagerGame::OnCloseButton() {
    // Once the round has succeeded, a late press on the close button must not cancel it as well.
    if (state != State::Active && state != State::ActiveWait) return;
    state = State::Cancel;
    if (host) host->CancelMiniGame();
}

void MassagerGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::MassagerScene, "Scenes");
}

void MassagerGame::Update(float dt) {
    // Compares by the order of the enum: states declared after Initialize stand still while
    // paused, but setup may still run. Moving the enum's values changes which ones stop.
    if (host && host->_pauseMiniGame && state > State::Initialize) return;
    // While the timer runs, the picture shows the boosted mood from the last stroke; after that it
    // goes back to the plain mood.
    feedbackTimer -= dt;
    HandsOnCare::DoMoodFeedback(moodFeedback, boostMoodFeedback,
                                feedbackTimer > 0 ? currentMoodFeedback : HandsOnCare::Mood());
    switch (state) {
        case State::WaitToInitialize: state = State::Initialize; break;
        case State::Initialize: UpdateInitialize(); break;
        case State::Active: UpdateActive(dt); break;
        case State::ActiveWait: UpdateActiveWait(dt); break;
        default: break;
    }
    // The lines move whatever the state, so the colours stay alive through the wait and the
    // success.
    if (hasReceiverMaterial) MoveGradientLines();
}

void MassagerGame::UpdateInitialize() {
    if (!definition || definition->customization.empty() || receiverShapes.empty() || !touchReceiver || !touchBlocker) {
        engine::LogError("MassagerGame: the scene has no shapes, layers or scenes to play with.");
        // Update does nothing for Wait, so the game stays there and the error is logged once
        // instead of every frame.
        state = State::Wait;
        return;
    }
    // The stencil must be chosen first: the materials copy it, count its pixels and take their
    // size from it.
    ChooseBrushAndParticles();
    touchReceiver->Owner()->SetActive(true);
    touchBlocker->Owner()->SetActive(true);
    InitOrResetMaterials();
    state = State::Active;
    feedbackTimer = 0;
    justCleared = false;
}

void MassagerGame::ChooseBrushAndParticles() {
    const MoodLevel level = HandsOnCare::CurrentMoodLevel();
    // With fewer shapes than mood levels the last shape serves the rest: index 4 of 3 shapes
    // becomes 2. The subtraction needs a filled list, which UpdateInitialize has checked.
    const size_t index = std::min(static_cast<size_t>(NormalizedMoodLevel(level)), receiverShapes.size() - 1);
    shapeStencil = receiverShapes[index];
    // A round must always be possible to finish: a shape with nothing to wipe, or a brush that
    // wipes nothing, gives way to a plain disc.
    if (!shapeStencil || WipeablePixels(shapeStencil) == 0) {
        // Made once and kept by the game, because shapeStencil only points at it.
        if (!fallbackStencil_) {
            engine::LogWarning(std::string("MassagerGame: the shape at ") + wenlo::ToString(level) +
                               " has nothing to wipe; a disc stands in.");
            fallbackStencil_ = MassagerBrush::Disc(FALLBACK_SHAPE_SIZE, false, "MassagerFallbackShape");
        }
        shapeStencil = fallbackStencil_.get();
    }
    const engine::Texture2D* brush = brushTexture;
    if (!brush || !MassagerBrush::Wipes(*brush)) {
        if (!fallbackBrush_) {
            engine::LogWarning("MassagerGame: the brush wipes nothing; a soft disc stands in.");
            fallbackBrush_ = MassagerBrush::Disc(FALLBACK_BRUSH_SIZE, true, "MassagerFallbackBrush");
        }
        brush = fallbackBrush_.get();
    }
    brushFactor = definition->brushFactors.GetValue(level);
    // Prepare would also fall back to 1, but correcting it here keeps brushFactor itself usable
    // and gives one warning instead of one each setup.
    if (!(brushFactor > 0) || !std::isfinite(brushFactor)) {
        if (!warnedBrushFactor_)
            engine::LogWarning(std::string("MassagerGame: the brush factor at ") + wenlo::ToString(level) +
                               " is not above 0; using 1.");
        warnedBrushFactor_ = true;
        brushFactor = 1;
    }
    particleSize = definition->particleSizes.GetValue(level);
    particleRate = definition->particleRates.GetValue(level);
    brush_.Prepare(brush, brushFactor);
    brushWidth = brush_.Width();
    brushHeight = brush_.Height();
}

void MassagerGame::LookUpCustomization() {
    customizationIndex = host ? MiniGameCustomization::GetCustomizationIndex(
                                    host->definitionID, CustomizationItemType::MassagerScene, definition->customization)
                              : 0;
}

const MassagerGameDefinition::CustomizationDefinition* MassagerGame::CurrentCustomization() const {
    if (!definition || definition->customization.empty()) return nullptr;
    // An index outside the list still finds an entry: -1 gives the first, and 7 in a list of 3
    // gives the last.
    const size_t i = static_cast<size_t>(std::max(customizationIndex, 0));
    return &definition->customization[std::min(i, definition->customization.size() - 1)];
}

const Palette* MassagerGame::CurrentPalette() const {
    const auto* entry = CurrentCustomization();
    // Reads lastMoodLevel, not the mood of the moment, so the colours hold through a round.
    // InitOrResetMaterials has to update that level before it asks for a gradient.
    return entry ? &entry->palette.GetPalette(lastMoodLevel) : nullptr;
}

Gradient MassagerGame::GradientAt(int index) const {
    const Palette* palette = CurrentPalette();
    if (!palette || palette->gradients.empty()) return {};
    return palette->gradients[std::clamp(index, 0, static_cast<int>(palette->gradients.size()) - 1)];
}

int MassagerGame::WipeablePixels(const engine::Texture2D* stencil) {
    // Counts are remembered by the texture's address, so a stencil whose pixels change later keeps
    // its old count. A null stencil counts as 0.
    for (const auto& [known, count] : wipeableCounts_)
        if (known == stencil) return count;
    const int count = stencil ? MassagerBrush::CountWipeable(*stencil) : 0;
    wipeableCounts_.emplace_back(stencil, count);
    return count;
}

void MassagerGame::InitOrResetMaterials() {
    LookUpCustomization();
    const MoodLevel level = HandsOnCare::CurrentMoodLevel();
    // The first setup and a changed mood level paint both layers anew, as the old gradient index
    // belongs to another palette. Otherwise the receiver is repainted with currentGradient, which
    // is still the one the blocker showed.
    if (!hasReceiverMaterial || lastMoodLevel == MoodLevel::Unset || level != lastMoodLevel) {
        lastMoodLevel = level;
        currentGradient = 0;
        CreateAndPaintMaterial(receiverMaterial, receiverTexture, GradientAt(currentGradient));
        touchReceiver->sprite = {};
        touchReceiver->material = &receiverMaterial;
        hasReceiverMaterial = true;
        // A new level starts both layers afresh.
        hasBlockerMaterial = false;
    } else {
        // The wiped layer takes over the colours and band line the layer beneath showed.
        ResetMaterial(receiverMaterial, receiverTexture, blockerMaterial.GetFloat("_HeightB", 0.5f));
    }
    clearPixels = 0;
    pixelsInTexture = static_cast<float>(WipeablePixels(shapeStencil));
    // Must stand between the two layers. If the blocker showed gradient 2, the receiver has just
    // been painted with 2, and the blocker now gets the new draw, say 0.
    ChooseGradient();
    if (!hasBlockerMaterial) {
        CreateAndPaintMaterial(blockerMaterial, blockerTexture, GradientAt(currentGradient));
        touchBlocker->sprite = {};
        touchBlocker->material = &blockerMaterial;
        hasBlockerMaterial = true;
    } else {
        ResetMaterial(blockerMaterial, blockerTexture, 0.5f);
    }
    // One unit per stencil pixel for both layers, so they cover each other exactly.
    const engine::Vec2 size{static_cast<float>(shapeStencil->Width()), static_cast<float>(shapeStencil->Height())};
    touchReceiver->Transform().SetSize(size);
    touchBlocker->Transform().SetSize(size);
    if (const auto* entry = CurrentCustomization()) {
        if (moodFeedback) moodFeedback->sprite = entry->background;
        if (boostMoodFeedback) boostMoodFeedback->sprite = entry->background;
    }
}

void MassagerGame::ChooseGradient() {
    const Palette* palette = CurrentPalette();
    const int count = palette ? static_cast<int>(palette->gradients.size()) : 0;
    engine::Random* random = engine::Services::Current().random;
    // With a single gradient no other can be drawn, so the loop below could not succeed.
    if (count <= 1 || !random) {
        currentGradient = 0;
        return;
    }
    // Draws again while the result repeats the last one, but stops after GRADIENT_DRAWS tries; a
    // repeat is then accepted rather than looping on.
    const int previous = currentGradient;
    for (int draw = 0; draw < GRADIENT_DRAWS && currentGradient == previous; ++draw)
        currentGradient = random->Range(0, count);
}

void MassagerGame::CreateAndPaintMaterial(engine::Material& material, engine::Texture2D& texture,
                                          const Gradient& gradient) {
    // A copy, so wiping never touches the stencil, and the next round and the cached count can
    // rely on it.
    texture = *shapeStencil;
    texture.Apply();
    material.SetMainTexture(&texture);
    PaintMaterial(material, gradient);
}

void MassagerGame::ResetMaterial(engine::Material& material, engine::Texture2D& texture, float middleLinePos) {
    LookUpCustomization();
    texture = *shapeStencil;
    texture.Apply();
    material.SetMainTexture(&texture);
    PaintMaterial(material, GradientAt(currentGradient));
    // Has to follow PaintMaterial, which puts the line straight on its goal. From here
    // MoveGradientLines moves it on frame by frame.
    material.SetFloat("_HeightB", middleLinePos);
}

void MassagerGame::PaintMaterial(engine::Material& material, const Gradient& g) {
    material.SetColor("_ColorA", g.A);
    material.SetColor("_ColorB", g.B);
    material.SetColor("_ColorC", g.C);
    material.SetColor("_ColorD", g.D);
    // The goals are shared by both layers, so the layer painted last, the blocker, decides them.
    auto setHeights = [&](float b, float c) {
        materialLineGoalB = b;
        materialLineGoalC = c;
        material.SetFloat("_HeightB", b);
        material.SetFloat("_HeightC", c);
    };
    // Fits fewer colours into four slots. With three, both lines meet at 0.5 and the second colour
    // fills B and C; with two, both lines sit at 0 and the second colour fills B, C and D. Other
    // counts leave the lines and goals as they were.
    switch (g.count) {
        case 4: setHeights(0.667f, 0.333f); break;
        case 3:
            setHeights(0.5f, 0.5f);
            material.SetColor("_ColorC", g.B);
            material.SetColor("_ColorD", g.C);
            break;
        case 2:
            setHeights(0, 0);
            material.SetColor("_ColorC", g.B);
            material.SetColor("_ColorD", g.B);
            break;
        default: break;
    }
}

void MassagerGame::MoveGradientLines() {
    // The gap is kept while the lines move: four colours give 0.333 - 0.667 = -0.334, so line C
    // stays that far below line B.
    const float d = materialLineGoalC - materialLineGoalB;
    // An exact comparison works because the goal is assigned as a plain 0 for two colours; such
    // lines do not move.
    if (materialLineGoalB == 0) {
        for (engine::Material* m : {&receiverMaterial, &blockerMaterial}) {
            m->SetFloat("_HeightB", 0);
            m->SetFloat("_HeightC", d);
        }
        return;
    }
    const float r = materialMovementRate;
    const float hB = receiverMaterial.GetFloat("_HeightB", 0.5f);
    const float hB2 = blockerMaterial.GetFloat("_HeightB", 0.5f);
    // With a goal of 0.667 the turning point is 0.717. At a rate of 0.01, a receiver line starting
    // at 0.5 climbs to 0.71, then swings between 0.70 and 0.71, while the blocker's goes the other
    // way at half the pace.
    materialLineMovingDown = hB + r > materialLineGoalB + LINE_HOVER;
    const float receiverStep = materialLineMovingDown ? -r : r;
    const float blockerStep = materialLineMovingDown ? r / 2 : -r / 2;
    receiverMaterial.SetFloat("_HeightB", hB + receiverStep);
    receiverMaterial.SetFloat("_HeightC", d + hB + receiverStep);
    blockerMaterial.SetFloat("_HeightB", hB2 + blockerStep);
    blockerMaterial.SetFloat("_HeightC", d + hB2 + blockerStep);
}

void MassagerGame::UpdateActive(float dt) {
    activeAudioTimer -= dt;
    AudioManager* audio = AudioManager::Instance();
    const bool touching = WenloUtil::IsTouching(false);
    int cleared = 0;
    engine::Vec2 p;
    if (touching && (!host || !host->_pauseMiniGame)) {
        // The boost grows with the share wiped before this frame: half the shape gone adds half of
        // FEEDBACK_BOOST. The lower bound of 1 avoids dividing by 0.
        currentMoodFeedback =
            HandsOnCare::Mood() + static_cast<float>(clearPixels) * FEEDBACK_BOOST / std::max(pixelsInTexture, 1.0f);
        // Receiver pixels from its centre: the layer is sized to its stencil, a pixel a unit.
        const engine::Vec2 local = touchReceiver->Transform().WorldToLocal().Apply(WenloUtil::GetTouchInfo().pos);
        const engine::Vec2 size = touchReceiver->Transform().Size();
        p = {local.x * static_cast<float>(receiverTexture.Width()) / std::max(size.x, 1.0f),
             local.y * static_cast<float>(receiverTexture.Height()) / std::max(size.y, 1.0f)};
        engine::PixelRect changed;
        cleared = brush_.Wipe(receiverTexture, p, changed);
        receiverTexture.Apply(changed);
        clearPixels += cleared;
        if (cleared > 0) {
            if (touchParticles && particleRate > 0) {
                engine::ParticleSystem::EmitParams params;
                params.position = engine::Vec3{local.x, local.y, 0};
                params.startSize = particleSize;
                const float height = static_cast<float>(std::max(receiverTexture.Height(), 1));
                // `p.y` counts from the centre, so half is added to get a height from 0 to 1: 50
                // in a 200 high layer gives 0.75. The particles thus take the colour under the
                // finger.
                params.startColor = CalculatePixelColor(p.y / height + 0.5f, receiverMaterial).ToColor();
                touchParticles->Emit(params, particleRate);
            }
            feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
            // The timer holds the clip's length, so steady wiping starts the clip again only when
            // it has run out.
            if (activeAudioTimer <= 0 && audio && activeClip) {
                audio->PlayInteractionSoundsA(activeClip, activeVolume, 1);
                activeAudioTimer = activeClip->Length();
            }
            justCleared = true;
        }
    }
    // A lifted finger counts as a frame without clearing, so the hum fades with it.
    if (cleared == 0) {
        // Only the first frame without clearing starts the fade. The timer then holds the sound
        // back until the fade is over, even if wiping goes on at once.
        if (justCleared) {
            if (audio) audio->FadeInteractionSoundsA(SOUND_FADE_TIME);
            activeAudioTimer = SOUND_FADE_TIME;
        }
        justCleared = false;
    }
    // The share must be above the limit, not equal to it. It is tested without a touch as well,
    // and a shape with no pixels never finishes this way.
    if (pixelsInTexture > 0 && static_cast<float>(clearPixels) / pixelsInTexture > requiredToFinish) {
        // If nothing was cleared this frame, the block above has already dealt with the fade.
        if (cleared > 0) {
            if (audio) audio->FadeInteractionSoundsA(SOUND_FADE_TIME);
            activeAudioTimer = SOUND_FADE_TIME;
        }
        justCleared = false;
        if (overlayEffects) overlayEffects->PlayMassagerCompletionEffect();
        StartActiveWait();
    }
}

void MassagerGame::StartActiveWait() {
    if (AudioManager* audio = AudioManager::Instance(); audio && successClip)
        audio->PlayInteractionSoundsB(successClip, successVolume, 1);
    state = State::ActiveWait;
    activeWaitTimer = ACTIVE_WAIT_TIME;
    // Reset before the call below, which clears the first strip in this same frame.
    clearedRows_ = 0;
    ClearRestOfShape();
}

void MassagerGame::ClearRestOfShape() {
    // The rest of the shape goes under the flash a few rows a frame, so the biggest shape never
    // costs one frame the whole picture.
    const int height = receiverTexture.Height();
    if (clearedRows_ >= height) return;
    // Rounded up so the rows are done within CLEAR_REST_FRAMES calls. If that were 10, a height of
    // 256 would give 26 rows a call and 22 in the last.
    const int rows = std::max(1, (height + CLEAR_REST_FRAMES - 1) / CLEAR_REST_FRAMES);
    const int end = std::min(height, clearedRows_ + rows);
    MassagerBrush::ClearRest(receiverTexture, clearedRows_, end);
    receiverTexture.Apply({0, clearedRows_, receiverTexture.Width(), end - clearedRows_});
    clearedRows_ = end;
}

void MassagerGame::UpdateActiveWait(float dt) {
    if (host && host->_pauseMiniGame) return;
    ClearRestOfShape();
    activeWaitTimer -= dt;
    if (activeWaitTimer < 0) StartSuccess();
}

void MassagerGame::LoadAndCountShapes() {
    // The loader runs only when neither shapes nor a brush were set, so pictures already given are
    // kept.
    if (receiverShapes.empty() && !brushTexture && loadPictures) loadPictures();
    for (const engine::Texture2D* shape : receiverShapes) WipeablePixels(shape);
}

void MassagerGame::StartSuccess() {
    if (AudioManager* audio = AudioManager::Instance()) audio->FadeInteractionSoundsA(SOUND_FADE_TIME);
    // Set before the host is told, so a close button pressed during that call finds the round
    // over.
    state = State::Success;
    if (host) host->FinishMiniGame(true, host->_firstRound, 1);
}

}  // namespace wenlo
