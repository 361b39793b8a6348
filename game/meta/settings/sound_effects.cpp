/*
 * Finds the effects entity anew for each clip, so hiding or showing it takes effect at the next
 * call.
 */
#include "game/meta/settings/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace game {

void playEffect(eng::World& world, const std::string& clip) {
  auto* e = world.find(kEffectsEntity);
  if (!e) return;
  if (auto* source = e->get<eng::audio::AudioSource>()) source->playOneShot(clip);
}

}  // namespace game
