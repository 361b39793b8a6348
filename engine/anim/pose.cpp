/*
 * Connects a controller's channels to live entities and moves animated values onto them.
 * ChannelTable gives each distinct target one index, and PoseTargets keeps its arrays parallel to
 * that table. After bind() has resolved the targets and recorded their rest values, a pose is
 * built by begin(), sample() and apply(). For a cross-fade, beginOther() and sampleOther() fill a
 * second pose that mix() blends into the first before apply(). sampleAndApply() is a shortcut past
 * the buffers for a clip that covers the channels in order.
 */
#include "engine/anim/pose.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Decides both whether bind() looks for a renderer and whether read() and write() insist on one.
bool needsRenderer(AnimProperty p) {
  return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
         p == AnimProperty::ColorA || p == AnimProperty::MaterialFloat;
}

// Degrees about z of a rotation that turns about z only.
float zDegrees(Quat q) { return 2.0f * std::atan2(q.z, q.w) * kRad2Deg; }

void warn(Entity& root, const std::string& what) {
  // An entity outside a world has no log, so the message is dropped.
  if (World* w = root.world()) w->log().warning("ANIM: " + what);
}

}  // namespace

std::vector<int> ChannelTable::add(const AnimationClip& clip) {
  std::vector<int> out;
  out.reserve(clip.curves().size());
  for (const ClipCurve& c : clip.curves()) {
    // Clips that animate the same target share a channel, which lets their values blend. If the
    // first clip drives x and y, it gets 0 and 1; a second driving y and z gets 1 and 2.
    auto it = std::find(keys_.begin(), keys_.end(), c.target);
    if (it == keys_.end()) {
      // Keys are only appended, so indices handed out earlier stay valid.
      keys_.push_back(c.target);
      it = keys_.end() - 1;
    }
    out.push_back(static_cast<int>(it - keys_.begin()));
  }
  return out;
}

// ---------------------------------------------------------------- binding

void PoseTargets::bind(Entity& root, const ChannelTable& table) {
  // Every channel gets a slot even when its target can't be found, so indices match the table; a
  // slot that stays invalid is ignored by read() and write().
  std::size_t n = table.size();
  targets_.assign(n, Target{});
  rest_.assign(n, 0.0f);
  values_.assign(n, 0.0f);
  other_.assign(n, 0.0f);
  set_.assign(n, 0);
  otherSet_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const ChannelKey& key = table.keys()[i];
    Target& t = targets_[i];
    // Points into the table, which must outlive this binding and gain no keys meanwhile, as growth
    // could move them.
    t.key = &key;
    t.property = key.property;
    t.onRenderer = needsRenderer(key.property);
    Entity* e = key.path.empty() ? &root : root.child(key.path);
    if (!e) {
      warn(root, "\"" + root.name() + "\" has no child \"" + key.path + "\" to animate");
      continue;
    }
    t.entity = Ref<Entity>(e);
    if (needsRenderer(key.property)) {
      Renderer* r = e->get<Renderer>();
      if (!r) {
        warn(root, "\"" + e->name() + "\" has no renderer for " + toString(key.property) + " " +
                       key.materialFloat);
        continue;
      }
      t.renderer = Ref<Renderer>(r);
    }
    // Set before the read below, which would otherwise return the fallback. What the entity holds
    // at this moment becomes its rest value, so binding in the middle of an animation would record
    // an animated pose as rest.
    t.valid = true;
    rest_[i] = read(t, 0.0f);
  }
  bound_ = true;
}

void PoseTargets::clear() {
  targets_.clear();
  rest_.clear();
  values_.clear();
  other_.clear();
  set_.clear();
  otherSet_.clear();
  bound_ = false;
}

// ---------------------------------------------------------------- reading and writing targets

float PoseTargets::read(const Target& t, float fallback) const {
  // The fallback also covers an entity or renderer that has gone since binding, so both references
  // are looked up again on each call.
  if (!t.valid) return fallback;
  Entity* e = t.entity.get();
  if (!e) return fallback;
  const Transform& tr = e->transform();
  Renderer* r = nullptr;
  if (t.onRenderer && !(r = t.renderer.get())) return fallback;
  switch (t.key->property) {
    case AnimProperty::PositionX: return tr.localPosition().x;
    case AnimProperty::PositionY: return tr.localPosition().y;
    case AnimProperty::PositionZ: return tr.localPosition().z;
    case AnimProperty::RotationZ: return zDegrees(tr.localRotation());
    case AnimProperty::ScaleX: return tr.localScale().x;
    case AnimProperty::ScaleY: return tr.localScale().y;
    case AnimProperty::ScaleZ: return tr.localScale().z;
    case AnimProperty::ColorR: return r->color.r;
    case AnimProperty::ColorG: return r->color.g;
    case AnimProperty::ColorB: return r->color.b;
    case AnimProperty::ColorA: return r->color.a;
    case AnimProperty::Active: return e->activeSelf() ? 1.0f : 0.0f;
    case AnimProperty::MaterialFloat: return r->material.getFloat(t.key->materialFloat, 0.0f);
  }
  return fallback;
}

