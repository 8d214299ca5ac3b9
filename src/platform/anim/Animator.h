#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

namespace wenlo::engine {

// An animation state machine. States play clips; transitions move between them when their
// conditions on the parameters hold (and, if they have one, once the exit time is reached).
// It is evaluated once per frame after Update (in LateUpdate), so parameters set in Update take
// effect in the same frame. At most one transition is taken per frame; transitions switch at
// once, without cross-fading. Enabling the animator starts its default state; parameters keep
// their values.
//
//   auto* a = obj->AddComponent<Animator>();
//   a->AddState("Idle", idleClip);
//   a->AddState("Blink", blinkClip);
//   a->AddTransition("Idle", "Blink").If("doBlink");
//   a->AddTransition("Blink", "Idle").ExitTime(1);
class Animator : public Component {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Condition {
        ConditionMode mode = ConditionMode::If;
        std::string parameter;
        float threshold = 0;
    };

    struct Transition {
        // Empty for a transition from any state; those are checked first.
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        // Normalized time of the source state: 1 is the end of its clip's first play.
        float exitTime = 1;
        // Normalized time at which the target state starts.
        float offset = 0;
        // Whether an any-state transition may restart the state it leads to.
        bool canTransitionToSelf = false;

        // A bool is set or a trigger is pending.
        Transition& If(std::string parameter);
        Transition& IfNot(std::string parameter);
        Transition& Greater(std::string parameter, float value);
        Transition& Less(std::string parameter, float value);
        Transition& Equals(std::string parameter, int value);
        Transition& NotEqual(std::string parameter, int value);
        Transition& ExitTime(float normalizedTime);
        Transition& Offset(float normalizedTime);
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };

    // Multiplies the speed of every state (the heartbeat sets it).
    float speed = 1;

    // The first state added is the default one.
    State& AddState(std::string name, AnimationClip clip, float stateSpeed = 1);
    void SetDefaultState(std::string_view name);
    Transition& AddTransition(std::string from, std::string to);
    Transition& AddAnyStateTransition(std::string to);
    bool HasState(std::string_view name) const { return FindState(name) != nullptr; }

    // Declares parameters; a setter also declares a missing one, with the setter's type.
    void AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Switches to the state at once, at the normalized time given (0 is the beginning).
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return current_ && current_->name == name; }
    // Seconds into the current state, and the same divided by its clip's length (grows past 1
    // as a looping clip repeats).
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;

    // Applies the current state's clip at its current time; LateUpdate calls it each frame.
    void Evaluate();
    // Moves time on by dt (times the speeds), takes a transition if one is due, and evaluates.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    struct Parameter {
        ParameterType type;
        float value = 0;
    };

    const State* FindState(std::string_view name) const;
    Parameter* Param(std::string_view name, ParameterType type);
    const Parameter* FindParam(std::string_view name) const;
    bool ConditionsMet(const Transition& t) const;
    bool ExitTimeReached(const Transition& t, float before, float after) const;
    bool TryTransition(float before, float after);
    void Enter(const State* state, float normalizedTime);
    float Normalized(float seconds) const;
    void Apply(const AnimationClip::Track& track, float time);

    // Deques keep references handed out by AddState and AddTransition valid.
    std::deque<State> states_;
    std::deque<Transition> transitions_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    const State* default_ = nullptr;
    const State* current_ = nullptr;
    float stateTime_ = 0;
    std::set<std::string, std::less<>> warnedPaths_;
};

const char* ToString(Animator::ParameterType type);

}  // namespace wenlo::engine
