/*
 * Shows one field of the selected equipped item, looked up afresh each frame. The slot buttons
 * write the shared slot number through s, update reads it back through inx, slotNumbered turns it
 * into a record of the profile, and dd picks the field to show.
 */
#include "game/meta/equipment/jbz_zb.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/data/paths.h"
#include "game/meta/selection.h"

namespace game {

int jbz_zb::inx() const { return metaSelection(world()).slotNumber; }
void jbz_zb::s(int i) { metaSelection(world()).slotNumber = i; }

// These numbers are not the values of zb::s, so neither may be cast to the other; zz::slotOf
// serves the enumeration. The pointer returned points into p itself.
const zb::zzb* jbz_zb::slotNumbered(const zb& p, int number) {
  switch (number) {
    case 1: return &p.衣服;
    case 2: return &p.鞋子;
    case 3: return &p.武器;
    case 4: return &p.裤子;
    case 5: return &p.手套;
    case 6: return &p.项链;
    default: return nullptr;
  }
}

void jbz_zb::update() {
  const auto* profile = world().assets().load<zb>(records::kProfile);
  if (!profile) return;
  const zb::zzb* item = slotNumbered(*profile, inx());
  // A selection outside 1 to 6 leaves the widget showing what it last showed.
  if (!item) return;
  switch (dd) {
    case ss::攻击: setShownText(entity(), std::to_string(item->攻击)); break;
    case ss::冷却: setShownText(entity(), std::to_string(item->冷却)); break;
    case ss::吸血: setShownText(entity(), std::to_string(item->吸血)); break;
    case ss::护甲: setShownText(entity(), std::to_string(item->护甲)); break;
    case ss::移动: setShownText(entity(), std::to_string(item->移动)); break;
    case ss::击退: setShownText(entity(), std::to_string(item->击退)); break;
    case ss::品质: setShownText(entity(), memberName(item->品质)); break;
    case ss::图片: setShownSprite(&entity(), item->tex); break;
    case ss::名称: setShownText(entity(), item->name); break;
  }
}

}  // namespace game
