/*
 * Switches its own entity off, at start for a profile already in use or later at the first
 * joystick movement.
 */
#include "game/battle/stage/tishi.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/paths.h"
#include "game/data/zb.h"

namespace game {

void tishi::start() {
  if (!profile) profile = world().assets().load<zb>(records::kProfile);
  // A profile that is still null here counts as not fresh.
  bool fresh = profile && profile->lv == 0 && profile->lvint == 0;
  if (!fresh) entity().setActive(false);
}

void tishi::update() {
  auto* s = stick ? stick->get<YaoGan>() : nullptr;
  if (s && glm::dot(s->b, s->b) > 0.0f) entity().setActive(false);
}

}  // namespace game
