#pragma once
#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class PhysicsWorld;

// Pushes the dynamic Rigidbody2D of its entity on every physics step: `force` in world axes, `relativeForce`
// in the body's own axes (turned with it), `torque` in newton-metres. All three may be read and changed at
// any time. Without a dynamic Rigidbody2D on the entity it does nothing.
class ConstantForce2D final : public ComponentOf<ConstantForce2D> {
 public:
  Vec2 force{0.0f};
  Vec2 relativeForce{0.0f};
  float torque = 0.0f;

  void start() override;
  void onDestroy() override;
  ~ConstantForce2D() override;

 private:
  friend class PhysicsWorld;
  void leave();
  struct Link {
    PhysicsWorld* physics = nullptr;
    std::size_t slot = 0;
    Ref<Rigidbody2D> body;
  };
  detail::Fresh<Link> link_;
};

}  // namespace eng
