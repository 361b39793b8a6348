#pragma once
// One widget of the rune bag's detail panel; the install and discard buttons call the one on the
// entity that the bag cells select through.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct FW_zb1 : eng::ComponentOf<FW_zb1> {
  enum class ss : int { 攻击 = 0, 冷却 = 1, 吸血 = 2, 护甲 = 3, 移动 = 4, 品质 = 5, 击退 = 6, 图片 = 7, 名字 = 8, LV = 9 };

  ::game::zb* zb = nullptr;       // the profile, loaded by path on every frame after the first
  int iii = 0;                    // the selected bag index
  int inx = 0;                    // working copy of iii
  eng::Ref<eng::Entity> 等级不足;  // shown when the player's level is below the rune's
  eng::Ref<eng::Entity> save;     // the entity named "save", found at start
  FW_zb1::ss dd = ss::攻击;       // which field this widget shows
  bool vb = false;                // the first frame has passed
  // Shown when the selection names no rune (nothing changes then).
  eng::Ref<eng::Entity> notice;

  void anz();     // install the selected bag rune
  void mailee();  // discard the selected bag rune

  void start() override;
  void update() override;
};

}  // namespace game
