#pragma once
// Vectors and rotations for the engine and the game: glm under short names.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline Quat identityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation about the z axis, the only one a 2D game turns around.
inline Quat quatFromZDegrees(float degrees) { return glm::angleAxis(degrees * kDeg2Rad, Vec3(0, 0, 1)); }

// Unit vector in the direction of v, or zero when v is too short to have a direction.
inline Vec3 normalizedOrZero(Vec3 v) {
  float len = glm::length(v);
  return len > 0.00001f ? v / len : Vec3(0.0f);
}
inline Vec2 normalizedOrZero(Vec2 v) {
  float len = glm::length(v);
  return len > 0.00001f ? v / len : Vec2(0.0f);
}

// The rotation whose +z axis points along `forward` and whose +y axis leans toward `up`.
// When the two are parallel the up hint cannot be honoured and a perpendicular one is chosen.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

}  // namespace eng
