/*
 * Plays arrow and select keys as a finger, by queuing touches on the scene's Input. Enabled
 * pointers register in a shared list, from which Available picks one. Once Engage has cleared
 * leftover key state, each ReadKeys call works out the frame's step, held arrows and select for
 * the game to read. The game answers with Press, JumpTo, GlideTo and Lift, which share the
 * position and the down flag, while LateUpdate advances a glide. Disengage cancels a press still
 * down and hides the hint.
 */
#include "platform/ui/KeyboardPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo::engine {

namespace {

// Over the games, under the focus ring.
constexpr int HINT_SORTING_ORDER = 29000;
constexpr float HINT_FONT_SIZE = 26;
constexpr Vec2 HINT_PADDING{22, 10};
constexpr float HINT_MAX_WIDTH = 700;
constexpr Color HINT_PLATE{0.27f, 0.15f, 0.26f, 0.9f};
constexpr Color HINT_INK{1, 1, 1, 1};

// Kept in the order of enabling, which Available relies on. The entries are not owned.
std::vector<KeyboardPointer*>& Pointers() {
    static std::vector<KeyboardPointer*> pointers;
    return pointers;
}

// Opposite keys together give 0. The member pointer chooses between keys held and keys that went
// down in this frame.
float AxisOf(const Input& input, Key negative, Key positive, bool (Input::*read)(Key) const) {
    return ((input.*read)(positive) ? 1.0f : 0.0f) - ((input.*read)(negative) ? 1.0f : 0.0f);
}

}  // namespace

void KeyboardPointer::OnEnable() { Pointers().push_back(this); }

// Leaves the list first, so neither Available nor IsListed finds this pointer while it lets go.
void KeyboardPointer::OnDisable() {
    std::erase(Pointers(), this);
    Disengage();
}

// Walks the list backwards, so the pointer enabled last wins when several take keys.
KeyboardPointer* KeyboardPointer::Available(const Scene& scene) {
    const auto& all = Pointers();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        KeyboardPointer* p = *it;
        if (p->acceptsKeys && p->Owner()->GetScene() == &scene && p->IsActiveAndEnabled()) return p;
    }
    return nullptr;
}

// Compares addresses only and never dereferences the argument.
bool KeyboardPointer::IsListed(const KeyboardPointer* pointer) {
    const auto& all = Pointers();
    return std::find(all.begin(), all.end(), pointer) != all.end();
}

Input* KeyboardPointer::SceneInput() const {
    Scene* scene = Owner() ? Owner()->GetScene() : nullptr;
    return scene ? &scene->Input() : nullptr;
}

// The down flag pairs each queued down with one up or cancel: a second Press does nothing. Without
// a scene nothing is queued and the flag stays as it was.
void KeyboardPointer::Press() {
    Input* input = SceneInput();
    if (down_ || !input) return;
    input->QueueTouchDown(FINGER, position_);
    down_ = true;
}

void KeyboardPointer::Lift() {
    Input* input = SceneInput();
    if (!down_ || !input) return;
    input->QueueTouchUp(FINGER, position_);
    down_ = false;
}

void KeyboardPointer::CancelPress() {
    Input* input = SceneInput();
    if (!down_ || !input) return;
    input->QueueTouchCancel(FINGER);
    down_ = false;
}

// Ends a running glide first, or the next LateUpdate would pull the finger back towards the old
// target.
void KeyboardPointer::JumpTo(Vec2 point) {
    gliding_ = false;
    position_ = point;
    if (Input* input = SceneInput(); input && down_) input->QueueTouchMove(FINGER, position_);
}

void KeyboardPointer::GlideTo(Vec2 point, float speed) {
    glideTarget_ = point;
    // At least 1 unit per second, since a glide at zero speed would never arrive and Gliding()
    // would stay true.
    glideSpeed_ = std::max(speed, 1.0f);
    gliding_ = true;
}

Rect KeyboardPointer::Cursor() const {
    if (cursor_.width > 0 && cursor_.height > 0) return cursor_;
    return {position_.x - FINGER_CURSOR / 2, position_.y - FINGER_CURSOR / 2, FINGER_CURSOR, FINGER_CURSOR};
}

