/*
 * Runs a round of tracing a plant: it decides whether to grow a new one or show a stored one,
 * follows the finger, opens the slots and stores the outcome. Update acts on `state`, which
 * UpdateInitialize leaves at DoReading or ShowReading. While tracing, the node pointer chases the
 * finger along the segment between the last stroked slot and the next; DoNextStroke tells which
 * slot it has reached, and StrokeUpTo opens that slot and moves the waiting window on. The top
 * slot leads to FinishReading, which stores the plant before the reading's text can be asked for.
 */
#include "readings/plantreading/PlantReadingGame.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "debug/UILineRenderer.h"
#include "flow/GameFlowManager.h"
#include "flow/MiniGameMenuSubscriptions.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "readings/plantreading/PlantReadingLeafController.h"
#include "readings/plantreading/PlantReadingNodeController.h"
#include "readings/plantreading/PlantReadingStateUtil.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// Null when there is no definition manager, so callers have to cope without texts.
const PlantReadingGameDefinition* PlantDefinition() {
    DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? &definitions->interactionDefinitions.plantReadingGameDefinition : nullptr;
}

// A leaf always says something: without texts for an answer it says the answer itself. An
// empty answer would turn the leaf into a bare stalk node when the plant is shown again.
std::string ChooseReading(const PlantReadingDefinition* answer, const char* fallback) {
    // A missing definition and an empty chosen text end the same way, in the fallback word.
    std::string text = answer ? WenloUtil::ChooseText(answer->readings) : std::string();
    if (!text.empty()) return text;
    // One flag serves both answers, so at most one warning is logged per process, for whichever
    // answer lacks its texts first.
    static bool logged = false;
    if (!logged)
        engine::LogWarning(std::string("The plant has no \"") + fallback + "\" texts; a leaf says \"" + fallback +
                           "\"");
    logged = true;
    return fallback;
}

}  // namespace

const char* PlantReadingGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::DoReading: return "DoReading";
        case State::ShowReading: return "ShowReading";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    // Reached for a value outside the enum, such as one cast from a stray integer.
    return "Wait";
}

// Each enabling decides afresh between the stored plant and a new one, so a plant left half traced
// does not carry on. "Chance" is the single label passed to the menu and therefore arrives as
// index 0 in OnCustomizationButton.
void PlantReadingGame::OnEnable() {
    menu_.Subscribe(
        host, [this] { OnCloseButton(); }, [this](int index) { OnCustomizationButton(index); }, {"Chance"});
    state = State::Initialize;
    UpdateInitialize();
}

void PlantReadingGame::Start() {
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
    // The starting side is tossed once per process; after that InitializeDoReading turns it for
    // each plant it grows. Without a random source the value 1 counts as left.
    if (!leftInit) {
        engine::Random* random = engine::Services::Current().random;
        left = (random ? random->Value() : 1.0f) > 0.5f;
        leftInit = true;
    }
    state = State::Initialize;
    UpdateInitialize();
}

// Pairs with the Subscribe in OnEnable, so a disabled plant does not answer the menu's buttons.
void PlantReadingGame::OnDisable() { menu_.Cancel(); }

void PlantReadingGame::Update(float dt) {
    // A pause also holds the glow's timer, since DoMoodFeedback comes after this check.
    // Initialization passes through it, so a plant is laid out even under a paused host.
    if (IsPaused() && state != State::Initialize) return;
    DoMoodFeedback(dt);
    if (state == State::Initialize)
        UpdateInitialize();
    else if (state == State::DoReading)
        UpdateDoReading(dt);
}

