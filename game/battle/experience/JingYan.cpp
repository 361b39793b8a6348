#include "game/battle/experience/JingYan.h"

#include "engine/scene/world.h"
#include "game/battle/experience/UI_jingyan.h"
#include "game/battle/paths.h"
#include "game/battle/hero/play.h"
#include "game/presentation/sound_board.h"
#include "game/presentation/sound_keys.h"

namespace game {

void JingYan::update() {
  if (entity().destroyPending()) return;
  eng::Entity* hero = world().find(names::kHero);
  if (!hero) return;
  eng::Vec3 h = hero->transform().position();
  eng::Vec3 p = transform().position();
  auto* hp = hero->get<play>();
  bool fromAnywhere = hp && hp->自动吸经验;
  if (fromAnywhere || glm::distance(h, p) < kPullRange) {
    p += eng::normalizedOrZero(h - p) * kSpeed * world().time().deltaTime;
    transform().setPosition(p);
  }
  if (glm::distance(h, p) < kPickupRange) {
    if (eng::Entity* canvas = world().find("Canvas"))
      if (auto* bar = canvas->get<UI_jingyan>()) bar->jy();
    sounds::play(world(), sounds::kGem);
    world().destroy(entity());
  }
}

}  // namespace game