// The score is the distance ahead plus twice the distance aside, and the lowest wins. Going right
// from (0, 0), (40, 0) scores 40 and beats (30, 10), which scores 50. (10, 20) lies more aside
// than ahead, so it counts only as the fallback. On a tie the earlier index stays.
int KeyboardPointer::Nearest(Vec2 from, Vec2 direction, const std::vector<Vec2>& points) {
    const float length = direction.Length();
    if (length <= 0) return -1;
    const Vec2 along = direction / length;
    // Within 45 degrees of the arrow first; anything ahead only when nothing lies there.
    int best = -1, bestAhead = -1;
    float bestScore = 0, bestAheadScore = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 d = points[i] - from;
        const float ahead = d.x * along.x + d.y * along.y;
        // Skips the starting point itself, points behind it and those less than about a unit
        // ahead.
        if (ahead <= 1) continue;
        const float aside = std::fabs(d.x * along.y - d.y * along.x);
        const float score = ahead + 2 * aside;
        if (aside <= ahead && (best < 0 || score < bestScore)) {
            best = static_cast<int>(i);
            bestScore = score;
        }
        if (bestAhead < 0 || score < bestAheadScore) {
            bestAhead = static_cast<int>(i);
            bestAheadScore = score;
        }
    }
    return best >= 0 ? best : bestAhead;
}

Vec2 KeyboardPointer::Steer(Vec2 from, Vec2 held, float speed, float dt, Rect area) {
    // Normalizing keeps the diagonal at the same speed: at 100 units per second for 0.5 seconds,
    // (1, 1) moves about 35 on each axis, 50 in all. A negative dt counts as zero.
    const Vec2 p = from + held.Normalized() * (speed * std::max(dt, 0.0f));
    return {std::clamp(p.x, area.x, area.x + area.width), std::clamp(p.y, area.y, area.y + area.height)};
}

void KeyboardPointer::Engage() {
    engaged_ = true;
    // -1 means that no arrow is waiting. Clearing this and the waiting select keeps keys from
    // before the engagement out of play.
    pendingFrames_ = -1;
    selectWaits_ = false;
    step_ = held_ = {};
    ShowHint(true);
}

void KeyboardPointer::Disengage() {
    if (!engaged_) return;
    // Must come while the finger may still be down: the game then gets a cancel instead of a touch
    // that never ends.
    CancelPress();
    engaged_ = false;
    gliding_ = false;
    step_ = held_ = {};
    select_ = holdsSelect_ = selectWaits_ = back_ = false;
    ShowHint(false);
}

void KeyboardPointer::ReadKeys(const Input& input) {
    ReadArrows(input);
    back_ = takesBackKey && input.BackKeyPressed();
    // Return or Space right after an arrow comes after the arrow's step, as it was pressed.
    if (selectWaits_ && pendingFrames_ < 0 && step_ == Vec2{}) {
        select_ = true;
        selectWaits_ = false;
    }
}

