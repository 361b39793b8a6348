#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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
  // The World the entity lives in; null for a component of a template. Kept from the entity when attached.
  World* worldPtr() const { return world_; }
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

  // A small number for this component's own (most derived) type, the same for every component of that
  // type in the process; found once per component, then kept.
  std::int32_t typeIndex() const { return typeIndex_ >= 0 ? typeIndex_ : findTypeIndex(); }

  // Which of the frame's hooks this component's type overrides (bits below): the World calls update and
  // lateUpdate only on components that have them, and contacts that last (reported every physics step) go
  // only to components that listen. Asked once per component, then kept.
  static constexpr std::uint8_t kCollisionStayHandler = 1, kTriggerStayHandler = 2, kUpdateHook = 4,
                                kLateUpdateHook = 8, kAllHooks = 15;
  std::uint8_t hooks() const {
    if (hooks_ == kHooksUnknown) hooks_ = declaredHooks();
    return hooks_;
  }

  virtual std::unique_ptr<Component> clone() const = 0;
  // Makes this component, kept by the World for reuse, a copy of `source` (a component of the same type in
  // a template) in place: by copy assignment where the type has one, so its buffers keep their capacity,
  // otherwise by building it anew in the same storage. Called inside the World's clone scope.
  virtual void resetFrom(const Component& source) = 0;

 protected:
  // The hooks() of this type; a type that does not say (one not made through ComponentOf or the engine's
  // other component templates) counts as having them all.
  virtual std::uint8_t declaredHooks() const { return kAllHooks; }

  // Used only by a derived type's own copy assignment: identity, entity and run state are never copied.
  Component& operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
  }

 private:
  friend class Entity;
  friend class World;
  friend void detail::reattach(Component&, Entity&);
  std::int32_t findTypeIndex() const;
  Entity* entity_ = nullptr;
  World* world_ = nullptr;  // the entity's
  bool enabled_ = true;
  bool started_ = false;
  bool wasActive_ = false;  // last state reported through onEnable/onDisable
  static constexpr std::uint8_t kHooksUnknown = 0xff;
  mutable std::uint8_t hooks_ = kHooksUnknown;
  mutable std::int32_t typeIndex_ = -1;  // not yet found
  std::size_t worldSlot_ = 0;
  std::size_t updateSlot_ = 0, lateUpdateSlot_ = 0;  // places in the World's lists of those it updates
};

namespace detail {
// The number typeIndex() gives for a component whose most derived type is `type`: 0, 1, 2... in the order
// the types are first seen, or kNoTypeIndex once kMaxComponentTypes types have numbers.
inline constexpr std::int32_t kMaxComponentTypes = 1024;
inline constexpr std::int32_t kNoTypeIndex = kMaxComponentTypes;
std::int32_t componentTypeIndex(const std::type_info& type);

// Whether a component of a given type is a T, and where its T part lies: found once per pair of types with
// dynamic_cast, then read from a table indexed by the component's type number. A type's layout is the same
// for every object of it, so the offset found once holds for all of them, a cross-cast to a second base
// included. The table is a fixed array (nothing is allocated when a pair is first seen): 0 not yet known,
// 2 not a T, odd a T at offset (entry >> 1) bytes from the Component. Lookups happen on the World's thread.
template <class T>
struct ComponentMatch {
  static inline std::int32_t table[kMaxComponentTypes] = {};

  static T* cast(Component* c) {
    std::int32_t type = c->typeIndex();
    if (type >= kMaxComponentTypes) return dynamic_cast<T*>(c);
    std::int32_t entry = table[type];
    if (entry & 1) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (entry >> 1));
    if (entry == 2) return nullptr;
    T* t = dynamic_cast<T*>(c);
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    table[type] = t ? static_cast<std::int32_t>(reinterpret_cast<Byte*>(t) - reinterpret_cast<char*>(c)) * 2 + 1 : 2;
    return t;
  }
};
}  // namespace detail

// What dynamic_cast<T*>(c) gives (null for a null c), without its walk of the type tree and name compares.
template <class T>
T* componentCast(Component* c) {
  return c ? detail::ComponentMatch<T>::cast(c) : nullptr;
}
template <class T>
T* componentCast(const Component* c) {
  static_assert(std::is_const_v<T>, "componentCast: a const component casts to a const type");
  return componentCast<T>(const_cast<Component*>(c));
}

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

namespace detail {
// declaredHooks for a component made as a T: what T (or a base between it and Component) overrides. A type
// derived from T in turn may override more and says nothing of its own, so it counts as having them all.
template <class T>
std::uint8_t hooksOf(const Component& self) {
  if (typeid(self) != typeid(T)) return Component::kAllHooks;
  using Handler = void (Component::*)(Entity&);
  using Hook = void (Component::*)();
  std::uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionStay2D), Handler>) bits |= Component::kCollisionStayHandler;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay2D), Handler>) bits |= Component::kTriggerStayHandler;
  if constexpr (!std::is_same_v<decltype(&T::update), Hook>) bits |= Component::kUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) bits |= Component::kLateUpdateHook;
  return bits;
}
}  // namespace detail

// Derive components from this: copies are made with T's copy constructor.
template <class T>
struct ComponentOf : Component {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& source) override { detail::resetAs(static_cast<T&>(*this), source); }

 protected:
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

}  // namespace eng
