#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace eng {

class Entity;

// Who holds entities: the World for scene entities, the template store for prototypes. Entities tell their
// holder about changes it indexes.
class EntityOwner {
 public:
  virtual ~EntityOwner() = default;
  virtual Entity& createEntity(std::string name, Entity* parent) = 0;
  virtual void componentAdded(Component&) {}
  virtual void nameChanged(Entity&, const std::string& /*oldName*/) {}
  virtual void tagChanged(Entity&, const std::string& /*oldTag*/) {}
  virtual void activeChanged(Entity&) {}
  virtual World* world() { return nullptr; }
};

class Entity final : public Object {
 public:
  Entity(EntityOwner& owner, std::string name, std::uint64_t serial, ObjectId reserved = {});
  ~Entity() override;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Entity* parent() const;
  // null for a template's entities; asked of the owner once, when the entity is made
  World* world() const { return world_; }
  EntityOwner& owner() const { return *owner_; }
  // Marked for destruction at the end of this frame.
  bool destroyPending() const { return destroyPending_; }
  std::uint64_t serial() const { return serial_; }  // creation order

  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must be a component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& attach(std::unique_ptr<Component> c);

  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this entity included; inactive children only when asked.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* child : transform_.children())
      if (auto* t = child->entity().getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // Calls fn(T&) for each such component here and below, in the order getAllInChildren lists them, without
  // building the list.
  template <class T, class F>
  void forEachInChildren(F&& fn, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) fn(*t);
    for (auto* ch : transform_.children()) ch->entity().forEachInChildren<T>(fn, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Every hook (Component::hooks()) that some component of this entity has, kept as they come and go.
  std::uint8_t componentHooks() const { return componentHooks_; }

  // A direct child by name, or a path of names separated by '/'.
  Entity* child(std::string_view path) const;
  Entity& addChild(std::string name);

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    for (auto* ch : transform_.children()) ch->entity().collectInChildren<T>(out, includeInactive);
  }
  void refreshActiveInHierarchy();

  EntityOwner* owner_;
  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  std::uint8_t componentHooks_ = 0;
  std::uint64_t serial_;
  // The template entity this one is a copy of (null for any other), and its place in the World's list of
  // entities.
  const Entity* prototype_ = nullptr;
  std::size_t worldIndex_ = 0;
  // The World's lists of its name and its tag that it was last put in (the World's business; see Index).
  void* nameList_ = nullptr;
  void* tagList_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
