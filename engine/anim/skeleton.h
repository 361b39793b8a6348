#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_service.h"
#include "engine/anim/clip.h"
#include "engine/anim/pose.h"

namespace eng {

// A rig's named animations. The rig is the entity's tree of named child parts (their sprites come from
// content); each animation is a clip whose curves (usually AnimationClip::tween) move the parts by path.
// Built once, then shared, unchanged (hold it as SkeletonPtr).
class SkeletonData {
 public:
  // Adds the clip under its own name; a second clip of the same name replaces the first.
  SkeletonData& add(ClipPtr animation);
  int find(std::string_view name) const;
  const AnimationClip& animation(int i) const { return *animations_[static_cast<std::size_t>(i)].clip; }
  const std::vector<int>& channelsOf(int i) const { return animations_[static_cast<std::size_t>(i)].channels; }
  std::size_t size() const { return animations_.size(); }
  const ChannelTable& channels() const { return channels_; }

 private:
  struct Entry {
    ClipPtr clip;
    std::vector<int> channels;
  };
  std::vector<Entry> animations_;
  ChannelTable channels_;
};

using SkeletonPtr = std::shared_ptr<const SkeletonData>;

// Stands in for a skeletal-animation runtime: plays one named animation of its SkeletonData on track 0.
// An animation moves only the parts it keys; reset() puts every part back to its setup pose (the pose the
// parts had when the component first ran) and empties the track. A non-looping animation holds its last
// pose when it ends and reports completion once. The clips' events call message() like an Animator's.
class SkeletonAnimation final : public AnimatedComponent {
 public:
  SkeletonPtr skeleton;
  float timeScale = 1.0f;
  // When a non-looping animation reaches its end: called with the animation's name, and, when
  // completeMessage is set, message(completeMessage, 0) goes to every component of the entity. A copy of
  // the component keeps both; a callback that points at one entity should be set on the instance.
  std::function<void(SkeletonAnimation&, std::string_view animation)> onComplete;
  std::string completeMessage;

  // At once: every part to its setup pose, the track empty.
  void reset();
  // Starts the named animation from its beginning on track 0 (the only track); its first pose is written
  // with the next frame. False, with a warning, for another track or an unknown name.
  bool setAnimation(int track, std::string_view name, bool loop);
  void clearTrack(int track);

  // --- state, for the game and for tests
  bool hasAnimation() const { return rt_.anim >= 0; }
  std::string_view animationName() const;
  bool loop() const { return rt_.loop; }
  float trackTime() const { return rt_.head.time; }  // seconds into the current pass
  bool isComplete() const { return rt_.complete; }
  int completions() const { return rt_.completions; }

  void advance(float dt) override;
  std::unique_ptr<Component> clone() const override { return std::make_unique<SkeletonAnimation>(*this); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<SkeletonAnimation&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<SkeletonAnimation>(*this); }

 private:
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    // Assigning starts over too (a kept copy made new), keeping the buffers' capacity.
    Runtime& operator=(const Runtime&) {
      skeleton.reset();
      pose.clear();
      anim = -1;
      loop = false;
      head = Playhead{};
      complete = false;
      completions = 0;
      ++generation;
      return *this;
    }

    SkeletonPtr skeleton;
    PoseTargets pose;
    int anim = -1;
    bool loop = false;
    Playhead head;
    bool complete = false;
    int completions = 0;
    unsigned generation = 0;  // bumped by every setAnimation, so an event handler's change is noticed
  };
  bool prepare();
  void finish();

  Runtime rt_;
};

}  // namespace eng