// Works on a copy of the stored reading, because InitializeShowReading may clear the stored list
// when the plant does not fit the scene's slots.
void PlantReadingGame::UpdateInitialize() {
    const PlantReadingState::PlantReading* stored = PlantReadingStateUtil::CheckCurrentReading();
    currentReading = stored ? std::optional(*stored) : std::nullopt;
    activeLeaf = nullptr;
    LayoutSlots();
    if (currentReading) {
        // OnCloseButton hands this factor to the host: 0.1 when a stored reading was found, 1 when
        // there was none.
        increaseMoodFactor = 0.1f;
        InitializeShowReading(*currentReading);
    } else {
        increaseMoodFactor = 1;
        InitializeDoReading();
    }
}

// Scales the leaf pictures evenly from the bottom slot to the top one and lifts each answer clear
// of its picture. With slots 110 high and scales from 1 to 0.33, the bottom text sits at 110 + 15
// = 125 and the top one at 36.3 + 25 = 61.3. A single slot takes t = 0, which avoids dividing by
// zero.
void PlantReadingGame::LayoutSlots() {
    const size_t n = nodes.size();
    if (n == 0) return;
    const float slotHeight = nodes[0]->Owner()->Transform().Size().y;
    for (size_t i = 0; i < n; ++i) {
        PlantReadingLeafController* leaf = nodes[i]->leaf;
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        const engine::Vec2 scale{engine::Lerp(firstLeafScale.x, lastLeafScale.x, t),
                                 engine::Lerp(firstLeafScale.y, lastLeafScale.y, t)};
        if (leaf && leaf->picture) leaf->picture->Owner()->Transform().localScale = scale;
        if (nodes[i]->text) {
            const float lift = i + 1 == n ? 25.0f : 15.0f;
            nodes[i]->text->Owner()->Transform().anchoredPosition.y = slotHeight * scale.y + lift;
        }
    }
}

void PlantReadingGame::UpdateDoReading(float dt) {
    const int n = static_cast<int>(nodes.size());
    // A scene whose slots could not hold a plant grew none; there is nothing to trace.
    if (n == 0 || nodeDefinitions.size() != nodes.size()) return;
    const WenloTouchInfo touch = WenloUtil::GetTouchInfo();
    // Slot and pointer positions are relative to the plant, so the touch has to be brought into
    // the same space before distances mean anything.
    const engine::Vec2 touchPos = ToLocal(touch.pos);
    // The finger's marker stays where the finger last was.
    if (touchPointer && touch.held) touchPointer->Transform().anchoredPosition = touchPos;

    // Before the first stroke the node pointer is set right on slot 0. DoNextStroke below then
    // finds it at distance 0, so the bottom slot is stroked without waiting for a touch.
    if (minWaitingNodeIndex == 0) {
        PlacePointers(SlotPosition(0));
    } else {
        if (!WenloUtil::IsTouching(false)) return;
        const engine::Vec2 a = SlotPosition(minWaitingNodeIndex - 1);
        const engine::Vec2 b = SlotPosition(minWaitingNodeIndex);
        const engine::Vec2 seg = b - a, rel = touchPos - a;
        const engine::Vec2 nodeAt = nodePointer ? nodePointer->Transform().anchoredPosition : a;
        // The finger must be ahead of the last stroked slot (a positive dot product) and close to
        // the node pointer. A touch further up the plant therefore cannot skip slots.
        if (engine::Vec2::Dot(seg, rel) <= 0 || engine::Vec2::Distance(touchPos, nodeAt) >= maxTouchDist) return;
        const float segLength = seg.Length();
        // The finger is projected onto the segment, or taken as `b` once it is further from `a`
        // than `b` is. With a = (0, 0), b = (0, 40) and the finger at (10, 20), the dot product
        // 800 over 1600 gives 0.5, so the point is (0, 20); a finger at (30, 35) is 46 away and
        // gives `b`.
        const engine::Vec2 line = rel.Length() <= segLength && segLength > 0
                                      ? a + seg * (engine::Vec2::Dot(rel, seg) / (segLength * segLength))
                                      : b;
        if (linePointer) linePointer->Transform().anchoredPosition = line;
        const engine::Vec2 d = line - nodeAt;
        const float distance = d.Length();
        // Both bounds guard the divisions below. Capping the speed at distance / dt and the step
        // at `distance` keeps the pointer from overshooting the projected point.
        if (distance > 0.001f && dt > 0) {
            pointerSpeed = std::min({pointerSpeed + maxAcceleration, distance / dt, maxSpeed * dt});
            if (nodePointer)
                nodePointer->Transform().anchoredPosition =
                    nodeAt + d * (std::min(pointerSpeed * dt, distance) / distance);
        }
    }
    const int e = DoNextStroke();
    if (e < 0) return;
    StrokeUpTo(e);
}

