/*
 * Starts the selected stage or opens a fixed scene, with time running again afterwards. bu tests
 * level, stamina and scene name in that order, and the first failure decides what the player sees.
 * Only a start that passes all three spends stamina.
 */
#include "game/meta/flow/loadingsence.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"
#include "game/meta/stamina/getTime.h"

namespace game {

void loadingsence::savegame() {
  if (saveA)
    if (auto* s = saveA->get<save>()) s->savegame();
}

std::string loadingsence::sceneOf(int stage) const {
  const int n = std::min<int>(kStageTableSize, static_cast<int>(a.size()));
  for (int i = 0; i < n; ++i)
    if (i + 1 == stage) return a[static_cast<std::size_t>(i)];
  // An empty name tells bu that the stage has no scene.
  return {};
}

void loadingsence::Tili() {
  if (auto* p = world().assets().load<zb>(records::kProfile)) stampStamina(*p);
}

void loadingsence::bu() {
  auto* p = world().assets().load<zb>(records::kProfile);
  if (!p) return;
  // Stage 5 needs level 4, so a player of level 3 is refused here.
  if (p->lv < sc - 1) {
    if (等级不足) 等级不足->setActive(true);
  } else if (p->体力 <= 0) {
    if (sddd) sddd->setActive(true);
  } else if (std::string name = sceneOf(sc); name.empty() || !world().scenes().has(name)) {
    // Checked before the point is spent: a stage that cannot be entered costs nothing, and no other
    // stage is entered in its place.
    world().log().warning("STAGE: stage " + std::to_string(sc) + " has no scene" +
                          (name.empty() ? std::string() : " named \"" + name + "\"") + "; nothing started");
  } else {
    p->体力 -= 1;
    // The spent point is saved before the scene changes.
    savegame();
    ss = name;
    world().log().info(ss);
    Tili();
    world().loadScene(ss);
    // A pause leaves the time scale at 0, and the stage would begin frozen without this.
    world().time().timeScale = 1;
  }
  // The cap follows the spending: 12 points become 11, then 10. The save after it also covers what
  // Tili did to the profile.
  p->体力 = std::min(p->体力, kStaminaCap);
  savegame();
}

void loadingsence::cs() {
  world().loadScene(测试);
  world().time().timeScale = 1;
}

void loadingsence::Dt() {
  world().loadScene("star");
  world().time().timeScale = 1;
}

}  // namespace game
