#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace eng {

// A tangent of this value holds the key's value until the next key (a step).
inline constexpr float kSteppedTangent = std::numeric_limits<float>::infinity();

// One point of a curve: at `time` the curve passes through `value`, arriving with slope `inTangent` and
// leaving with slope `outTangent` (value units per second).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// What a curve does before its first key and after its last one.
enum class WrapMode : std::uint8_t {
  Clamp,     // holds the end key's value
  Loop,      // repeats the keyed range
  PingPong,  // repeats it forward, then backward
};

// How a tween moves from one value to another.
enum class Ease : std::uint8_t {
  Linear,
  InOut,     // starts and ends at rest
  In,        // starts at rest and arrives at full speed
  Out,       // leaves at full speed and comes to rest
  Constant,  // holds the start value, then jumps at the end
};

// Keyframes joined by cubic Hermite segments. Small value type: components hold curves as public fields and
// copies of templates copy them. Evaluation never allocates.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // From v0 at t0 to v1 at t1 along a straight line.
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // From v0 at t0 to v1 at t1, starting and ending at rest.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  // From v0 at t0 to v1 at t1 with the given ease.
  static AnimationCurve tween(Ease ease, float t0, float v0, float t1, float v1);
  // The same value everywhere.
  static AnimationCurve constant(float value);
  static AnimationCurve constant(float t0, float t1, float value);

  WrapMode preWrap = WrapMode::Clamp;
  WrapMode postWrap = WrapMode::Clamp;

  // The value at any time; 0 for a curve without keys.
  float evaluate(float time) const;

  // Inserts a key in time order; a key already at that time is replaced. Returns its index.
  std::size_t addKey(Keyframe key);
  std::size_t addKey(float time, float value) { return addKey(Keyframe{time, value, 0.0f, 0.0f}); }
  void removeKey(std::size_t index);
  // Replaces the key's value and tangents (its time stays, so the order holds).
  void setKey(std::size_t index, float value, float inTangent, float outTangent);
  const std::vector<Keyframe>& keys() const { return keys_; }
  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Every key's tangents point straight at its neighbours: a polyline through the keys.
  void setLinearTangents();
  // Every key's tangents follow the slope between its neighbours: a smooth path through the keys; the end
  // keys take the slope of their one segment.
  void setSmoothTangents();

 private:
  float wrapTime(float time) const;
  std::vector<Keyframe> keys_;
};

// Hermite interpolation between two keys at time t inside [a.time, b.time].
float hermite(const Keyframe& a, const Keyframe& b, float t);

}  // namespace eng
