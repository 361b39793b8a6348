#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// Whether playing the controller can run other code: an event's handler, or the components of an entity
// whose active flag it animates.
bool mayCallOut(const AnimatorController& c) {
  for (const AnimatorState& s : c.states())
    if (s.clip && !s.clip->events().empty()) return true;
  for (const ChannelKey& k : c.channels().keys())
    if (k.property == AnimProperty::Active) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------- runtime set-up

bool Animator::prepare() const {
  if (!controller) return false;
  if (rt_.controller == controller) return true;
  // A new controller (the first frame, or content swapped it): start over with its defaults.
  Runtime& r = rt_;
  r.controller = controller;
  r.values.clear();
  for (const AnimatorParameter& p : controller->parameters())
    r.values.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  r.pose.clear();
  r.state = controller->states().empty() ? -1 : controller->defaultState();
  r.next = -1;
  r.head = headAt(r.state, 0.0f);
  r.fresh = true;
  r.checkFrom = 0.0;
  r.blending = false;
  r.pendingPlay = -1;
  r.quiet = !mayCallOut(*controller);
  r.plain = r.quiet && controller->transitions().empty();
  r.inOrder = -1;
  for (const std::string& e : controller->errors()) warnOnce("controller: " + e);
  return true;
}

void Animator::bindPose() {
  if (!rt_.pose.bound()) rt_.pose.bind(entity(), rt_.controller->channels());
}

const AnimatorState* Animator::stateAt(int i) const {
  const auto& states = rt_.controller->states();
  return i >= 0 && i < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(i)] : nullptr;
}

Playhead Animator::headAt(int state, float normalized) const {
  Playhead h;
  const AnimatorState* s = state >= 0 ? stateAt(state) : nullptr;
  if (!s) return h;
  const AnimationClip* clip = s->clip.get();
  float n = std::max(normalized, 0.0f);
  if (clip && clip->loop() && clip->length() > 0.0f) {
    h.pass = static_cast<int>(n);
    h.time = (n - static_cast<float>(h.pass)) * clip->length();
  } else {
    h.time = n * unitLength(clip);
  }
  return h;
}

// ---------------------------------------------------------------- parameters

