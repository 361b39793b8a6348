#pragma once
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>

#include "engine/scene/object.h"

namespace eng {

class Entity;
class Transform;
class World;
class Component;

namespace detail {
// Puts a component rebuilt in place back on its entity (see resetAs).
void reattach(Component& c, Entity& owner);
}  // namespace detail

// Base of every behaviour attached to an entity. The World calls these in the frame's order (see world.h).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // a copy belongs to no entity until it is attached
  ~Component() override = default;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  // The World the entity lives in; null for a component of a template.
  World* worldPtr() const;
  World& world() const { return *worldPtr(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool started() const { return started_; }
  // Enabled, and the entity active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}   // after start, each time the component becomes active again
  virtual void onDisable() {}  // each time a started component stops being active
  virtual void onCollisionEnter2D(Entity& /*other*/) {}
  virtual void onCollisionStay2D(Entity& /*other*/) {}
  virtual void onTriggerEnter2D(Entity& /*other*/) {}
  virtual void onTriggerStay2D(Entity& /*other*/) {}
  // A particle of another entity's system hit this entity (argument: the emitter), or a particle of this
  // entity's system hit another (argument: the entity hit).
  virtual void onParticleCollision(Entity& /*emitterOrHit*/) {}
  virtual void onGUI() {}
  virtual void onDestroy() {}
  virtual void onFocusChanged(bool /*focused*/) {}
  // Animation events call this with the event's name and float; true when the name was handled.
  virtual bool message(std::string_view /*name*/, float /*arg*/) { return false; }

  virtual std::unique_ptr<Component> clone() const = 0;
  // Makes this component, kept by the World for reuse, a copy of `source` (a component of the same type in
  // a template) in place: by copy assignment where the type has one, so its buffers keep their capacity,
  // otherwise by building it anew in the same storage. Called inside the World's clone scope.
  virtual void resetFrom(const Component& source) = 0;

 protected:
  // Used only by a derived type's own copy assignment: identity, entity and run state are never copied.
  Component& operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
  }

 private:
  friend class Entity;
  friend class World;
  friend void detail::reattach(Component&, Entity&);
  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool wasActive_ = false;  // last state reported through onEnable/onDisable
  std::size_t worldSlot_ = 0;
};

namespace detail {
// resetFrom for a component of type T (see Component::resetFrom).
template <class T>
void resetAs(T& self, const Component& source) {
  const T& from = static_cast<const T&>(source);
  if constexpr (std::is_copy_assignable_v<T>) {
    self = from;
  } else {
    Entity* owner = &self.entity();
    self.~T();
    Component* fresh = ::new (static_cast<void*>(&self)) T(from);
    reattach(*fresh, *owner);
  }
}
}  // namespace detail

// Derive components from this: copies are made with T's copy constructor.
template <class T>
struct ComponentOf : Component {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& source) override { detail::resetAs(static_cast<T&>(*this), source); }
};

}  // namespace eng
