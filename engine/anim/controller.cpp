/*
 * Assembles a state machine's parameters, states and transitions, linking them by index instead of
 * by name. Names are resolved when a call is made, so states must exist before transitions between
 * them, and parameters before conditions on them. A failed lookup adds a message to errors_ and
 * building goes on. Transitions sit in one shared list, and each source state, or the any-state
 * list, holds indices into it. TransitionBuilder then edits an entry of that list through its own
 * index.
 */
#include "engine/anim/controller.h"

#include <algorithm>

namespace eng {

const char* toString(ParamType t) {
  switch (t) {
    case ParamType::Bool: return "bool";
    case ParamType::Int: return "integer";
    case ParamType::Float: return "float";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

namespace {
// Called by when() before a condition is stored, so a stored condition's mode suits its
// parameter's type. Floats take no equality test.
bool fits(ParamType t, Cond m) {
  switch (t) {
    case ParamType::Bool:
    case ParamType::Trigger: return m == Cond::If || m == Cond::IfNot;
    case ParamType::Int: return m != Cond::If && m != Cond::IfNot;
    case ParamType::Float: return m == Cond::Greater || m == Cond::Less;
  }
  return false;
}
}  // namespace

// ---------------------------------------------------------------- parameters and states

int AnimatorController::addParameter(AnimatorParameter p) {
  // A repeated name returns the existing index, and the first type and default stand.
  if (int i = parameterIndex(p.name); i >= 0) {
    errors_.push_back("parameter \"" + p.name + "\" added twice");
    return i;
  }
  parameters_.push_back(std::move(p));
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::addBool(std::string name, bool v) {
  return addParameter(AnimatorParameter{std::move(name), ParamType::Bool, 0.0f, 0, v});
}
int AnimatorController::addInteger(std::string name, int v) {
  return addParameter(AnimatorParameter{std::move(name), ParamType::Int, 0.0f, v, false});
}
int AnimatorController::addFloat(std::string name, float v) {
  return addParameter(AnimatorParameter{std::move(name), ParamType::Float, v, 0, false});
}
int AnimatorController::addTrigger(std::string name) {
  return addParameter(AnimatorParameter{std::move(name), ParamType::Trigger, 0.0f, 0, false});
}

int AnimatorController::addState(std::string name, ClipPtr clip, float speed) {
  if (int i = stateIndex(name); i >= 0) {
    errors_.push_back("state \"" + name + "\" added twice");
    return i;
  }
  AnimatorState s;
  s.name = std::move(name);
  // A negative speed is stored as 0.
  s.speed = std::max(speed, 0.0f);
  // Must come before the clip is moved into the state. The result runs parallel to the clip's
  // curves, so channels[i] is where curve i writes; without a clip it stays empty.
  if (clip) s.channels = channels_.add(*clip);
  s.clip = std::move(clip);
  states_.push_back(std::move(s));
  return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::setDefaultState(std::string_view name) {
  int i = stateIndex(name);
  // On an unknown name the previous default remains.
  if (i < 0) {
    errors_.push_back("no state \"" + std::string(name) + "\" to make the default");
    return;
  }
  defaultState_ = i;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- transitions

TransitionBuilder AnimatorController::addTransitionFrom(int from, std::string_view to, std::string_view fromName) {
  // Expects from to be kAnyState or a valid state index, as both callers ensure.
  int target = stateIndex(to);
  if (target < 0) {
    errors_.push_back("transition from " + std::string(fromName) + " to unknown state \"" + std::string(to) + "\"");
    // Index -1 makes an inert builder: the calls chained after it find no transition and change
    // nothing, so content code needs no check of its own.
    return TransitionBuilder(*this, -1);
  }
  AnimatorTransition t;
  t.from = from;
  t.to = target;
  transitions_.push_back(std::move(t));
  int index = static_cast<int>(transitions_.size()) - 1;
  // Indices are appended, so the order of the addTransition calls becomes the priority order
  // within a source state.
  if (from == kAnyState)
    anyState_.push_back(index);
  else
    states_[static_cast<std::size_t>(from)].transitions.push_back(index);
  return TransitionBuilder(*this, index);
}

TransitionBuilder AnimatorController::addTransition(std::string_view from, std::string_view to) {
  int source = stateIndex(from);
  if (source < 0) {
    errors_.push_back("transition from unknown state \"" + std::string(from) + "\"");
    return TransitionBuilder(*this, -1);
  }
  return addTransitionFrom(source, to, "\"" + std::string(from) + "\"");
}

TransitionBuilder AnimatorController::addAnyStateTransition(std::string_view to) {
  return addTransitionFrom(kAnyState, to, "any state");
}

AnimatorTransition* TransitionBuilder::get() {
  // Looked up by index on each call because adding another transition can move the list's storage,
  // which would leave a stored pointer dangling.
  return index_ < 0 ? nullptr : &c_->transitions_[static_cast<std::size_t>(index_)];
}

// Each successful call appends one more condition. A bad one is reported and left out, and the
// chain continues.
TransitionBuilder& TransitionBuilder::when(std::string_view parameter, Cond mode, float threshold) {
  AnimatorTransition* t = get();
  if (!t) return *this;
  int p = c_->parameterIndex(parameter);
  if (p < 0) {
    c_->errors_.push_back("condition on unknown parameter \"" + std::string(parameter) + "\"");
    return *this;
  }
  if (!fits(c_->parameters_[static_cast<std::size_t>(p)].type, mode)) {
    c_->errors_.push_back("condition does not fit the " +
                          std::string(toString(c_->parameters_[static_cast<std::size_t>(p)].type)) +
                          " parameter \"" + std::string(parameter) + "\"");
    return *this;
  }
  t->conditions.push_back(Condition{p, mode, threshold});
  return *this;
}

TransitionBuilder& TransitionBuilder::exitTime(float normalized) {
  if (AnimatorTransition* t = get()) {
    t->hasExitTime = true;
    // There is no upper limit, since normalized time counts whole passes: 2.5 means halfway
    // through the third.
    t->exitTime = std::max(normalized, 0.0f);
  }
  return *this;
}

TransitionBuilder& TransitionBuilder::duration(float seconds) {
  // A negative duration becomes 0, which means no cross-fade.
  if (AnimatorTransition* t = get()) t->duration = std::max(seconds, 0.0f);
  return *this;
}

TransitionBuilder& TransitionBuilder::offset(float normalized) {
  // Unlike the exit time, this is a place within a single pass, so it stays between 0 and 1.
  if (AnimatorTransition* t = get()) t->offset = std::clamp(normalized, 0.0f, 1.0f);
  return *this;
}

TransitionBuilder& TransitionBuilder::toSelf(bool allowed) {
  if (AnimatorTransition* t = get()) t->canTransitionToSelf = allowed;
  return *this;
}

}  // namespace eng
