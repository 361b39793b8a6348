// Sound in the scenes: the sound-effects and music entities that the settings show and hide, the battle's
// music, and the sound cues on the battle's templates.
#include <string>

#include "content/battle/battle_content.h"
#include "content/sounds/sounds.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/meta/settings/sttiing.h"
#include "game/meta/settings/sttiing4.h"
#include "game/presentation/battle_music.h"
#include "game/presentation/sound_board.h"
#include "game/presentation/sound_cue.h"
#include "game/presentation/sound_keys.h"

namespace content::sounds {

namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kEffectsVolume = 0.8f;
constexpr const char* kMusicName = "背景音乐";

// The templates each weapon fires (its shots), by entry; the wheel fires none: its blades come round on the
// skill object itself every cycle.
const char* const kShotPieces[7][3] = {{"tongue"},  {"volley"}, {"salvo"},  {},
                                       {"beam1", "beam2", "beam3"}, {"pool"}, {"cluster"}};
constexpr int kWheel = 3;

void cue(eng::Entity* root, const char* appear, const char* hit, float every = 0) {
  if (!root) return;
  auto* c = root->get<game::SoundCue>();
  if (!c) c = &root->add<game::SoundCue>();
  c->appear = appear ? appear : "";
  c->hit = hit ? hit : "";
  c->every = every;
}
}  // namespace

eng::Entity& addSceneSound(eng::World& w, const char* music) {
  game::zb* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto& board = w.create(game::kEffectsEntity);
  board.add<game::SoundBoard>().volume = kEffectsVolume;
  auto& effects = board.add<eng::audio::AudioSource>();  // for game::playEffect
  effects.playOnAwake = false;
  effects.volume = kEffectsVolume;
  auto& tune = w.create(kMusicName);
  auto& source = tune.add<eng::audio::AudioSource>();
  source.clip = music;
  source.loop = true;
  source.volume = kMusicVolume;
  // Shown or hidden from the first frame, so a sound that is off never starts for a frame.
  board.setActive(!profile || profile->音效);
  tune.setActive(!profile || profile->背景音乐);
  auto& settings = w.create("sound_settings");
  auto& effectsShown = settings.add<game::sttiing>();
  effectsShown.md = profile;
  effectsShown.a = board;
  auto& shown = settings.add<game::sttiing4>();
  shown.md = profile;
  shown.a = tune;
  return tune;
}

void addBattleSound(eng::World& w, eng::Entity& canvas, eng::Entity& clock) {
  auto& tune = addSceneSound(w, game::sounds::kMusicBattle);
  auto& m = tune.add<game::BattleMusic>();
  m.boss = game::sounds::kMusicBoss;
  m.clock = clock;
  if (eng::Entity* panel = canvas.child("levelup")) cue(panel, game::sounds::kLevelUp, nullptr);
}

void registerSoundCues(eng::World& w) {
  auto& t = w.assets().templates();
  for (int entry = 0; entry < 7; ++entry)
    for (int level = 1; level <= 6; ++level) {
      std::string skill = skillTemplatePath(entry, level);
      if (entry == kWheel) {
        eng::Entity* root = t.get(skill);
        auto* ps = root ? root->get<eng::ParticleSystem>() : nullptr;
        cue(root, game::sounds::kShot[entry], game::sounds::kHit[entry], ps ? ps->main.duration : 0.0f);
        continue;
      }
      for (const char* piece : kShotPieces[entry])
        if (piece && t.has(skill + "/" + piece))
          cue(t.get(skill + "/" + piece), game::sounds::kShot[entry], game::sounds::kHit[entry]);
    }
  cue(t.get(paths::kDeathPuff), game::sounds::kMonsterDeath, nullptr);
}

}  // namespace content::sounds
