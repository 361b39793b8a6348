#pragma once
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Entity;

// Position, rotation and scale of an entity relative to its parent, and the tree of parents and children.
// forward = +z, right = +x, up = +y; a negative x scale flips a sprite.
class Transform {
 public:
  explicit Transform(Entity& owner) : entity_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return *entity_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = q;
    ++version_;
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
  }

  // A root's (most entities') world values are its local ones: those are read here without a call.
  Vec3 position() const { return parent_ ? positionUnderParent() : localPosition_; }
  void setPosition(Vec3 p) {
    if (parent_)
      setPositionUnderParent(p);
    else
      setLocalPosition(p);
  }
  Quat rotation() const { return parent_ ? rotationUnderParent() : localRotation_; }
  void setRotation(Quat q);
  Vec3 lossyScale() const { return parent_ ? lossyScaleUnderParent() : localScale_; }
  Vec3 eulerAnglesDegrees() const;
  void setEulerAnglesDegrees(Vec3 degrees);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  // Turn so that forward points at target, up leaning toward the hint. No change when target is here.
  void lookAt(Vec3 target, Vec3 upHint = Vec3(0, 1, 0));
  void translate(Vec3 delta) { setPosition(position() + delta); }

  Mat4 localMatrix() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Reparent; with worldPositionStays the world pose is kept, otherwise the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  bool isChildOf(const Transform& ancestor) const;

  // Bumped on every change of this transform's own values; lets bridges notice moves cheaply.
  std::uint32_t version() const { return version_; }

 private:
  friend class Entity;
  friend class World;
  Vec3 positionUnderParent() const;
  void setPositionUnderParent(Vec3 p);
  Quat rotationUnderParent() const;
  Vec3 lossyScaleUnderParent() const;
  Entity* entity_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityQuat();
  Vec3 localScale_{1.0f};
  std::uint32_t version_ = 0;
};

}  // namespace eng
