/*
 * Stores keyframes in strictly increasing time order and evaluates the cubic between the two that
 * surround a given time. addKey() is the way keys get in, and it keeps the order that the search
 * and the slope divisions rely on. evaluate() first brings an outside time into the keyed range
 * through wrapTime(), then finds the segment and hands it to hermiteAt(). Easing has no code of
 * its own at evaluation: a tween is just two keys whose tangents shape the segment.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The tangents a tween of `ease` gives its start key (out) and end key (in).
void easeTangents(Ease ease, float slope, float& out, float& in) {
  // slope is the average speed of the whole tween. Flat tangents at both ends give 3s^2 - 2s^3, so
  // InOut has covered 0.15625 of the way at s = 0.25.
  switch (ease) {
    case Ease::Linear: out = in = slope; return;
    case Ease::InOut: out = in = 0.0f; return;
    // Hermite with these tangents is exactly s^2 and 1 - (1 - s)^2.
    case Ease::In: out = 0.0f, in = 2.0f * slope; return;
    case Ease::Out: out = 2.0f * slope, in = 0.0f; return;
    case Ease::Constant: out = in = kSteppedTangent; return;
  }
}

float positiveFmod(float x, float period) {
  // fmod keeps the sign of x, so a negative remainder is moved up by one period: -0.5 with period
  // 2 gives 1.5.
  float r = std::fmod(x, period);
  return r < 0.0f ? r + period : r;
}

// Inlined into evaluate, which runs for every animated channel every frame.
inline float hermiteAt(const Keyframe& a, const Keyframe& b, float t) {
  float span = b.time - a.time;
  // Guards the division below; the negated test also catches a NaN span.
  if (!(span > 0.0f)) return b.value;
  // A step on either side holds for the whole segment. It must leave here because an infinite
  // tangent would spoil the polynomial.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return t < b.time ? a.value : b.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second while s runs from 0 to 1, hence the factor span. From 0 at time 0 to
  // 10 at time 2 with slope 5, t = 0.5 gives 1.40625 + 1.5625 - 0.46875 = 2.5, exactly on the
  // line.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

float hermite(const Keyframe& a, const Keyframe& b, float t) { return hermiteAt(a, b, t); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) addKey(k);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  return tween(Ease::Linear, t0, v0, t1, v1);
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return tween(Ease::InOut, t0, v0, t1, v1);
}

AnimationCurve AnimationCurve::tween(Ease ease, float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  // With no time to move in, the curve is just its end value.
  if (!(t1 > t0)) {
    c.addKey(t0, v1);
    return c;
  }
  float out = 0.0f, in = 0.0f;
  easeTangents(ease, (v1 - v0) / (t1 - t0), out, in);
  c.addKey(Keyframe{t0, v0, 0.0f, out});
  c.addKey(Keyframe{t1, v1, in, 0.0f});
  return c;
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve{Keyframe{0.0f, value, 0.0f, 0.0f}}; }

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
  AnimationCurve c;
  c.addKey(t0, value);
  c.addKey(t1, value);
  return c;
}

std::size_t AnimationCurve::addKey(Keyframe key) {
  // Finds the first key not earlier than the new one. If its time is equal it is overwritten, so
  // no two keys share a time.
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<std::size_t>(at - keys_.begin());
}

void AnimationCurve::removeKey(std::size_t index) {
  if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AnimationCurve::setKey(std::size_t index, float value, float inTangent, float outTangent) {
  if (index >= keys_.size()) return;
  keys_[index].value = value;
  keys_[index].inTangent = inTangent;
  keys_[index].outTangent = outTangent;
}

void AnimationCurve::setLinearTangents() {
  // The first key's inTangent and the last key's outTangent have no neighbour and stay as they
  // are.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    Keyframe& k = keys_[i];
    if (i > 0) {
      const Keyframe& p = keys_[i - 1];
      k.inTangent = (k.value - p.value) / (k.time - p.time);
    }
    if (i + 1 < keys_.size()) {
      const Keyframe& n = keys_[i + 1];
      k.outTangent = (n.value - k.value) / (n.time - k.time);
    }
  }
}

void AnimationCurve::setSmoothTangents() {
  std::size_t n = keys_.size();
  // A lone key would be its own neighbour on both sides and divide 0 by 0.
  if (n < 2) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Keyframe& a = keys_[i == 0 ? 0 : i - 1];
    const Keyframe& b = keys_[i + 1 == n ? n - 1 : i + 1];
    float slope = (b.value - a.value) / (b.time - a.time);
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::wrapTime(float t) const {
  // Needs at least one key, which evaluate() checks first.
  float first = keys_.front().time, last = keys_.back().time, span = last - first;
  WrapMode mode = t < first ? preWrap : postWrap;
  if (mode == WrapMode::Clamp || !(span > 0.0f)) return std::clamp(t, first, last);
  // With keys from 1 to 3, time 4.5 is 3.5 past the first and lands on 1 + 1.5 = 2.5.
  if (mode == WrapMode::Loop) return first + positiveFmod(t - first, span);
  // One cycle is there and back. For the same keys and time, 3.5 of a cycle of 4 lies on the way
  // back, giving 1 + (4 - 3.5) = 1.5.
  float u = positiveFmod(t - first, 2.0f * span);
  return first + (u > span ? 2.0f * span - u : u);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  // No time to wrap: NaN and minus infinity give the first key, plus infinity the last.
  if (!std::isfinite(time)) return time > 0.0f ? keys_.back().value : keys_.front().value;
  float t = time;
  // A time exactly on the last key is not wrapped, so a looping curve still reaches its end value
  // there.
  if (t < keys_.front().time || t > keys_.back().time) t = wrapTime(t);
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t (there is one: t is below the last key's time). Most curves are a tween or two:
  // a walk from the second key is shorter than a binary search there.
  auto next = keys_.begin() + 1;
  if (keys_.size() <= 8) {
    auto last = keys_.end() - 1;
    while (next != last && !(t < next->time)) ++next;
  } else {
    next = std::upper_bound(next, keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  }
  return hermiteAt(*(next - 1), *next, t);
}

}  // namespace eng
