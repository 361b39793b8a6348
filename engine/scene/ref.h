#pragma once
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/scene/object.h"

namespace eng {

// A weak handle to an entity or a component: reads as null once the target has been destroyed (at the end
// of the frame in which it was marked). Copying a Ref while a template is being cloned points it at the
// copy's matching object when the target lies inside the cloned tree.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
  Ref(const Ref& other) : id_(detail::remap(other.id_)) {}
  Ref& operator=(const Ref& other) {
    id_ = detail::remap(other.id_);
    return *this;
  }
  template <class U>
  Ref(const Ref<U>& other) : id_(detail::remap(other.id())) {
    static_assert(std::is_base_of_v<T, U>, "a Ref converts only to a base class");
  }

  T* get() const { return static_cast<T*>(detail::lookup(id_)); }
  // Reaching through a Ref whose target is gone is a programmer's mistake: check the Ref first (Debug
  // builds stop here; get() is the way to ask).
  T* operator->() const {
    T* t = get();
    assert(t && "Ref: reached through a handle whose target has been destroyed or was never set");
    return t;
  }
  T& operator*() const {
    T* t = get();
    assert(t && "Ref: reached through a handle whose target has been destroyed or was never set");
    return *t;
  }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  ObjectId id_;
};

}  // namespace eng
