/*
 * Handles two kinds of drag: a joystick that turns its handle's offset into the direction b, and
 * an element that slides vertically between two limits. Pointer positions arrive through the begin
 * and move calls, and the joystick's endDrag puts base, handle and b back to rest.
 */
#include "game/battle/hero/YaoGan.h"

#include "engine/scene/entity.h"

namespace game {

void YaoGan::start() {
  // endDrag returns the base here, so this must run before the first drag moves it.
  if (c) d = c->transform().position();
}

void YaoGan::beginDrag(eng::Vec2 pointer) {
  if (c && !fixed) c->transform().setPosition(eng::Vec3(pointer, c->transform().position().z));
}

void YaoGan::drag(eng::Vec2 pointer) {
  if (!a) return;
  auto& handle = a->transform();
  handle.setPosition(eng::Vec3(pointer, handle.position().z));
  eng::Vec3 local = handle.localPosition();
  float len = glm::length(local);
  // Past kRadius the handle is pulled back along its own line, which keeps the direction.
  if (len > kRadius) handle.setLocalPosition(local / len * kRadius);
  local = handle.localPosition();
  len = glm::length(local);
  // b carries direction only, not strength: local (30, 40, 0) gives (0.6, 0.8, 0). The threshold
  // avoids a division by zero at the centre.
  b = len > 0.00001f ? local / len : eng::Vec3(0.0f);
}

void YaoGan::endDrag() {
  if (c) c->transform().setPosition(d);
  if (a) a->transform().setLocalPosition(eng::Vec3(0.0f));
  b = eng::Vec3(0.0f);
}

void drag::beginDrag(eng::Vec2 pointer) { pos = pointer.y; }

void drag::dragMove(eng::Vec2 pointer) {
  eng::Vec3 p = transform().localPosition();
  transform().setLocalPosition(eng::Vec3(p.x, p.y + (pointer.y - pos), p.z));
  // Each call adds only the newest step: a pointer going 100, 110, 115 adds 10, then 5.
  pos = pointer.y;
}

void drag::update() {
  if (transform().localPosition().y >= 750) transform().setLocalPosition(eng::Vec3(0, 750, 0));
  if (transform().localPosition().y <= -700) transform().setLocalPosition(eng::Vec3(0, -700, 0));
}

}  // namespace game
