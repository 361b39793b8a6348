/*
 * Plays the appear sound on every enable and restarts the repeat timer with it.
 */
#include "game/presentation/sound_cue.h"

#include "engine/scene/world.h"
#include "game/presentation/sound_board.h"

namespace game {

void SoundCue::start() {
  since_ = 0;
  if (!appear.empty()) sounds::play(world(), appear, volume);
}

void SoundCue::onEnable() { start(); }

void SoundCue::update() {
  if (every <= 0 || appear.empty()) return;
  since_ += world().time().deltaTime;
  if (since_ >= every) {
    // Keeps the overshoot so the rhythm does not drift: with `every` 0.5, reaching 0.52 carries
    // 0.02 over.
    since_ -= every;
    sounds::play(world(), appear, volume);
  }
}

}  // namespace game