int Animator::param(std::string_view name, ParamType want, bool alsoTrigger) const {
  if (!prepare()) {
    warnOnce("no animator controller");
    return -1;
  }
  int i = rt_.controller->parameterIndex(name);
  if (i < 0) {
    warnOnce("no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  ParamType t = rt_.controller->parameters()[static_cast<std::size_t>(i)].type;
  if (t != want && !(alsoTrigger && t == ParamType::Trigger)) {
    warnOnce("parameter \"" + std::string(name) + "\" is a " + toString(t) + ", not a " + toString(want));
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view name, bool v) {
  if (int i = param(name, ParamType::Bool, true); i >= 0) rt_.values[static_cast<std::size_t>(i)].b = v;
}
void Animator::setInteger(std::string_view name, int v) {
  if (int i = param(name, ParamType::Int); i >= 0) rt_.values[static_cast<std::size_t>(i)].i = v;
}
void Animator::setFloat(std::string_view name, float v) {
  if (int i = param(name, ParamType::Float); i >= 0) rt_.values[static_cast<std::size_t>(i)].f = v;
}
void Animator::setTrigger(std::string_view name) {
  if (int i = param(name, ParamType::Trigger); i >= 0) rt_.values[static_cast<std::size_t>(i)].b = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (int i = param(name, ParamType::Trigger); i >= 0) rt_.values[static_cast<std::size_t>(i)].b = false;
}

void Animator::setBool(int i, bool v) {
  if (prepare() && i >= 0 && i < static_cast<int>(rt_.values.size())) rt_.values[static_cast<std::size_t>(i)].b = v;
}
void Animator::setInteger(int i, int v) {
  if (prepare() && i >= 0 && i < static_cast<int>(rt_.values.size())) rt_.values[static_cast<std::size_t>(i)].i = v;
}
void Animator::setFloat(int i, float v) {
  if (prepare() && i >= 0 && i < static_cast<int>(rt_.values.size())) rt_.values[static_cast<std::size_t>(i)].f = v;
}

bool Animator::getBool(std::string_view name) const {
  int i = param(name, ParamType::Bool, true);
  return i >= 0 && rt_.values[static_cast<std::size_t>(i)].b;
}
int Animator::getInteger(std::string_view name) const {
  int i = param(name, ParamType::Int);
  return i >= 0 ? rt_.values[static_cast<std::size_t>(i)].i : 0;
}
float Animator::getFloat(std::string_view name) const {
  int i = param(name, ParamType::Float);
  return i >= 0 ? rt_.values[static_cast<std::size_t>(i)].f : 0.0f;
}

// ---------------------------------------------------------------- states

void Animator::play(std::string_view state, float normalizedTime) {
  if (!prepare()) {
    warnOnce("no animator controller");
    return;
  }
  int i = rt_.controller->stateIndex(state);
  if (i < 0) {
    warnOnce("no state \"" + std::string(state) + "\"");
    return;
  }
  rt_.pendingPlay = i;
  rt_.pendingTime = normalizedTime;
}

std::string_view Animator::currentStateName() const {
  if (!prepare()) return {};
  const AnimatorState* s = stateAt(rt_.state);
  return s ? std::string_view(s->name) : std::string_view{};
}

std::string_view Animator::nextStateName() const {
  if (!prepare() || !rt_.blending) return {};
  return stateAt(rt_.next)->name;
}

float Animator::normalizedTime() const {
  if (!prepare() || rt_.state < 0) return 0.0f;
  return static_cast<float>(eng::normalizedTime(rt_.head, stateAt(rt_.state)->clip.get()));
}

void Animator::enter(int state, float normalized) {
  rt_.state = state;
  rt_.head = headAt(state, normalized);
  rt_.fresh = true;
  rt_.checkFrom = eng::normalizedTime(rt_.head, stateAt(state)->clip.get());
  rt_.blending = false;
  rt_.next = -1;
}

// ---------------------------------------------------------------- transitions

bool Animator::holds(const AnimatorTransition& t) const {
  const auto& params = rt_.controller->parameters();
  for (const Condition& c : t.conditions) {
    const Value& v = rt_.values[static_cast<std::size_t>(c.parameter)];
    bool isInt = params[static_cast<std::size_t>(c.parameter)].type == ParamType::Int;
    bool ok = false;
    switch (c.mode) {
      case Cond::If: ok = v.b; break;
      case Cond::IfNot: ok = !v.b; break;
      case Cond::Greater: ok = isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold; break;
      case Cond::Less: ok = isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold; break;
      case Cond::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
      case Cond::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!ok) return false;
  }
  return true;
}

namespace {
// The normalized time in [from, to] (or (from, to]) at which exit time e is reached: k + e for any pass k
// when e < 1, e itself (or any later time) when e >= 1.
bool exitReached(float e, double from, double to, bool inclusive, double& at) {
  if (e >= 1.0f) {
    if (to < e) return false;
    at = std::max<double>(from, e);
    return true;
  }
  double c = std::ceil(from - e) + e;
  if (!inclusive && c <= from) c += 1.0;
  if (c > to) return false;
  at = c;
  return true;
}
}  // namespace

const AnimatorTransition* Animator::pick(double from, double to, bool inclusive, double& at) const {
  const auto& all = rt_.controller->transitions();
  auto ready = [&](const AnimatorTransition& t) {
    if (!holds(t)) return false;
    if (!t.hasExitTime) {
      at = from;
      return true;
    }
    return exitReached(t.exitTime, from, to, inclusive, at);
  };
  for (int i : rt_.controller->anyStateTransitions()) {
    const AnimatorTransition& t = all[static_cast<std::size_t>(i)];
    if (t.to == rt_.state && !t.canTransitionToSelf) continue;
    if (ready(t)) return &t;
  }
  for (int i : stateAt(rt_.state)->transitions)
    if (ready(all[static_cast<std::size_t>(i)])) return &all[static_cast<std::size_t>(i)];
  return nullptr;
}

void Animator::take(const AnimatorTransition& t) {
  const auto& params = rt_.controller->parameters();
  for (const Condition& c : t.conditions)
    if (params[static_cast<std::size_t>(c.parameter)].type == ParamType::Trigger)
      rt_.values[static_cast<std::size_t>(c.parameter)].b = false;
  if (t.duration <= 0.0f) {
    enter(t.to, t.offset);
    return;
  }
  rt_.next = t.to;
  rt_.nextHead = headAt(t.to, t.offset);
  rt_.checkFrom = eng::normalizedTime(rt_.nextHead, stateAt(t.to)->clip.get());
  rt_.blending = true;
  rt_.blendTime = 0.0f;
  rt_.blendDuration = t.duration;
}

// ---------------------------------------------------------------- the frame

void Animator::advance(float dt) {
  if (!(controller && rt_.controller == controller) && !prepare()) return;
  if (rt_.state < 0 || !worldPtr()) return;
  float d = dt * speed;
  if (!(d > 0.0f)) return;
  if (rt_.plain && rt_.pendingPlay < 0 && rt_.inOrder == rt_.state && rt_.pose.bound()) {
    // Most animators (a number rising, a puff, a walk cycle): the one clip plays on and is written in
    // channel order. The same steps as below, without the checks that cannot change for them.
    const AnimatorState& s = rt_.controller->states()[static_cast<std::size_t>(rt_.state)];
    const AnimationClip& clip = *s.clip;
    rt_.fresh = false;
    advancePlayhead(rt_.head, &clip, clip.loop(), d * s.speed, [](const AnimationEvent&) { return true; });
    if (rt_.pose.size() != 0) rt_.pose.applyInOrder(clip, sampleTime(rt_.head, &clip, clip.loop()));
    return;
  }
  // An event handler (or a component the active flag wakes) may swap the controller; the one being played
  // must outlive this frame's pass. A controller that runs no other code is held without a copy.
  ControllerPtr keep;
  if (!rt_.quiet) keep = rt_.controller;
  rt_.advancing = rt_.controller.get();
  bindPose();
  if (rt_.pendingPlay >= 0) {
    enter(rt_.pendingPlay, rt_.pendingTime);
    rt_.pendingPlay = -1;
  }
  step(d);
  if (rt_.controller.get() == rt_.advancing) writePose();
  rt_.advancing = nullptr;
}

bool Animator::advanceHead(Playhead& head, int state, float clipSeconds) {
  const AnimationClip* clip = stateAt(state)->clip.get();
  // A clip without events runs no other code: nothing can swap the controller or stop the playhead.
  if (!clip || clip->events().empty())
    return advancePlayhead(head, clip, clip && clip->loop(), clipSeconds, [](const AnimationEvent&) { return true; });
  auto same = [this] { return controller.get() == rt_.advancing && rt_.controller.get() == rt_.advancing; };
  // On a copy: a handler that swaps the controller starts the runtime over, and the old playhead must not
  // be written into the new one.
  Playhead moved = head;
  bool goOn = advancePlayhead(moved, clip, clip && clip->loop(), clipSeconds, [&](const AnimationEvent& e) {
    sendEvent(e, clip->name());
    // A handler may have asked for another state, turned this animator off or swapped its controller.
    return rt_.pendingPlay < 0 && isActiveAndEnabled() && same();
  });
  if (!same()) return false;
  head = moved;
  return goOn;
}

void Animator::step(float d) {
  if (rt_.blending) {
    advanceBlend(d);
    return;
  }
  const AnimatorState& s = *stateAt(rt_.state);
  const AnimationClip* clip = s.clip.get();
  float clipD = d * s.speed;
  if (rt_.controller->transitions().empty()) {
    // Nothing can fire (a one-clip puff or number): the clip just plays on.
    rt_.fresh = false;
    advanceHead(rt_.head, rt_.state, clipD);
    return;
  }
  double now = eng::normalizedTime(rt_.head, clip);
  double end = now + clipD / unitLength(clip);
  double at = now;
  const AnimatorTransition* t = pick(rt_.fresh ? rt_.checkFrom : now, end, rt_.fresh, at);
  rt_.fresh = false;
  if (!t) {
    advanceHead(rt_.head, rt_.state, clipD);
    return;
  }
  // The source plays up to the moment the transition fires; the rest of the frame goes to the destination.
  float used = static_cast<float>((std::max(at, now) - now) * unitLength(clip));
  if (used > 0.0f && !advanceHead(rt_.head, rt_.state, used)) return;
  float rest = clipD > 0.0f ? d * std::max(0.0f, 1.0f - used / clipD) : d;
  take(*t);
  if (rest <= 0.0f) return;
  if (rt_.blending)
    advanceBlend(rest);
  else
    advanceHead(rt_.head, rt_.state, rest * stateAt(rt_.state)->speed);
}

void Animator::advanceBlend(float d) {
  if (!advanceHead(rt_.head, rt_.state, d * stateAt(rt_.state)->speed)) return;
  if (!advanceHead(rt_.nextHead, rt_.next, d * stateAt(rt_.next)->speed)) return;
  rt_.blendTime += d;
  if (rt_.blendTime < rt_.blendDuration) return;
  rt_.state = rt_.next;
  rt_.head = rt_.nextHead;
  rt_.next = -1;
  rt_.blending = false;
  rt_.fresh = true;
}

void Animator::writePose() {
  PoseTargets& pose = rt_.pose;
  if (pose.size() == 0) return;
  bool defaults = rt_.controller->writeDefaults;
  const AnimatorState& a = *stateAt(rt_.state);
  const AnimationClip* clip = a.clip.get();
  if (clip && !rt_.blending) {
    // Whether the clip drives the channels in order is found once per state; the pose stays bound to the
    // controller's channel table while the controller plays.
    float at = sampleTime(rt_.head, clip, clip->loop());
    if (rt_.inOrder == rt_.state) {
      pose.applyInOrder(*clip, at);
      return;
    }
    if (pose.sampleAndApply(*clip, a.channels, at)) {
      rt_.inOrder = rt_.state;
      return;
    }
  }
  // A clip that animates every channel (each at most once) overwrites the whole pose: there is nothing to
  // start it from.
  if (!clip || a.channels.size() != pose.size()) pose.begin(defaults);
  if (clip) pose.sample(*clip, a.channels, sampleTime(rt_.head, clip, clip->loop()));
  if (rt_.blending) {
    const AnimatorState& b = *stateAt(rt_.next);
    pose.beginOther(defaults);
    if (const AnimationClip* other = b.clip.get())
      pose.sampleOther(*other, b.channels, sampleTime(rt_.nextHead, other, other->loop()));
    pose.mix(rt_.blendTime / rt_.blendDuration);
  }
  pose.apply();
}

}  // namespace eng
