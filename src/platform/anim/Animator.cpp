/*
 * Runs a state machine whose states play clips onto scene objects. Setup calls fill the states,
 * transitions and parameters; each LateUpdate then goes through Advance, which moves stateTime_,
 * lets TryTransition test the transitions and perhaps Enter another state, and has Evaluate write
 * the resulting state's tracks through Apply. Both current_ and default_ point into states_.
 * stateTime_ holds unwrapped seconds, so loops are folded only when a clip is sampled. Parameters
 * of every type are stored as one float, which is what the conditions compare.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace wenlo::engine {

namespace {
// A clip without length still has a first frame and an end.
constexpr float MIN_LENGTH = 1e-3f;

std::string OwnerName(const Component& c) { return c.Owner() ? c.Owner()->Name() : std::string(); }
}  // namespace

const char* ToString(Animator::ParameterType type) {
    switch (type) {
        case Animator::ParameterType::Float: return "Float";
        case Animator::ParameterType::Int: return "Int";
        case Animator::ParameterType::Bool: return "Bool";
        case Animator::ParameterType::Trigger: return "Trigger";
    }
    return "Float";
}

// Like the other condition builders, adds one more requirement and returns the same transition for
// chaining; all of them must hold together.
Animator::Transition& Animator::Transition::If(std::string parameter) {
    conditions.push_back({ConditionMode::If, std::move(parameter), 0});
    return *this;
}
Animator::Transition& Animator::Transition::IfNot(std::string parameter) {
    conditions.push_back({ConditionMode::IfNot, std::move(parameter), 0});
    return *this;
}
Animator::Transition& Animator::Transition::Greater(std::string parameter, float value) {
    conditions.push_back({ConditionMode::Greater, std::move(parameter), value});
    return *this;
}
Animator::Transition& Animator::Transition::Less(std::string parameter, float value) {
    conditions.push_back({ConditionMode::Less, std::move(parameter), value});
    return *this;
}
Animator::Transition& Animator::Transition::Equals(std::string parameter, int value) {
    conditions.push_back({ConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
    return *this;
}
Animator::Transition& Animator::Transition::NotEqual(std::string parameter, int value) {
    conditions.push_back({ConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
    return *this;
}
// Also raises the flag: without it exitTime is ignored, and the transition may fire as soon as its
// conditions hold.
Animator::Transition& Animator::Transition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
Animator::Transition& Animator::Transition::Offset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}

Animator::State& Animator::AddState(std::string name, AnimationClip clip, float stateSpeed) {
    states_.push_back(State{std::move(name), std::move(clip), stateSpeed});
    if (!default_) default_ = &states_.front();
    return states_.back();
}

// Changes only where the next start begins; a state already playing carries on. An unknown name
// keeps the old default.
void Animator::SetDefaultState(std::string_view name) {
    if (const State* s = FindState(name))
        default_ = s;
    else
        LogWarning("Animator on \"" + OwnerName(*this) + "\" has no state \"" + std::string(name) + "\"");
}

// Names are not checked here, so a transition may be added before its states; TryTransition skips
// it while the target is unknown.
Animator::Transition& Animator::AddTransition(std::string from, std::string to) {
    transitions_.push_back(Transition{});
    Transition& t = transitions_.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

Animator::Transition& Animator::AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

// Among states sharing a name the first added is found, so the later ones cannot be reached by
// name.
const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// Declaring a name again replaces both its type and its current value.
void Animator::AddParameter(std::string name, ParameterType type, float defaultValue) {
    parameters_[std::move(name)] = Parameter{type, defaultValue};
}

bool Animator::HasParameter(std::string_view name) const { return FindParam(name) != nullptr; }

const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

// Finds the slot a setter writes to, declaring a missing name with value 0. Bool and Trigger stand
// in for each other, as both are read as zero or nonzero. Any other mismatch gives null, and the
// setter then leaves the value alone.
Animator::Parameter* Animator::Param(std::string_view name, ParameterType type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return &parameters_.emplace(std::string(name), Parameter{type, 0}).first->second;
    bool compatible = it->second.type == type ||
                      (it->second.type == ParameterType::Bool && type == ParameterType::Trigger) ||
                      (it->second.type == ParameterType::Trigger && type == ParameterType::Bool);
    if (!compatible) {
        LogWarning("Animator parameter \"" + std::string(name) + "\" on \"" + OwnerName(*this) + "\" is a " +
                   ToString(it->second.type) + ", not a " + ToString(type));
        return nullptr;
    }
    return &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Param(name, ParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->value != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Param(name, ParameterType::Int)) p->value = static_cast<float>(value);
}
// Getters do not check the type: a float parameter of 2.6 reads as 3 here, and an undeclared one
// as 0.
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    // A stored NaN would make Greater and Less both fail, so values that are not finite become 0.
    if (Parameter* p = Param(name, ParameterType::Float)) p->value = std::isfinite(value) ? value : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->value : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Param(name, ParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Param(name, ParameterType::Trigger)) p->value = 0;
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference outlives the call when no state is current.
    static const std::string none;
    return current_ ? current_->name : none;
}

// 0.45 s into a 0.3 s clip is 1.5. MIN_LENGTH replaces shorter lengths so that nothing divides by
// zero; with no state the seconds come back unchanged.
float Animator::Normalized(float seconds) const {
    float length = current_ ? std::max(current_->clip.Length(), MIN_LENGTH) : 1.0f;
    return seconds / length;
}

float Animator::NormalizedTime() const { return Normalized(stateTime_); }

// Turns the normalized start into seconds: 0.5 on a 0.3 s clip gives 0.15. Negative starts become
// 0 and a null state clears the current one. Scene objects change only at the next Evaluate.
void Animator::Enter(const State* state, float normalizedTime) {
    current_ = state;
    stateTime_ = state ? std::max(0.0f, normalizedTime) * std::max(state->clip.Length(), MIN_LENGTH) : 0;
    if (state && state->clip.Length() <= 0) stateTime_ = 0;
}

// Bypasses the transitions and leaves triggers pending; naming the current state restarts it.
void Animator::Play(std::string_view state, float normalizedTime) {
    const State* s = FindState(state);
    if (!s) {
        LogWarning("Animator on \"" + OwnerName(*this) + "\" has no state \"" + std::string(state) + "\"");
        return;
    }
    Enter(s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::OnEnable() { Enter(default_, 0); }

void Animator::LateUpdate(float dt) { Advance(dt); }

// Every condition must hold, so a transition without any passes at once. An undeclared parameter
// counts as 0, which satisfies IfNot.
bool Animator::ConditionsMet(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        const Parameter* p = FindParam(c.parameter);
        float v = p ? p->value : 0.0f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // Both sides are rounded, so a float parameter of 2.6 equals 3.
            case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// The two times are the normalized ones around this frame's step. On a loop with exit time 0.75,
// stepping from 1.7 to 1.8 takes floor(time - 0.75) from 0 to 1 and opens the exit; stepping from
// 1.8 to 1.9 does not. If the conditions fail at the crossing, the next chance is one repetition
// later. The before == 0 clause covers an exit time of 0, which the first step from 0 would not
// count as crossed.
bool Animator::ExitTimeReached(const Transition& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    // A looping state offers an exit time below 1 once in every repetition; otherwise the
    // exit stays open from the moment it is reached.
    if (current_ && current_->clip.Loop() && t.exitTime < 1)
        return std::floor(after - t.exitTime) > std::floor(before - t.exitTime) ||
               (before == 0 && after >= t.exitTime && t.exitTime <= 0);
    return after >= t.exitTime;
}

// The first transition that qualifies wins, in the order added, with those from any state ahead of
// the current state's own.
bool Animator::TryTransition(float before, float after) {
    auto consider = [&](const Transition& t) {
        const State* target = FindState(t.to);
        if (!target || !ConditionsMet(t)) return false;
        if (t.from.empty() && target == current_ && !t.canTransitionToSelf) return false;
        if (!ExitTimeReached(t, before, after)) return false;
        // Triggers are used up only after every check has passed, so one set early stays pending
        // until the exit time comes.
        for (const Condition& c : t.conditions)
            if (auto it = parameters_.find(c.parameter);
                it != parameters_.end() && it->second.type == ParameterType::Trigger)
                it->second.value = 0;
        Enter(target, t.offset);
        // The search must stop here: current_ has changed, while before and after still describe
        // the state just left.
        return true;
    };
    for (const Transition& t : transitions_)
        if (t.from.empty() && consider(t)) return true;
    if (!current_) return false;
    for (const Transition& t : transitions_)
        if (!t.from.empty() && t.from == current_->name && consider(t)) return true;
    return false;
}

// Sampling comes last, so a state entered in this call shows in the same frame, at its offset.
// Time left over from the old state is not carried into it.
void Animator::Advance(float dt) {
    // Covers an animator enabled before it had states; stateTime_ is still 0, as it does not move
    // without a current state.
    if (!current_) current_ = default_;
    if (!current_) return;
    float before = NormalizedTime();
    float step = dt * speed * current_->speed;
    // Time never runs backwards. With a speed of 0 it stands still, yet transitions are still
    // tested and the clip is still applied.
    if (std::isfinite(step) && step > 0) stateTime_ += step;
    TryTransition(before, NormalizedTime());
    Evaluate();
}

// At 0.7 s a 0.3 s clip is sampled at 0.1 when it loops and at 0.3 when it does not. Tracks apply
// in the order added, so the later of two on the same property wins.
void Animator::Evaluate() {
    if (!current_ || !Owner()) return;
    const AnimationClip& clip = current_->clip;
    float length = clip.Length();
    float time = stateTime_;
    if (length <= 0)
        time = 0;
    else if (clip.Loop())
        time = std::fmod(stateTime_, length);
    else
        time = std::min(stateTime_, length);
    for (const AnimationClip::Track& track : clip.Tracks()) Apply(track, time);
}

// The path is looked up on every call. A missing object is skipped, with one warning per path,
// since this runs each frame.
void Animator::Apply(const AnimationClip::Track& track, float time) {
    SceneObject* target = track.path.empty() ? Owner() : Owner()->Find(track.path);
    if (!target) {
        if (warnedPaths_.insert(track.path).second)
            LogWarning("Animator on \"" + OwnerName(*this) + "\" finds no object \"" + track.path + "\"");
        return;
    }
    RectTransform& rt = target->Transform();
    switch (track.property) {
        case AnimProperty::Position: {
            auto v = track.Evaluate(time);
            rt.anchoredPosition = {v[0], v[1]};
            break;
        }
        case AnimProperty::Scale: {
            auto v = track.Evaluate(time);
            rt.localScale = {v[0], v[1]};
            break;
        }
        case AnimProperty::Rotation: rt.rotation = track.Evaluate(time)[0]; break;
        case AnimProperty::Alpha: {
            float a = track.Evaluate(time)[0];
            if (auto* group = target->GetComponent<CanvasGroup>())
                group->alpha = a;
            else if (auto* g = target->GetComponent<Graphic>())
                g->color.a = a;
            break;
        }
        case AnimProperty::Color:
            if (auto* g = target->GetComponent<Graphic>()) {
                auto v = track.Evaluate(time);
                g->color = {v[0], v[1], v[2], v[3]};
            }
            break;
        case AnimProperty::SpriteFrame:
            if (auto* image = target->GetComponent<Image>()) {
                int frame = track.FrameAt(time);
                // The index comes from times and fits sprites because AnimationClip::Sprites adds
                // one entry to each per key.
                if (frame >= 0) image->sprite = track.sprites[frame];
            }
            break;
    }
}

}  // namespace wenlo::engine
