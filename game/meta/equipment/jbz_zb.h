#pragma once
// One widget of the equipped-slot detail card: shows one field of the selected slot's item. The six
// slot buttons select the slot for every widget at once.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct jbz_zb : eng::ComponentOf<jbz_zb> {
  enum class ss : int { 攻击 = 0, 冷却 = 1, 吸血 = 2, 护甲 = 3, 移动 = 4, 品质 = 5, 击退 = 6, 图片 = 7, 名称 = 8 };

  jbz_zb::ss dd = ss::攻击;  // which field this widget shows

  // The selected slot number (1 clothes, 2 shoes, 3 weapon, 4 trousers, 5 gloves, 6 necklace), shared.
  int inx() const;
  // Selects slot number i for every widget; bound to the six slot buttons.
  void s(int i);

  void update() override;

  // The equipped record of slot number 1 to 6 (the screen's own numbering); null for any other.
  static const zb::zzb* slotNumbered(const zb& profile, int number);
};

}  // namespace game
