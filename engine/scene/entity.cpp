/*
 * Keeps an entity's name, tag, active state and components, and reports changes to its
 * EntityOwner. New values are stored before the owner is called, so its callbacks read the new
 * state and get the old name or tag as an argument. Whether an entity is active in the tree is
 * cached, and recomputed downwards by setActive here and by Transform::setParent.
 */
#include "engine/scene/entity.h"

#include <cassert>
#include <mutex>
#include <cstdint>

namespace eng {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

void detail::reattach(Component& c, Entity& owner) {
  c.entity_ = &owner;
  c.world_ = owner.world();
}

std::int32_t detail::componentTypeIndex(const std::type_info& type) {
  // Keyed by the type's descriptor, one per type in the program, in a fixed open-addressed table so that a
  // type first seen in a steady frame allocates nothing. (Two descriptors for one type, a type seen through
  // a shared library, would only give it two numbers, each learnt on its own.)
  constexpr std::size_t kSlots = 2 * kMaxComponentTypes;
  static std::mutex lock;
  static const std::type_info* keys[kSlots] = {};
  static std::int32_t numbers[kSlots] = {};
  static std::int32_t next = 0;
  std::lock_guard<std::mutex> hold(lock);
  // The product is taken before the remainder. At most kMaxComponentTypes slots, half the table,
  // are ever filled, so the probe below always ends at the type or at an empty slot.
  std::size_t i = (reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9e3779b97f4a7c15ull % kSlots;
  while (keys[i] && keys[i] != &type) i = (i + 1) % kSlots;
  if (keys[i]) return numbers[i];
  // A type that comes too late is not recorded: it gets kNoTypeIndex on each call, and numbers
  // already given stay valid.
  if (next >= kMaxComponentTypes) return kNoTypeIndex;
  keys[i] = &type;
  numbers[i] = next++;
  return numbers[i];
}

// typeid sees the final type only once construction is done; a call from a base constructor would
// cache the base's number.
std::int32_t Component::findTypeIndex() const { return typeIndex_ = detail::componentTypeIndex(typeid(*this)); }

Transform& Component::transform() const { return entity_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && entity_ && entity_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (entity_) entity_->owner().activeChanged(*entity_);
}

Entity::Entity(EntityOwner& owner, std::string name, std::uint64_t serial, ObjectId reserved)
    : Object(reserved), owner_(&owner), world_(owner.world()), name_(std::move(name)), serial_(serial), transform_(*this) {}

Entity::~Entity() = default;

void Entity::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  owner_->nameChanged(*this, old);
}

void Entity::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  owner_->tagChanged(*this, old);
}

Entity* Entity::parent() const { return transform_.parent() ? &transform_.parent()->entity() : nullptr; }

void Entity::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActiveInHierarchy();
}

void Entity::refreshActiveInHierarchy() {
  bool now = activeSelf_ && (!transform_.parent() || transform_.parent()->entity().activeInHierarchy_);
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  // Children read the flag stored just above, so it must be set first. Their owner callbacks run
  // inside this loop, before this entity's own, and must not change the child list being walked.
  for (auto* ch : transform_.children()) ch->entity().refreshActiveInHierarchy();
  if (changed) owner_->activeChanged(*this);
}

Component& Entity::attach(std::unique_ptr<Component> c) {
  assert(c && !c->entity_ && "a component belongs to one entity");
  c->entity_ = this;
  c->world_ = world_;
  Component& ref = *c;
  // Merged before componentAdded, so the owner already sees the new hooks in the entity's mask.
  componentHooks_ |= ref.hooks();
  components_.push_back(std::move(c));
  owner_->componentAdded(ref);
  return ref;
}

// "a/b" finds the first child named a, then b below it; a second child named a is never tried. An
// empty path gives this entity, and "a/" gives a.
Entity* Entity::child(std::string_view path) const {
  const Entity* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Entity* next = nullptr;
    for (auto* ch : at->transform_.children())
      if (ch->entity().name_ == part) {
        next = &ch->entity();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Entity*>(at);
}

Entity& Entity::addChild(std::string name) { return owner_->createEntity(std::move(name), this); }

}  // namespace eng
