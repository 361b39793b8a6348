#pragma once
// Pieces shared by the Animator and the SkeletonAnimation: the list of properties a set of clips animates,
// their binding to the entities of one animated tree, and a playhead that fires a clip's events.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/ref.h"

namespace eng {

class Entity;
class Renderer;
class World;

// The distinct properties animated by a set of clips (a controller's states, a rig's animations), and for
// each clip the channel of each of its curves. Part of the shared, unchanging data.
class ChannelTable {
 public:
  // The channel index of each curve of the clip, in the clip's order; new targets are added.
  std::vector<int> add(const AnimationClip& clip);
  const std::vector<ChannelKey>& keys() const { return keys_; }
  std::size_t size() const { return keys_.size(); }

 private:
  std::vector<ChannelKey> keys_;
};

// The channels of a ChannelTable bound to one entity tree, with the value each had when bound (the rest pose)
// and the pose being built this frame. Binding allocates; building and applying a pose does not.
class PoseTargets {
 public:
  // Finds each channel's entity and renderer below root and records its current value. A channel whose
  // child or renderer is missing is skipped, with one warning naming it.
  void bind(Entity& root, const ChannelTable& table);
  void clear();
  bool bound() const { return bound_; }
  std::size_t size() const { return targets_.size(); }

  // Starts a pose: every channel at its rest value (restDefaults) or untouched.
  void begin(bool restDefaults);
  // Sets the channels of the clip's curves to their values at `time`.
  void sample(const AnimationClip& clip, const std::vector<int>& channels, float time);
  // Blends toward a second pose built with beginOther/sampleOther: weight 0 keeps the first, 1 the second.
  void beginOther(bool restDefaults);
  void sampleOther(const AnimationClip& clip, const std::vector<int>& channels, float time);
  void mix(float weight);
  // sample() then apply() in one pass, for a clip whose curves are the channels in order (curve i drives
  // channel i, every channel once): the same writes in the same order. False, with nothing done, otherwise.
  bool sampleAndApply(const AnimationClip& clip, const std::vector<int>& channels, float time);
  // The same for a clip sampleAndApply has accepted for this binding, without checking again.
  void applyInOrder(const AnimationClip& clip, float time);
  // Writes every set channel to its target; a value equal to the current one is not written again, so an
  // unchanged pose does not bump transform versions.
  void apply();
  // Puts every channel back to its rest value at once.
  void applyRest();

  // For tests and tools: the value the channel had when bound, and its current value.
  float restValue(std::size_t channel) const { return rest_[channel]; }
  float currentValue(std::size_t channel) const;

 private:
  struct Target {
    Ref<Entity> entity;
    Ref<Renderer> renderer;
    const ChannelKey* key = nullptr;  // points into the ChannelTable, kept alive by the owner
    AnimProperty property = AnimProperty::PositionX;  // the key's, kept here for the write each frame
    bool valid = false;
    bool onRenderer = false;  // the property is the renderer's, not the transform's or the entity's
  };
  float read(const Target& t, float fallback) const;
  void write(const Target& t, float value) const;

  std::vector<Target> targets_;
  std::vector<float> rest_, values_, other_;
  std::vector<std::uint8_t> set_, otherSet_;
  bool bound_ = false;
};

// Where a clip is being played: seconds into the current pass and the number of passes completed. `fresh`
// means the events at exactly `time` have not fired yet (a state just entered, a loop point just reached).
struct Playhead {
  float time = 0.0f;
  int pass = 0;
  bool fresh = true;
};

// Length of one normalized unit of a clip: its length, or one second for an empty or missing clip.
float unitLength(const AnimationClip* clip);
// Passes completed plus the fraction of the current one.
double normalizedTime(const Playhead& p, const AnimationClip* clip);
// The time inside the clip to sample: wrapped for a loop, held at the end otherwise.
inline float sampleTime(const Playhead& p, const AnimationClip* clip, bool loop) {
  if (loop) return p.time;
  return std::min(p.time, clip ? clip->length() : 0.0f);
}

// A long stall must not make a short looping clip fire its events thousands of times in one frame: passes
// beyond this many in one advance are skipped without events.
inline constexpr int kMaxEventPassesPerAdvance = 64;

// Moves the playhead forward by `delta` clip seconds, calling fire(event) for every event passed, in time
// order, once per pass. When fire returns false the playhead stops at that event and advance returns false.
template <class Fire>
bool advancePlayhead(Playhead& p, const AnimationClip* clip, bool loop, float delta, Fire&& fire);

// ---------------------------------------------------------------- implementation

namespace detail {
// Events with time in (from, to], or [from, to] when inclusive. Returns false when fire stopped; `stoppedAt`
// is then the time of that event.
template <class Fire>
bool fireSpan(const std::vector<AnimationEvent>& events, float from, float to, bool inclusive, Fire& fire,
              float& stoppedAt) {
  for (const AnimationEvent& e : events) {
    if (e.time > to) break;
    if (e.time < from || (!inclusive && e.time == from)) continue;
    if (!fire(e)) {
      stoppedAt = e.time;
      return false;
    }
  }
  return true;
}
}  // namespace detail

template <class Fire>
bool advancePlayhead(Playhead& p, const AnimationClip* clip, bool loop, float delta, Fire&& fire) {
  if (!(delta >= 0.0f)) return true;
  static const std::vector<AnimationEvent> kNone;
  const auto& events = clip ? clip->events() : kNone;
  float length = clip ? clip->length() : 0.0f;
  float stoppedAt = 0.0f;
  auto stop = [&p, &stoppedAt] {
    p.time = stoppedAt;
    p.fresh = false;
    return false;
  };
  bool inclusive = p.fresh;
  p.fresh = false;
  if (!loop || !(length > 0.0f)) {
    float end = p.time + delta;
    if (p.time <= length && !detail::fireSpan(events, p.time, std::min(end, length), inclusive, fire, stoppedAt))
      return stop();
    p.time = end;
    return true;
  }
  float remaining = delta;
  int passes = 0;
  while (true) {
    float end = p.time + remaining;
    if (end < length) {
      if (!detail::fireSpan(events, p.time, end, inclusive, fire, stoppedAt)) return stop();
      p.time = end;
      return true;
    }
    if (!detail::fireSpan(events, p.time, length, inclusive, fire, stoppedAt)) return stop();
    remaining -= length - p.time;
    p.time = 0.0f;
    ++p.pass;
    inclusive = true;
    if (++passes >= kMaxEventPassesPerAdvance && remaining >= length) {
      p.pass += static_cast<int>(remaining / length);
      remaining = std::fmod(remaining, length);
    }
    if (remaining <= 0.0f) {
      p.fresh = true;  // the events at the new pass's start fire with the next advance
      return true;
    }
  }
}

}  // namespace eng
