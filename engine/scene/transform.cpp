/*
 * Computes world poses on demand by walking up the parents; nothing is cached, so moving a parent
 * needs no update below it. Setters for world values convert to local ones through the parent and
 * store those. A child's version therefore stays the same when only an ancestor moves.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/entity.h"

namespace eng {

Mat4 Transform::localMatrix() const {
  // Applied to a point from right to left: scale, then rotation, then translation.
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::toMat4(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
  return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }

// The UnderParent helpers dereference parent_ unchecked; their callers test it first.
Vec3 Transform::positionUnderParent() const { return parent_->transformPoint(localPosition_); }

void Transform::setPositionUnderParent(Vec3 p) { setLocalPosition(parent_->inverseTransformPoint(p)); }

Quat Transform::rotationUnderParent() const { return parent_->rotation() * localRotation_; }

void Transform::setRotation(Quat q) {
  setLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

Vec3 Transform::lossyScaleUnderParent() const { return parent_->lossyScale() * localScale_; }

Vec3 Transform::eulerAnglesDegrees() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::setEulerAnglesDegrees(Vec3 d) { setRotation(Quat(glm::radians(d))); }

void Transform::lookAt(Vec3 target, Vec3 upHint) {
  Vec3 dir = target - position();
  if (glm::length(dir) <= 0.00001f) return;
  setRotation(lookRotation(dir, upHint));
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child and setParent also refuses to make it
  // its own parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(*this)) return;  // a cycle would lose the subtree
  // The world pose must be read before relinking, since afterwards these getters would go through
  // the new parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(pos);
    setRotation(rot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 6 under a parent scaled 2 becomes local 3. An axis where the parent's scale is 0
    // keeps the old world value, avoiding a division by zero.
    setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  ++version_;
  // The new parent may differ in activity, so the cached flags of the whole subtree are
  // recomputed.
  entity_->refreshActiveInHierarchy();
}

}  // namespace eng
