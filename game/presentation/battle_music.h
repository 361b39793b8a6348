#pragma once
// The battle's music: it sits beside the music's AudioSource and changes its loop to the boss theme once the
// stage clock `clock` has brought the boss.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct BattleMusic : eng::ComponentOf<BattleMusic> {
  std::string boss;          // the boss theme's clip
  eng::Ref<eng::Entity> clock;  // the entity of the stage clock (Timee)

  void update() override;
};

}  // namespace game
