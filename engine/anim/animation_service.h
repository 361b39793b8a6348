#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace eng {

class AnimationService;
struct AnimationEvent;

// Base of the components the AnimationService advances (Animator, SkeletonAnimation). They join the service
// when they start and whenever they become active again, and leave it when they stop being active or go.
class AnimatedComponent : public Component {
 public:
  AnimatedComponent() = default;
  AnimatedComponent(const AnimatedComponent& other) : Component(other), unscaledTime(other.unscaledTime) {}
  // Reset to another's settings (a kept copy made new): it keeps no place in the service and no warnings.
  AnimatedComponent& operator=(const AnimatedComponent& other) {
    leave();
    Component::operator=(other);
    unscaledTime = other.unscaledTime;
    warned_.clear();
    return *this;
  }
  ~AnimatedComponent() override;

  // Advance on the unscaled frame time, so that the animation plays while the time scale is 0 (a result
  // screen shown over a frozen game). Off: nothing moves while the time scale is 0.
  bool unscaledTime = false;

  // One frame of dt seconds (already scaled, or unscaled, as the component asked). Called by the service;
  // tests and tools may call it directly.
  virtual void advance(float dt) = 0;

  void start() override { join(); }
  void onEnable() override { join(); }
  void onDisable() override { leave(); }
  void onDestroy() override { leave(); }

 protected:
  // Calls message(name, arg) on every component of this entity; true when one of them handled it. A name
  // nobody handles is logged once per component.
  bool sendEvent(const AnimationEvent& e, std::string_view clipName);
  // Logs "ANIM: "entity": what" the first time this component meets the problem; a content mistake met every
  // frame must not flood the log.
  void warnOnce(const std::string& what) const;

 private:
  friend class AnimationService;
  void join();
  void leave();
  AnimationService* service_ = nullptr;
  std::size_t slot_ = 0;
  mutable std::vector<std::string> warned_;  // problems already reported
};

// Phase 6 of the frame: advances every active Animator and SkeletonAnimation, in the order they joined, on
// the scaled dt (or the unscaled one for those that ask).
class AnimationService final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::animation;
  explicit AnimationService(World&) {}
  void animation(World& world, float dt) override;

  std::size_t count() const { return live_; }

 private:
  friend class AnimatedComponent;
  void add(AnimatedComponent& c);
  void remove(AnimatedComponent& c);
  void compact();

  std::vector<AnimatedComponent*> list_;  // null where one left during a pass
  std::size_t live_ = 0;
  bool holes_ = false;
  bool running_ = false;
};

}  // namespace eng
