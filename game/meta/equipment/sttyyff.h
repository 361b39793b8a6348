#pragma once
// One of the six stat totals on the equipment screen, as the last run start computed them.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct sttyyff : eng::ComponentOf<sttyyff> {
  enum class s : int { 攻击力 = 0, 吸血 = 1, 护甲 = 2, 击退 = 3, 移动 = 4, 冷却 = 5 };

  ::game::zb* zb = nullptr;     // the profile
  sttyyff::s ss = s::攻击力;    // which total
  int a = 0;                    // the value last shown

  void update() override;
};

}  // namespace game
