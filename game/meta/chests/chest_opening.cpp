/*
 * Runs two timed animations on the unscaled clock. The chest's timer is zeroed by onEnable, grows
 * in update and, once it reaches seconds, hands the screen over from chest to reveal. The floating
 * text's timer drives its fade and ends in its destruction.
 */
#include "game/meta/chests/chest_opening.h"

#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "engine/ui/graphics.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

void chest_opening::onEnable() {
  t = 0;
  if (chest) {
    chest->setActive(true);
    chest->transform().setLocalScale(eng::Vec3(1.0f));
  }
  if (reveal) reveal->setActive(false);
}

void chest_opening::update() {
  // Real time: the screens between runs may sit under a paused clock.
  t += world().time().unscaledDeltaTime;
  if (t < seconds) {
    if (chest) {
      const float k = t / seconds;
      chest->transform().setLocalScale(eng::Vec3(1.0f + 0.25f * k, 1.0f + 0.25f * k, 1.0f));
      // The shake, unless the player turned shakes off: then the chest only swells.
      const float shake = readability(world()).flashAndShake ? std::sin(t * 40.0f) * 8.0f * k : 0.0f;
      // The swing widens with k: at t 0.4 of 0.8, k is 0.5, so the chest tilts at most 4 degrees
      // either way and is scaled by 1.125.
      chest->transform().setLocalRotation(eng::quatFromZDegrees(shake));
    }
    return;
  }
  if (chest && chest->activeSelf()) chest->setActive(false);
  if (reveal && !reveal->activeSelf()) reveal->setActive(true);
  // Set on every frame after the reveal, so a name that changes late still shows.
  if (name && drawnName) setShownText(*name, drawnName());
}

void rise_and_fade::update() {
  const float dt = world().time().unscaledDeltaTime;
  t += dt;
  auto p = transform().localPosition();
  transform().setLocalPosition(eng::Vec3(p.x, p.y + speed * dt, p.z));
  const float alpha = t < life ? 1.0f - t / life : 0.0f;
  for (auto* text : entity().getAllInChildren<eng::ui::Text>()) text->color.a = alpha;
  if (t >= life) world().destroy(entity());
}

}  // namespace game
