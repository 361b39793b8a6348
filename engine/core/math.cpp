#include "engine/core/math.h"

namespace eng {

Quat lookRotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len <= 0.00001f) return identityQuat();
  Vec3 z = forward / len;
  Vec3 x = glm::cross(up, z);
  if (glm::length(x) <= 0.00001f) {
    // The hint is parallel to the view direction: fall back to another world axis.
    Vec3 alt = std::abs(z.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    x = glm::cross(alt, z);
  }
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace eng
