#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A boss's attacks, called by its animation clips at their key frames: shots from the emission point `pos`,
// shots around the hero, the dasher's dash, and the end of the brute's and the dasher's chase. A boss that
// is down (bossing::down) starts no attack: the clip it was in may still call them, and nothing comes.
struct BossSkill : eng::ComponentOf<BossSkill> {
  eng::Ref<eng::Entity> pos;  // the emission point
  eng::Ref<eng::Entity> skill01, skill02, skill03, skill04;
  eng::Ref<eng::Entity> boss;
  bool s02isplay = true;
  eng::Vec3 ss{0.0f};  // the hero's position kept by s05

  void s01();
  void s02();
  void s03();
  void s04(float a);
  void s04_end(float a);
  void s05(float a);
  void s06(float a);
  void skillend();
  void skillend1();

  bool message(std::string_view name, float arg) override;

 private:
  bool bossDown() const;
  void shotAwayFromKept(float a);
};

}  // namespace game
