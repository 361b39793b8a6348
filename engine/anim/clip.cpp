/*
 * Builds a clip from chained calls, gathering curves per target and events by time. The building
 * methods that take a curve or a tween go through channel(), which keeps one curve per target:
 * curve() and materialFloat() replace what it holds, while tween() adds keys to it. Each also
 * raises keyedLength_, the length that counts until setLength() fixes one.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

const char* toString(AnimProperty p) {
  switch (p) {
    case AnimProperty::PositionX: return "position.x";
    case AnimProperty::PositionY: return "position.y";
    case AnimProperty::PositionZ: return "position.z";
    case AnimProperty::RotationZ: return "rotation.z";
    case AnimProperty::ScaleX: return "scale.x";
    case AnimProperty::ScaleY: return "scale.y";
    case AnimProperty::ScaleZ: return "scale.z";
    case AnimProperty::ColorR: return "color.r";
    case AnimProperty::ColorG: return "color.g";
    case AnimProperty::ColorB: return "color.b";
    case AnimProperty::ColorA: return "color.a";
    case AnimProperty::Active: return "active";
    case AnimProperty::MaterialFloat: return "material";
  }
  return "?";
}

ClipCurve& AnimationClip::channel(ChannelKey target) {
  for (auto& c : curves_)
    if (c.target == target) return c;
  // May move the other curves in memory, so a reference returned earlier must not be kept across
  // another call.
  curves_.push_back(ClipCurve{std::move(target), {}});
  return curves_.back();
}

AnimationClip& AnimationClip::curve(AnimProperty property, AnimationCurve curve, std::string path) {
  // Read before the curve is moved away on the next line.
  keyedLength_ = std::max(keyedLength_, curve.endTime());
  channel(ChannelKey{std::move(path), property, {}}).curve = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::materialFloat(std::string floatName, AnimationCurve curve, std::string path) {
  keyedLength_ = std::max(keyedLength_, curve.endTime());
  channel(ChannelKey{std::move(path), AnimProperty::MaterialFloat, std::move(floatName)}).curve = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::tween(std::string path, AnimProperty property, float from, float to, float start,
                                    float duration, Ease ease) {
  AnimationCurve& c = channel(ChannelKey{std::move(path), property, {}}).curve;
  // A negative duration counts as zero, which yields a single key at start holding the end value.
  AnimationCurve piece = AnimationCurve::tween(ease, start, from, start + std::max(duration, 0.0f), to);
  for (Keyframe k : piece.keys()) {
    // A key shared with a neighbouring tween keeps that tween's side of it.
    for (const Keyframe& old : c.keys()) {
      if (old.time != k.time) continue;
      // The first key keeps the slope arriving from the earlier tween and the last key the slope
      // leaving into a later one. With tweens over [0, 1] and [1, 3], the second replaces the key
      // at 1 but leaves the first one's arrival unchanged.
      if (k.time == start && duration > 0.0f) k.inTangent = old.inTangent;
      if (k.time != start) k.outTangent = old.outTangent;
    }
    c.addKey(k);
  }
  keyedLength_ = std::max(keyedLength_, c.endTime());
  return *this;
}

AnimationClip& AnimationClip::tweenColor(std::string path, Color from, Color to, float start, float duration,
                                         Ease ease) {
  tween(path, AnimProperty::ColorR, from.r, to.r, start, duration, ease);
  tween(path, AnimProperty::ColorG, from.g, to.g, start, duration, ease);
  tween(path, AnimProperty::ColorB, from.b, to.b, start, duration, ease);
  return tween(std::move(path), AnimProperty::ColorA, from.a, to.a, start, duration, ease);
}

AnimationClip& AnimationClip::event(float time, std::string name, float arg) {
  AnimationEvent e{std::max(time, 0.0f), std::move(name), arg};
  keyedLength_ = std::max(keyedLength_, e.time);
  // The first event later than this one marks the place, so events at equal times stay in the
  // order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  return *this;
}

AnimationClip& AnimationClip::setLength(float seconds) {
  // Clamped because a negative fixedLength_ means that no length is fixed; setLength(-2) therefore
  // gives a length of 0.
  fixedLength_ = std::max(seconds, 0.0f);
  return *this;
}

const AnimationCurve* AnimationClip::find(const ChannelKey& target) const {
  for (auto& c : curves_)
    if (c.target == target) return &c.curve;
  return nullptr;
}

}  // namespace eng
