#pragma once

namespace eng::detail {

// Runtime state that a copy of a component must not share (bodies, pools, registrations): copying gives a
// fresh, empty one, so an instantiated template starts clean. Assigning empties it the same way, but keeps
// the buffers' capacity, so a component reset for reuse does not go back to the heap.
template <class T>
struct Fresh : T {
  Fresh() = default;
  Fresh(const Fresh&) : T() {}
  Fresh& operator=(const Fresh&) {
    const T blank = T();
    static_cast<T&>(*this) = blank;
    return *this;
  }
};

}  // namespace eng::detail
