/*
 * Keeps the selected stage in num, which other components read directly, and passes it on to the
 * entity's animator. scence takes it from the profile; the two step methods move it by one.
 */
#include "game/meta/flow/ifscene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/zb.h"

namespace game {

void ifscene::showNumber(bool playState) {
  auto* anim = entity().get<eng::Animator>();
  if (!anim) return;
  if (playState) anim->play(std::to_string(num));
  anim->setInteger("num", num);
}

void ifscene::scence() {
  auto* profile = world().assets().load<zb>(records::kProfile);
  num = profile ? profile->lv + 1 : 1;
  showNumber(true);
}

void ifscene::Transformoffect() {
  // From a start above the limit, such as 51, one step forward lands on 48, while a step back
  // gives 50.
  num = num + 1 >= kLastSelectableStage ? kLastSelectableStage : num + 1;
  showNumber(false);
}

void ifscene::Transformoffect1() {
  num = num - 1 <= 1 ? 1 : num - 1;
  world().log().info("sss");
  showNumber(false);
}

}  // namespace game
