/*
 * Each camera looks the hero up once in start, then every update moves it through the shared
 * follow with its own limits.
 */
#include "game/battle/stage/Cameras.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {
namespace {

void follow(eng::Transform& camera, const eng::Ref<eng::Entity>& hero, float xMax, float yMax) {
  if (!hero) return;
  eng::Vec3 h = hero->transform().position();
  camera.setPosition(eng::Vec3(std::clamp(h.x, -xMax, xMax), std::clamp(h.y, -yMax, yMax), camera.position().z));
}

}  // namespace

void Cameras::start() { a = world().find(names::kHero); }
void Cameras::update() { follow(transform(), a, 16.5f, 1.8f); }

void Cameras1::start() { a = world().find(names::kHero); }
// A y limit of 0 pins the camera to y 0, leaving at most 1 unit of sideways travel.
void Cameras1::update() { follow(transform(), a, 1.0f, 0.0f); }

}  // namespace game