void PoseTargets::write(const Target& t, float v) const {
  if (!t.valid) return;
  Entity* e = t.entity.get();
  if (!e) return;
  Transform& tr = e->transform();
  Renderer* r = nullptr;
  if (t.onRenderer && !(r = t.renderer.get())) return;
  // Changes one component and keeps the other two, so separate channels can drive x, y and z. An
  // unchanged value returns before the transform's setter is called.
  auto axis = [&tr, v](int i, bool scale) {
    Vec3 x = scale ? tr.localScale() : tr.localPosition();
    if (x[i] == v) return;
    x[i] = v;
    scale ? tr.setLocalScale(x) : tr.setLocalPosition(x);
  };
  switch (t.property) {
    case AnimProperty::PositionX: return axis(0, false);
    case AnimProperty::PositionY: return axis(1, false);
    case AnimProperty::PositionZ: return axis(2, false);
    case AnimProperty::RotationZ: {
      // Replaces the whole rotation by a turn about z; a tilt about x or y does not survive.
      Quat q = quatFromZDegrees(v);
      if (q != tr.localRotation()) tr.setLocalRotation(q);
      return;
    }
    case AnimProperty::ScaleX: return axis(0, true);
    case AnimProperty::ScaleY: return axis(1, true);
    case AnimProperty::ScaleZ: return axis(2, true);
    case AnimProperty::ColorR: r->color.r = v; return;
    case AnimProperty::ColorG: r->color.g = v; return;
    case AnimProperty::ColorB: r->color.b = v; return;
    case AnimProperty::ColorA: r->color.a = v; return;
    case AnimProperty::Active: return e->setActive(v > 0.5f);
    case AnimProperty::MaterialFloat:
      r->material.setFloat(t.key->materialFloat, v);  // allocates only the first time the name is set
      return;
  }
}

float PoseTargets::currentValue(std::size_t channel) const { return read(targets_[channel], 0.0f); }

// ---------------------------------------------------------------- building a pose

void PoseTargets::begin(bool restDefaults) {
  // With rest defaults every channel counts as set, so those the clip doesn't animate return to
  // rest. Otherwise old numbers stay in values_, but the cleared flags keep them from being used.
  if (restDefaults) std::copy(rest_.begin(), rest_.end(), values_.begin());
  std::fill(set_.begin(), set_.end(), restDefaults ? 1 : 0);
}

// The second pose has its own flags, which tell mix() which channels the destination drives.
void PoseTargets::beginOther(bool restDefaults) {
  if (restDefaults) std::copy(rest_.begin(), rest_.end(), other_.begin());
  std::fill(otherSet_.begin(), otherSet_.end(), restDefaults ? 1 : 0);
}

// channels must be the list ChannelTable::add() returned for this clip, and the table must be the
// one bound here.
void PoseTargets::sample(const AnimationClip& clip, const std::vector<int>& channels, float time) {
  const auto& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    auto c = static_cast<std::size_t>(channels[i]);
    values_[c] = curves[i].curve.evaluate(time);
    set_[c] = 1;
  }
}

void PoseTargets::sampleOther(const AnimationClip& clip, const std::vector<int>& channels, float time) {
  const auto& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    auto c = static_cast<std::size_t>(channels[i]);
    other_[c] = curves[i].curve.evaluate(time);
    otherSet_[c] = 1;
  }
}

// Works only if curve i drives channel i for every channel: {0, 1, 2} of three passes, {1, 0, 2}
// or a shorter list doesn't. False means nothing was written, and the caller has to build the pose
// the long way.
bool PoseTargets::sampleAndApply(const AnimationClip& clip, const std::vector<int>& channels, float time) {
  const auto& curves = clip.curves();
  std::size_t n = targets_.size();
  if (curves.size() != n || channels.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (channels[i] != static_cast<int>(i)) return false;
  applyInOrder(clip, time);
  return true;
}

void PoseTargets::applyInOrder(const AnimationClip& clip, float time) {
  const auto& curves = clip.curves();
  // Written straight to the targets: the pose being built (values_, set_) is only read by a pose built
  // this frame, which begins or samples every channel it reads first. The size is read again each time: a
  // write that turns an entity off may run code that unbinds this pose.
  for (std::size_t c = 0; c < targets_.size(); ++c) write(targets_[c], curves[c].curve.evaluate(time));
}

// Weight 0 keeps the first pose and 1 gives the other: from 2 to 10 at 0.25 is 4. Channels absent
// from the other pose keep their value and flag.
void PoseTargets::mix(float weight) {
  float w = std::clamp(weight, 0.0f, 1.0f);
  for (std::size_t c = 0; c < targets_.size(); ++c) {
    if (!otherSet_[c]) continue;
    // If only the other pose drives the channel, the blend starts from what the target holds now.
    // Should the target be gone, the other value stands in for it and the blend changes nothing.
    float from = set_[c] ? values_[c] : read(targets_[c], other_[c]);
    values_[c] = from + (other_[c] - from) * w;
    set_[c] = 1;
  }
}

// Channels that no pose has set are left alone on their targets.
void PoseTargets::apply() {
  for (std::size_t c = 0; c < targets_.size(); ++c)
    if (set_[c]) write(targets_[c], values_[c]);
}

void PoseTargets::applyRest() {
  for (std::size_t c = 0; c < targets_.size(); ++c) write(targets_[c], rest_[c]);
}

// ---------------------------------------------------------------- playheads

float unitLength(const AnimationClip* clip) {
  // A missing clip or one of zero length counts as one second long, so dividing by the result is
  // well defined.
  float len = clip ? clip->length() : 0.0f;
  return len > 0.0f ? len : 1.0f;
}

double normalizedTime(const Playhead& p, const AnimationClip* clip) {
  // Whole passes plus the fraction of the current one: pass 2 at 0.5 s into a 2 s clip gives 2.25.
  // Double keeps the fraction precise when the pass count is large.
  return static_cast<double>(p.pass) + static_cast<double>(p.time) / unitLength(clip);
}

}  // namespace eng
