#pragma once

namespace eng::detail {

// Runtime state that a copy of a component must not share (bodies, pools, registrations): copying gives a
// fresh, empty one, so an instantiated template starts clean.
template <class T>
struct Fresh : T {
  Fresh() = default;
  Fresh(const Fresh&) : T() {}
  Fresh& operator=(const Fresh&) { return *this; }
};

}  // namespace eng::detail
