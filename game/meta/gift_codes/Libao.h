#pragma once
// The gift screen's confirm: the typed text is compared with the fifteen codes; an unclaimed pack is granted
// once per profile by its claim position in 礼包, the restore code resets the profile, and the profile is
// saved whatever happened.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/FWk1.h"
#include "game/data/zb.h"

namespace game {

struct Libao : eng::ComponentOf<Libao> {
  // Claim positions in 礼包, in the table's order (starter .. rune 5); the two later equipment packs have
  // positions of their own after the first twelve.
  static constexpr std::array<int, 14> kClaim{0, 1, 2, 3, 4, 5, 6, 12, 13, 7, 8, 9, 10, 11};
  static constexpr int kGold = 100;

  game::zb* zzb = nullptr;
  eng::Ref<eng::Entity> text;  // the label holding what was typed
  zb::lb wu{true, "已领取"};
  eng::Ref<eng::Entity> save;
  eng::Ref<eng::Entity> wnzi;      // notice template
  eng::Ref<eng::Entity> wenzipos;  // the notice's parent
  std::vector<zb::zzb> 新手礼包1, 经典礼包1, 装备礼包11, 装备礼包21, 装备礼包31, 装备礼包41, 装备礼包51, 装备礼包61;
  std::vector<FWk1::zzb> 符文礼包11, 符文礼包21, 符文礼包31, 符文礼包41, 符文礼包51;
  std::int32_t 金钱礼包1 = 0;  // kept with the packs; the gold pack always gives kGold

  void ischuxian();
};

}  // namespace game
