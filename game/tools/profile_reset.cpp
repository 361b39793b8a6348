/*
 * Copies the default profile's play fields over the live one, then has the save component save and
 * reload it.
 */
#include "game/tools/profile_reset.h"

#include <string>

#include "engine/scene/world.h"
#include "game/data/save.h"
#include "game/data/zb.h"

namespace game {

void copyDefaultProfile(const zb& from, zb& to, bool withGiftFlags, eng::Log& log) {
  // A play field added to zb is reset only if it gets a line here.
  to.a = from.a;
  to.lv = from.lv;
  to.lvint = from.lvint;
  to.体力 = from.体力;
  to.天赋 = from.天赋;
  to.金币 = from.金币;
  to.衣服 = from.衣服;
  to.武器 = from.武器;
  to.裤子 = from.裤子;
  to.手套 = from.手套;
  to.鞋子 = from.鞋子;
  to.项链 = from.项链;
  to.攻击 = from.攻击;
  to.吸血 = from.吸血;
  to.移动 = from.移动;
  to.击退 = from.击退;
  to.冷却 = from.冷却;
  to.护甲 = from.护甲;
  to.FW1 = from.FW1;
  to.FW2 = from.FW2;
  to.FW3 = from.FW3;
  to.FW4 = from.FW4;
  to.FW5 = from.FW5;
  to.FW6 = from.FW6;
  to.FW7 = from.FW7;
  to.FW8 = from.FW8;
  to.FW9 = from.FW9;
  to.FW10 = from.FW10;
  to.FWFK = from.FWFK;
  if (!withGiftFlags) return;
  if (from.礼包.size() < to.礼包.size())
    log.error("RESET: the default profile has " + std::to_string(from.礼包.size()) + " gift flags, the live one " +
              std::to_string(to.礼包.size()) + "; the flags past the default's end are kept");
  // With 5 live flags and 3 defaults, entries 0 to 2 are overwritten and 3 and 4 stay.
  for (std::size_t k = 0; k < to.礼包.size() && k < from.礼包.size(); ++k) to.礼包[k] = from.礼包[k];
}

void resetProfile(eng::World& world, zb* live, const zb* defaults, const eng::Ref<eng::Entity>& saver,
                  bool withGiftFlags) {
  if (!live || !defaults) return;
  copyDefaultProfile(*defaults, *live, withGiftFlags, world.log());
  // Without a saver the copy still stands in the live object, but nothing is saved here.
  if (!saver) return;
  if (auto* s = saver->get<save>()) {
    // Saving comes first: a read-back before it could bring the old values over the copy.
    s->savegame();
    s->loadinggame();
  }
}

}  // namespace game