void KeyboardPointer::ReadArrows(const Input& input) {
    step_ = {};
    stepRepeats_ = false;
    // Saved before held_ is overwritten, because a repeat shows only against the arrows of the
    // previous frame.
    const Vec2 heldBefore = held_;
    held_ = {AxisOf(input, Key::Left, Key::Right, &Input::GetKey), AxisOf(input, Key::Down, Key::Up, &Input::GetKey)};
    // Latched until ReadKeys can deliver it, which may be several frames later when an arrow is
    // still waiting.
    selectWaits_ = selectWaits_ || input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space);
    select_ = false;
    holdsSelect_ = input.GetKey(Key::Return) || input.GetKey(Key::Space);
    const Vec2 pressed{AxisOf(input, Key::Left, Key::Right, &Input::GetKeyDown),
                       AxisOf(input, Key::Down, Key::Up, &Input::GetKeyDown)};
    if (pressed.x != 0 || pressed.y != 0) {
        // Down again with no release between: the key repeats by itself.
        const bool repeat =
            (pressed.x != 0 && heldBefore.x == pressed.x) || (pressed.y != 0 && heldBefore.y == pressed.y);
        // The same arrow again (twice quickly, or the key repeating) is a second step, not a chord.
        if (pendingFrames_ >= 0 &&
            ((pressed.x != 0 && pendingPressed_.x != 0) || (pressed.y != 0 && pendingPressed_.y != 0))) {
            // Releases the waiting step now and lets the new press start its own wait, so two
            // quick taps give two steps.
            step_ = pendingStep_;
            stepRepeats_ = pendingRepeats_;
            pendingFrames_ = -1;
        }
        if (pendingFrames_ < 0) {
            pendingStep_ = pendingPressed_ = {};
            pendingFrames_ = CHORD_FRAMES;
            pendingRepeats_ = repeat;
        } else {
            // A diagonal counts as repeating only if both of its presses do.
            pendingRepeats_ = pendingRepeats_ && repeat;
        }
        if (pressed.x != 0) pendingStep_.x = pendingPressed_.x = pressed.x;
        if (pressed.y != 0) pendingStep_.y = pendingPressed_.y = pressed.y;
        // The released step goes out alone. Going on could complete the new press with a held
        // cross arrow and overwrite it.
        if (step_ != Vec2{}) return;
    }
    if (pendingFrames_ < 0) return;
    // An arrow already held across the other axis makes the diagonal at once.
    if (pendingStep_.x == 0) pendingStep_.x = held_.x;
    if (pendingStep_.y == 0) pendingStep_.y = held_.y;
    // An arrow pressed in frame 0 sets the count to 4, which drops to 0 by the end of frame 3, so
    // a lone step goes out in frame 4. A second arrow on the other axis in frame 4 still makes a
    // diagonal.
    if ((pendingStep_.x != 0 && pendingStep_.y != 0) || pendingFrames_-- == 0) {
        step_ = pendingStep_;
        stepRepeats_ = pendingRepeats_;
        pendingFrames_ = -1;
    }
}

void KeyboardPointer::LateUpdate(float dt) {
    if (!gliding_) return;
    const Vec2 d = glideTarget_ - position_;
    const float distance = d.Length();
    const float stepLength = glideSpeed_ * std::max(dt, 0.0f);
    // Landing exactly on the target avoids overshoot, and also catches a distance of zero before
    // the division below.
    if (distance <= stepLength) {
        position_ = glideTarget_;
        gliding_ = false;
    } else {
        position_ = position_ + d * (stepLength / distance);
    }
    if (Input* input = SceneInput(); input && down_) input->QueueTouchMove(FINGER, position_);
}

// The objects are built on first use, then hidden and reused. The hint's text and position are
// read only here, so a change made while engaged shows at the next Engage.
void KeyboardPointer::ShowHint(bool show) {
    if (!show || hint.empty()) {
        if (hintObject_) hintObject_->SetActive(false);
        return;
    }
    if (!hintObject_) {
        hintObject_ = Owner()->CreateChild("KeyboardHint");
        auto* canvas = hintObject_->AddComponent<Canvas>();
        canvas->sortingOrder = HINT_SORTING_ORDER;
        canvas->overrideSorting = true;
        hintPlate_ = hintObject_->AddComponent<Image>();
        hintPlate_->raycastTarget = false;
        hintPlate_->color = HINT_PLATE;
        hintText_ = hintObject_->CreateChild("KeyboardHintText")->AddComponent<Text>();
        hintText_->alignment = TextAnchor::MiddleCenter;
        hintText_->wrap = false;
        hintText_->color = HINT_INK;
        RectTransform& t = hintText_->Transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        // Takes back the padding added to the plate below: text of 200 by 30 gets a plate of 244
        // by 50.
        t.sizeDelta = HINT_PADDING * -2;
    }
    hintText_->text = hint;
    hintText_->fontSize = HINT_FONT_SIZE;
    RectTransform& t = hintObject_->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0};
    // Measured within the screen's width, so a larger text size still fits on it.
    t.sizeDelta = {HINT_MAX_WIDTH, 0};
    t.sizeDelta = hintText_->PreferredSize() + HINT_PADDING * 2;
    const Vec2 origin = Owner()->Transform().WorldBounds().Min();
    // The hint is a child of the owner, so its canvas position is made relative to the owner's
    // lower-left corner: (375, 8) with a corner at (100, 200) becomes (275, -192).
    t.anchoredPosition = hintPosition - origin;
    hintObject_->SetActive(true);
}

}  // namespace wenlo::engine