// Tests the node pointer, not the finger, against the waiting slots. It goes from the highest
// down, so the furthest slot in reach wins, and the pointers snap onto it to start the next
// segment exactly there. Without a node pointer nothing is ever stroked.
int PlantReadingGame::DoNextStroke() {
    if (!nodePointer) return -1;
    const engine::Vec2 at = nodePointer->Transform().anchoredPosition;
    for (int index = maxWaitingNodeIndex; index >= minWaitingNodeIndex; --index) {
        if (engine::Vec2::Distance(SlotPosition(index), at) < maxTouchDist) {
            PlacePointers(SlotPosition(index));
            return index;
        }
    }
    return -1;
}

// Strokes the waiting slots up to and including `e`, so a slot passed over within the window would
// still be opened. The stalk's points must already number as many as the slots, which
// InitializeDoReading sees to.
void PlantReadingGame::StrokeUpTo(int e) {
    const int n = static_cast<int>(nodes.size());
    bool leafOpened = false;
    for (int slot = minWaitingNodeIndex; slot <= e; ++slot) {
        nodes[slot]->StartStroked();
        if (stalk) stalk->points[slot] = SlotPosition(slot);
        leafOpened = leafOpened || (nodes[slot]->leaf && nodes[slot]->leaf->Enabled());
    }
    // Has to run before the window moves on: CalculateFeedbackBoost reads maxWaitingNodeIndex,
    // which here is still the slot just stroked.
    if (leafOpened) {
        feedbackTimer = WenloUtil::MOOD_FEEDBACK_TIME;
        currentMoodFeedback = GameState::Instance().state.GetMood() + CalculateFeedbackBoost();
    }
    // With 30 slots, stroking slot 4 makes slot 5 wait, and stroking slot 28 makes slot 29 wait.
    // Stroking slot 29 leaves the window alone, so the indices stay within `nodes`.
    if (e + 1 < n) {
        minWaitingNodeIndex = e + 1;
        maxWaitingNodeIndex = std::min(e + NUM_ACTIVE_NODES, n - 1);
        for (int slot = minWaitingNodeIndex; slot <= maxWaitingNodeIndex; ++slot) {
            nodes[slot]->StartWaitingForStroke();
            if (stalk) stalk->points[slot] = SlotPosition(slot);
        }
        // The drawn stalk always reaches the next waiting slot.
        if (stalk)
            for (int slot = maxWaitingNodeIndex; slot < n; ++slot)
                stalk->points[slot] = stalk->points[maxWaitingNodeIndex];
    }
    if (e + 1 >= n) FinishReading();
}

// SaveReading fills currentReading, which OnReading needs once the state is ShowReading.
void PlantReadingGame::FinishReading() {
    SaveReading();
    ShowPointers(false);
    if (readingButton) readingButton->SetActive(true);
    state = State::ShowReading;
}

// The glow's boost grows with height: slot 10 gives 15 and slot 20 gives 30. The cast keeps the
// fraction, so slot 5 gives 7.5 rather than 0.
float PlantReadingGame::CalculateFeedbackBoost() const {
    return FEEDBACK_BOOST * (static_cast<float>(maxWaitingNodeIndex) / 10);
}

