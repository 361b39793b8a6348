#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/pose.h"

namespace eng {

enum class ParamType : std::uint8_t { Bool, Int, Float, Trigger };
const char* toString(ParamType t);

// How a condition compares its parameter: If / IfNot for bools and triggers; Greater, Less, Equals and
// NotEqual for integers; Greater and Less for floats.
enum class Cond : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  ParamType type = ParamType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct Condition {
  int parameter = -1;
  Cond mode = Cond::If;
  float threshold = 0.0f;
};

inline constexpr int kAnyState = -1;

// From a state (or from any state) to another. It fires when every condition holds and, with an exit time,
// when the source's normalized time reaches exitTime: for an exit time below 1 once in every pass of the
// clip (at 0.8 of each loop), for 1 or more at any frame from then on. Without an exit time it fires as
// soon as its conditions hold. A duration above 0 cross-fades over that many seconds.
struct AnimatorTransition {
  int from = kAnyState;
  int to = 0;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // seconds
  float offset = 0.0f;    // normalized time at which the destination starts
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  ClipPtr clip;  // may be empty: the state holds the rest pose
  float speed = 1.0f;
  std::vector<int> channels;  // channel of each of the clip's curves
  std::vector<int> transitions;  // indices into the controller's transitions, in priority order
};

class AnimatorController;

// Returned by addTransition: sets up the transition it names, in a chain.
class TransitionBuilder {
 public:
  TransitionBuilder(AnimatorController& c, int index) : c_(&c), index_(index) {}
  TransitionBuilder& when(std::string_view parameter, Cond mode, float threshold = 0.0f);
  TransitionBuilder& ifTrue(std::string_view boolOrTrigger) { return when(boolOrTrigger, Cond::If); }
  TransitionBuilder& ifFalse(std::string_view boolParameter) { return when(boolParameter, Cond::IfNot); }
  TransitionBuilder& trigger(std::string_view triggerParameter) { return when(triggerParameter, Cond::If); }
  TransitionBuilder& equals(std::string_view intParameter, int value) {
    return when(intParameter, Cond::Equals, static_cast<float>(value));
  }
  TransitionBuilder& exitTime(float normalized);
  TransitionBuilder& duration(float seconds);
  TransitionBuilder& offset(float normalized);
  TransitionBuilder& toSelf(bool allowed = true);

 private:
  AnimatorTransition* get();
  AnimatorController* c_;
  int index_;  // -1 when the transition could not be made
};

// A state machine's data: parameters with their defaults, states each playing a clip, and transitions.
// Built once by content code, then shared, unchanged, by every Animator that uses it (hold it as
// ControllerPtr); each Animator keeps its own parameter values, state and time.
//
//   auto c = std::make_shared<eng::AnimatorController>();
//   c->addBool("idle", true);
//   c->addState("idle", idleClip);
//   c->addState("run", runClip);
//   c->addTransition("idle", "run").ifFalse("idle");
//   c->addTransition("run", "idle").ifTrue("idle").duration(0.1f);
//   animator.controller = c;
//
// Mistakes (an unknown name, a condition that does not fit its parameter) are kept in errors(); the
// Animator logs them once. The first state added is the default state.
class AnimatorController {
 public:
  // --- building
  int addBool(std::string name, bool defaultValue = false);
  int addInteger(std::string name, int defaultValue = 0);
  int addFloat(std::string name, float defaultValue = 0.0f);
  int addTrigger(std::string name);
  int addState(std::string name, ClipPtr clip, float speed = 1.0f);
  void setDefaultState(std::string_view name);
  TransitionBuilder addTransition(std::string_view from, std::string_view to);
  TransitionBuilder addAnyStateTransition(std::string_view to);
  // Cross-fades blend from each state's pose; with writeDefaults every property some state animates is
  // held at its rest value by the states that do not animate it. Without, those states leave it alone.
  bool writeDefaults = true;

  // --- reading
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::vector<int>& anyStateTransitions() const { return anyState_; }
  int defaultState() const { return defaultState_; }
  const ChannelTable& channels() const { return channels_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  friend class TransitionBuilder;
  int addParameter(AnimatorParameter p);
  TransitionBuilder addTransitionFrom(int from, std::string_view to, std::string_view fromName);

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<int> anyState_;
  int defaultState_ = 0;
  ChannelTable channels_;
  std::vector<std::string> errors_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace eng
