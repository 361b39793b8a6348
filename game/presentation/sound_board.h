#pragma once
// The scene's sound effects. The SoundBoard sits on the entity the sound-effects setting shows and hides
// (the effects entity, kEffectsEntity); while it is active, sounds::play plays through the engine's audio
// service, and every button, toggle or list pressed clicks. While it is hidden, or in a scene without one,
// nothing plays.
#include <string_view>

#include "engine/scene/component.h"
#include "game/meta/settings/sound_effects.h"

namespace game {

struct SoundBoard : eng::ComponentOf<SoundBoard> {
  float volume = 0.8f;  // of every effect

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void listen(bool on);
};

namespace sounds {

// Plays a one-shot effect through the scene's active SoundBoard; nothing without one.
void play(eng::World& w, std::string_view key, float volume = 1.0f);
// The hit sound of whatever `emitter` belongs to (its own SoundCue or its nearest parent's), if it has one.
void hitBy(eng::World& w, const eng::Entity& emitter);

}  // namespace sounds
}  // namespace game