void PlantReadingGame::SaveReading() {
    PlantReadingState::PlantReading reading;
    reading.timeUtc = WenloUtil::UtcTimeNow();
    reading.answerType = currentAnswer;
    reading.nodes.reserve(nodes.size());
    for (PlantReadingNodeController* slot : nodes) {
        PlantReadingState::PlantReading::Node& node = reading.nodes.emplace_back();
        const engine::Vec2 p = slot->Owner()->Transform().anchoredPosition;
        node.pos = {p.x, p.y, 0};
        // Stalk slots keep an empty answer, and InitializeShowReading tells them from leaves by
        // that alone.
        if (slot->leaf && slot->leaf->Enabled()) {
            node.rotation = slot->leaf->GetRotation();
            node.answer = slot->leaf->GetAnswer();
        }
    }
    currentReading =
        PlantReadingStateUtil::StoreReading(GameState::Instance().state.plantReadingState, std::move(reading));
}

// The closing sound belongs to the leaf of the last slot; other leaves, and null, just change the
// active leaf.
void PlantReadingGame::SetActiveLeaf(PlantReadingLeafController* leaf) {
    activeLeaf = leaf;
    if (!leaf || nodes.empty() || nodes.back()->leaf != leaf) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayInteractionSoundsB(finalSuccessClip, finalSuccessVolume, 1);
}

void PlantReadingGame::DoMoodFeedback(float dt) {
    feedbackTimer -= dt;
    const WenloState& wenlo = GameState::Instance().state;
    // For a while after a leaf opens, the glow shows the raised mood set in StrokeUpTo and then
    // falls back to the real one. The boost multiplier below follows the real mood throughout.
    const float mood = feedbackTimer > 0 ? currentMoodFeedback : wenlo.GetMood();
    float boost = 1;
    if (DefinitionManager* definitions = DefinitionManager::Instance())
        boost =
            definitions->moodDefinition.boostAlphaMultiplier.GetValue(WenloState::CalculateMoodLevel(wenlo.GetMood()));
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, mood, boost, WenloUtil::MOOD_PULSE_PER_SECOND,
                              WenloUtil::MOOD_FADE_PER_SECOND, false);
}

void PlantReadingGame::OnReading() {
    // The top leaf is the last stored node, so its answer is quoted first, as in "Hmmm... yes.";
    // the second line follows the stored answer type.
    if (state != State::ShowReading || !currentReading || currentReading->nodes.empty()) return;
    const PlantReadingGameDefinition* definition = PlantDefinition();
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!definition || !flow) return;
    const PlantReadingDefinition& answer = currentReading->answerType == PlantReadingAnswerType::No
                                               ? definition->noReadingDefinition
                                               : definition->yesReadingDefinition;
    Tutorial reading;
    reading.tutorialID = "PlantReading";
    reading.playAlways = true;
    reading.shareable = false;
    for (const std::string& text :
         {"Hmmm... " + currentReading->nodes.back().answer + ".", WenloUtil::ChooseText(answer.readingMoodText)}) {
        TutorialText& line = reading.tutorialTexts.emplace_back();
        line.tutorialText = text;
        line.showTopLevel = true;
        line.displayType = TextDisplayType::Fade;
    }
    flow->interactionTutorialQueue.push_back(std::move(reading));
}

// The state changes before the host is called, so a repeated close finds neither state and does
// nothing. Closing a half-traced plant cancels the game without storing anything.
void PlantReadingGame::OnCloseButton() {
    if (state == State::ShowReading) {
        state = State::Success;
        if (host) host->FinishMiniGame(false, false, increaseMoodFactor);
    } else if (state == State::DoReading) {
        state = State::Cancel;
        if (host) host->CancelMiniGame();
    }
}

void PlantReadingGame::OnCustomizationButton(int index) {
    if (index == 0) OnChanceOptions();
}

// A new choice shows on the next plant grown, because a plant's answers are drawn when its nodes
// are defined.
void PlantReadingGame::OnChanceOptions() {
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartToggleOptions(OptionsItemType::PlantReadingChance, "Chance",
                                 std::vector<std::string>(std::begin(CHANCE_OPTIONS), std::end(CHANCE_OPTIONS)),
                                 LookupChanceOption());
}

