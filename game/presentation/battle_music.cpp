#include "game/presentation/battle_music.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/entity.h"
#include "game/battle/stage/Timee.h"

namespace game {

void BattleMusic::update() {
  auto* source = entity().get<eng::audio::AudioSource>();
  auto* timer = clock ? clock->get<Timee>() : nullptr;
  if (!source || !timer || timer->v || source->clip == boss) return;
  // The clock has brought the boss: its theme from now on.
  source->clip = boss;
  source->play();
}

}  // namespace game
