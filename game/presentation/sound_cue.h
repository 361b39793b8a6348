#pragma once
// The sounds of one object: `appear` plays when the object appears (made, or shown again) and, with `every`
// above zero, again every `every` seconds while it lasts (a weapon that strikes in cycles); `hit` is what a
// monster it hurts plays (sounds::hitBy).
#include <string>

#include "engine/scene/component.h"

namespace game {

struct SoundCue : eng::ComponentOf<SoundCue> {
  std::string appear;
  std::string hit;
  float every = 0;
  float volume = 1.0f;

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  float since_ = 0;
};

}  // namespace game
