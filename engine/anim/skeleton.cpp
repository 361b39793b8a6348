/*
 * Plays one clip at a time on a tree of entities. Each frame advance() moves a copy of the
 * playhead, sending the events it passes, then samples the clip into the pose and writes the pose
 * to the parts. reset(), setAnimation() and advance() go through prepare() first, since it binds
 * the pose to the current skeleton.
 */
#include "engine/anim/skeleton.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

SkeletonData& SkeletonData::add(ClipPtr animation) {
  if (!animation) return *this;
  // Replacing a clip leaves the old one's channels in the table, so the indices held by other
  // entries stay valid.
  Entry e{animation, channels_.add(*animation)};
  if (int i = find(animation->name()); i >= 0)
    animations_[static_cast<std::size_t>(i)] = std::move(e);
  else
    animations_.push_back(std::move(e));
  return *this;
}

int SkeletonData::find(std::string_view name) const {
  for (std::size_t i = 0; i < animations_.size(); ++i)
    if (animations_[i].clip->name() == name) return static_cast<int>(i);
  return -1;
}

bool SkeletonAnimation::prepare() {
  if (!skeleton || !worldPtr()) return false;
  // Binding again on the same skeleton would record a half-played pose as the rest pose.
  if (rt_.skeleton == skeleton) return true;
  rt_.skeleton = skeleton;
  rt_.anim = -1;
  rt_.complete = false;
  // The parts' pose right now is the setup pose that reset() returns to.
  rt_.pose.bind(entity(), skeleton->channels());
  return true;
}

void SkeletonAnimation::reset() {
  if (!prepare()) return;
  rt_.pose.applyRest();
  rt_.anim = -1;
  rt_.head = Playhead{};
  rt_.complete = false;
  ++rt_.generation;
}

bool SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
  if (track != 0) {
    warnOnce("skeleton animations play on track 0 only, not " + std::to_string(track));
    return false;
  }
  if (!prepare()) {
    warnOnce("no skeleton to play \"" + std::string(name) + "\"");
    return false;
  }
  int i = rt_.skeleton->find(name);
  if (i < 0) {
    warnOnce("no skeleton animation \"" + std::string(name) + "\"");
    return false;
  }
  rt_.anim = i;
  rt_.loop = loop;
  rt_.head = Playhead{};
  rt_.complete = false;
  ++rt_.generation;
  return true;
}

void SkeletonAnimation::clearTrack(int track) {
  if (track != 0) return;
  rt_.anim = -1;
  rt_.complete = false;
  ++rt_.generation;
}

std::string_view SkeletonAnimation::animationName() const {
  return rt_.anim >= 0 ? std::string_view(rt_.skeleton->animation(rt_.anim).name()) : std::string_view{};
}

void SkeletonAnimation::advance(float dt) {
  float d = dt * timeScale;
  // The negated test also rejects a NaN delta. prepare() runs before the anim test because a
  // swapped skeleton sets anim to -1.
  if (!(d > 0.0f) || !prepare() || rt_.anim < 0) return;
  // An event handler may swap the skeleton; the one being played must outlive this frame's events.
  SkeletonPtr keep = rt_.skeleton;
  const AnimationClip& clip = keep->animation(rt_.anim);
  // reset(), setAnimation() and clearTrack() all bump this, so even a handler restarting the same
  // animation counts as a change, and the old playhead and pose are dropped.
  unsigned generation = rt_.generation;
  auto same = [&] { return rt_.generation == generation && rt_.skeleton == keep; };
  // On a copy: a handler that sets another animation must not get this one's playhead.
  Playhead moved = rt_.head;
  advancePlayhead(moved, &clip, rt_.loop, d, [&](const AnimationEvent& e) {
    sendEvent(e, clip.name());
    // Returning false stops the playhead at this event, so a handler that disables the component
    // leaves the later events for when it runs again.
    return same() && isActiveAndEnabled();
  });
  if (!same()) return;
  rt_.head = moved;
  rt_.pose.begin(false);
  rt_.pose.sample(clip, rt_.skeleton->channelsOf(rt_.anim), sampleTime(rt_.head, &clip, rt_.loop));
  rt_.pose.apply();
  // With length 1.0, a head at 0.9 and a step of 0.2, the head reaches 1.1, the pose is held at
  // 1.0 and finish() runs; the complete flag keeps later frames from running it again.
  if (!rt_.loop && !rt_.complete && rt_.head.time >= clip.length()) finish();
}

void SkeletonAnimation::finish() {
  rt_.complete = true;
  ++rt_.completions;
  // Copied, because onComplete may start another animation and the message must still carry the
  // finished one's name.
  std::string name(animationName());
  if (onComplete) onComplete(*this, name);
  if (!completeMessage.empty()) sendEvent(AnimationEvent{0.0f, completeMessage, 0.0f}, name);
}

}  // namespace eng