// Falls back to the default when the options hold no entry for the chance.
std::string PlantReadingGame::LookupChanceOption() {
    const OptionsItemState* entry = GameState::Instance().optionsState.Find(OptionsItemType::PlantReadingChance);
    return entry ? entry->option : std::string(DEFAULT_CHANCE);
}

WenloMiniGame::CustomizationSettings PlantReadingGame::GetCustomizationSettings() const {
    return {{"plantReadingChance", LookupChanceOption()}};
}

// The words must match CHANCE_OPTIONS exactly. An unknown one counts as 0.8, the same as the
// default "Likely Yes".
float PlantReadingGame::CalculateChance(const std::string& chance) {
    if (chance == "Always Yes") return 1;
    if (chance == "Likely Yes") return 0.8f;
    if (chance == "Who Knows?") return 0.5f;
    if (chance == "Likely No") return 0.2f;
    if (chance == "Always No") return 0;
    return 0.8f;
}

// At a chance of 0.8, a draw of 0.8 still says yes and 0.81 says no. Without a random source the
// draw is 0.5, so "Likely No" says no and "Who Knows?" says yes.
std::string PlantReadingGame::CalculateAnswer(float chance, bool storeAnswer) {
    engine::Random* random = engine::Services::Current().random;
    const float r = random ? random->Value() : 0.5f;
    return r <= chance ? ChooseYes(storeAnswer) : ChooseNo(storeAnswer);
}

std::string PlantReadingGame::ChooseYes(bool storeAnswer) {
    // currentAnswer is what SaveReading stores, so lower leaves pass false here and leave the top
    // leaf's answer alone.
    if (storeAnswer) currentAnswer = PlantReadingAnswerType::Yes;
    const PlantReadingGameDefinition* definition = PlantDefinition();
    return ChooseReading(definition ? &definition->yesReadingDefinition : nullptr, "yes");
}

std::string PlantReadingGame::ChooseNo(bool storeAnswer) {
    if (storeAnswer) currentAnswer = PlantReadingAnswerType::No;
    const PlantReadingGameDefinition* definition = PlantDefinition();
    return ChooseReading(definition ? &definition->noReadingDefinition : nullptr, "no");
}

void PlantReadingGame::ShowPointers(bool show) {
    for (engine::SceneObject* pointer : {nodePointer, linePointer, touchPointer})
        if (pointer) pointer->SetActive(show);
}

void PlantReadingGame::PlacePointers(engine::Vec2 at) {
    // The touch marker is placed only until the first stroke is done; from then on it follows the
    // finger.
    if (touchPointer && minWaitingNodeIndex == 0) touchPointer->Transform().anchoredPosition = at;
    if (nodePointer) nodePointer->Transform().anchoredPosition = at;
    if (linePointer) linePointer->Transform().anchoredPosition = at;
}

// The index is not checked: callers keep it between 0 and the last slot.
engine::Vec2 PlantReadingGame::SlotPosition(int index) const {
    return nodes[static_cast<size_t>(index)]->Owner()->Transform().anchoredPosition;
}

void PlantReadingGame::SetSlotPosition(int index, engine::Vec3 pos) {
    nodes[static_cast<size_t>(index)]->Owner()->Transform().anchoredPosition = {pos.x, pos.y};
}

// Converts into the space of the slots' parent, where their anchored positions live. With no slots
// or no parent the point comes back unchanged.
engine::Vec2 PlantReadingGame::ToLocal(engine::Vec2 canvasPoint) const {
    if (nodes.empty() || !nodes[0]->Owner()->Parent()) return canvasPoint;
    return nodes[0]->Owner()->Parent()->Transform().WorldToLocal().Apply(canvasPoint);
}

}  // namespace wenlo
