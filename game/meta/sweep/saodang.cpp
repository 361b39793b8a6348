/*
 * Runs one sweep: it spends a point of stamina, adds a catalogue item to the profile when one
 * fits, then pays gold and lvint. The results stay in sp, jb and jy.
 */
#include "game/meta/sweep/saodang.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/zbk.h"
#include "game/meta/save_path.h"

namespace game {

void saodang::Tili() {
  auto* p = world().assets().load<zb>(records::kProfile);
  if (!p) return;
  p->syear = p->year;
  p->sday = p->day;
  p->smonth = p->month;
  p->shour = p->hour;
}

void saodang::sd() {
  auto* catalogue = world().assets().load<zbk>(records::kCatalogue);
  auto* p = world().assets().load<zb>(records::kProfile);
  if (!p) return;
  // Without stamina nothing is paid; the sdf entity is shown and this one hidden, yet the saves at
  // the end still run.
  if (p->体力 <= 0) {
    setActiveIf(sdf, true);
    entity().setActive(false);
  } else {
    Tili();
    p->体力 -= 1;
    if (catalogue)
      for (std::size_t i = 0; i + 1 < catalogue->zb.size(); ++i) {
        const auto& e = catalogue->zb[i];
        // Only blue items whose 装备等级 equals the player's lv exactly become candidates.
        if (e.品质 == zb::品质::蓝 && e.装备等级 == p->lv) lan.push_back(e);
      }
    if (lan.empty()) {
      // No blue item of this level in the catalogue: the sweep pays the rest and says so.
      sp = nullptr;
      setActiveIf(noItem, true);
    } else {
      const int n = int(lan.size());
      const int index = n > 1 ? world().random().range(0, n - 1) : 0;
      p->a.push_back(lan[std::size_t(index)]);
      sp = lan[std::size_t(index)].tex;
    }
    jb = world().random().range(0, 2);
    p->金币 += jb;
    // The upper argument grows with the level: lv 3 gives 8.
    jy = world().random().range(0, 2 * p->lv + 2);
    p->lvint += jy;
  }
  // Saving comes last, so the file receives the spent stamina together with the rewards.
  saveThrough(saveA);
  saveByName(world());
}

}  // namespace game
