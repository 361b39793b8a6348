/*
 * Routes sound requests through a board looked up by entity name at each call, so switching the
 * effects entity off silences them at once. The board's own lifecycle only installs or removes the
 * click handler.
 */
#include "game/presentation/sound_board.h"

#include "engine/audio/audio.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/sound_cue.h"
#include "game/presentation/sound_keys.h"

namespace game {

void SoundBoard::start() {
  eng::audio::audio(world());  // the clips are made now, not at the first sound
  listen(true);
}

void SoundBoard::onEnable() { listen(true); }
void SoundBoard::onDisable() { listen(false); }
void SoundBoard::onDestroy() { listen(false); }

void SoundBoard::listen(bool on) {
  auto* ui = world().findService<eng::ui::UiSystem>();
  if (!ui) return;
  if (on) {
    eng::World* w = &world();
    // Captures the world, not the board: play() finds the board again at each click.
    ui->onAnyClick = [w](eng::Entity&) { sounds::play(*w, sounds::kButton); };
  } else {
    ui->onAnyClick = nullptr;
  }
}

namespace sounds {

void play(eng::World& w, std::string_view key, float volume) {
  eng::Entity* e = w.find(kEffectsEntity);
  if (!e || !e->activeInHierarchy()) return;
  auto* board = e->get<SoundBoard>();
  if (!board) return;
  // The two volumes multiply: a board at 0.8 and a cue at 0.5 play at 0.4.
  eng::audio::audio(w).play(key, false, board->volume * volume);
}

void hitBy(eng::World& w, const eng::Entity& emitter) {
  for (const eng::Transform* t = &emitter.transform(); t; t = t->parent()) {
    if (auto* cue = t->entity().get<SoundCue>()) {
      // The nearest cue decides even when its `hit` is empty, so a silent child is not given its
      // parent's sound.
      if (!cue->hit.empty()) play(w, cue->hit, cue->volume);
      return;
    }
  }
}

}  // namespace sounds
}  // namespace game
