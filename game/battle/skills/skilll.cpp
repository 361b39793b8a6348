#include "game/battle/skills/skilll.h"

#include "engine/scene/world.h"
#include "game/data/MyData.h"

namespace game {

eng::Ref<eng::Entity> skilll::pick(const Row& row, int entry) const {
  int level = sklll && int(sklll->cccc.size()) > entry ? sklll->cccc[entry].lv : 0;
  return level >= 1 && level <= 6 ? row[level - 1] : N;
}

void skilll::ffaa() {
  // Everything tagged "skill" now, including objects of an earlier refresh in this same frame.
  for (eng::Entity* e : world().findWithTag("skill")) world().destroy(*e);
  f = Fire();
  B = FeiBiao();
  D = DaoDan();
  光圈pos = GQ();
  轮子pos = LZ();
  毒pos = Du();
  石pos = shi();
  for (auto* chosen : {&f, &B, &D, &轮子pos, &光圈pos, &毒pos, &石pos})
    if (*chosen) world().instantiate(*chosen, entity());  // an unset template is skipped
}

void skilll::start() {
  if (sklll)
    for (int i = 0; i < int(sklll->cccc.size()) && i < MyData::entryCount; ++i) sklll->cccc[i].lv = i == 0 ? 1 : 0;
  ffaa();
}

}  // namespace game
