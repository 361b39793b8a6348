#include "engine/anim/animation_service.h"

#include <algorithm>

#include "engine/anim/clip.h"
#include "engine/scene/world.h"

namespace eng {

AnimatedComponent::~AnimatedComponent() { leave(); }

void AnimatedComponent::join() {
  if (service_) return;
  World* w = worldPtr();
  if (!w || !isActiveAndEnabled()) return;
  w->service<AnimationService>().add(*this);
}

void AnimatedComponent::leave() {
  if (service_) service_->remove(*this);
}

bool AnimatedComponent::sendEvent(const AnimationEvent& e, std::string_view clipName) {
  Entity& self = entity();
  bool handled = false;
  // By index: a handler may add components to this entity.
  for (std::size_t i = 0; i < self.components().size(); ++i)
    handled = self.components()[i]->message(e.name, e.arg) || handled;
  if (!handled) warnOnce("event \"" + e.name + "\" of clip \"" + std::string(clipName) + "\" has no receiver");
  return handled;
}

void AnimatedComponent::warnOnce(const std::string& what) const {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  if (World* w = worldPtr()) w->log().warning("ANIM: \"" + entity().name() + "\": " + what);
}

void AnimationService::add(AnimatedComponent& c) {
  c.service_ = this;
  c.slot_ = list_.size();
  list_.push_back(&c);
  ++live_;
}

void AnimationService::remove(AnimatedComponent& c) {
  if (c.service_ != this) return;
  list_[c.slot_] = nullptr;
  c.service_ = nullptr;
  --live_;
  holes_ = true;  // closed once a frame, before the pass: a crowd dying together costs one sweep
}

void AnimationService::compact() {
  if (!holes_) return;
  std::erase(list_, nullptr);
  for (std::size_t i = 0; i < list_.size(); ++i) list_[i]->slot_ = i;
  holes_ = false;
}

void AnimationService::animation(World& world, float dt) {
  compact();
  running_ = true;
  float unscaled = world.time().unscaledDeltaTime;
  // Those that join during the pass (an event turned an entity on) start with the next frame.
  for (std::size_t i = 0, n = list_.size(); i < n; ++i)
    if (AnimatedComponent* c = list_[i]) c->advance(c->unscaledTime ? unscaled : dt);
  running_ = false;
  compact();
}

}  // namespace eng
