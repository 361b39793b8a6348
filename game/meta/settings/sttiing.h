#pragma once
// Shows the entity that carries the sound effects while the profile's 音效 flag is on, and hides it
// otherwise: hiding the sound sources is what silences them.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct sttiing : eng::ComponentOf<sttiing> {
  ::game::zb* md = nullptr;  // the profile
  eng::Ref<eng::Entity> a;   // shown while the flag is on

  void update() override;
};

}  // namespace game
