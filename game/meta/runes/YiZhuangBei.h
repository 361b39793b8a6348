#pragma once
// One widget of the rune socket detail panel. The instance on `v` holds the selected socket; the
// socket buttons select through it and its take-out button empties the socket.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {


struct YiZhuangBei : eng::ComponentOf<YiZhuangBei> {
  enum class f : int { 图片 = 0, 攻击 = 1, 吸血 = 2, 移动 = 3, 击退 = 4, 冷却 = 5, 护甲 = 6, 品质 = 7, 词条 = 8, 名字 = 9 };

  int s = 1;                      // the selected socket number, 1 to 10
  int s1 = 1;                     // working copy of s
  FWk1::zzb zzb;                  // copy of the selected socket's record
  YiZhuangBei::f d = f::图片;     // which field this widget shows
  ::game::zb* zb = nullptr;       // the profile
  ::game::FWk1* fwk = nullptr;
  SpriteRef spr = nullptr;
  FWk1::zzb ss;                   // the blank record written into an emptied socket
  eng::Ref<eng::Entity> ssd;      // the socket detail panel with the take-out button
  eng::Ref<eng::Entity> v;        // carries the YiZhuangBei that holds the selection

  void O(int i);    // select socket i; open the panel when it holds a rune
  void xiexia();    // take the rune out of the selected socket

  void update() override;
};

}  // namespace game
