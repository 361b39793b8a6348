// Sound in stage 1, with the real templates and physics: the battle loop plays, weapons, deaths and gems
// sound, one sound a frame per kind even at 150 monsters, the boss theme follows the boss, the level-up and
// buttons sound, and the profile's two flags silence effects and music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_system.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skilll.h"
#include "game/battle/stage/Timee.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/meta/settings/sttiing4.h"
#include "game/presentation/sound_keys.h"
#include "support/fixture.h"

namespace {

namespace keys = game::sounds;
using eng::audio::Voice;

// A sound backend that keeps what was played: voices last their clip's length in frames of 1/60 s.
class Recorder final : public eng::audio::AudioBackend {
 public:
  struct Played {
    std::string key;
    bool loop;
    int from, to;  // frames
    bool stopped = false;
  };
  std::string name() const override { return "recorder"; }
  int sampleRate() const override { return 22050; }
  void load(const eng::audio::Clip& c) override { frames_[c.key] = std::max(1, int(std::ceil(c.seconds() * 60))); }
  Voice play(std::string_view key, bool loop, float) override {
    std::string k(key);
    played.push_back({k, loop, frame, frame + frames_[k]});
    return Voice(played.size() - 1);
  }
  void stop(Voice v) override {
    if (v >= 0 && v < Voice(played.size())) played[v].stopped = true;
  }
  bool playing(Voice v) const override {
    if (v < 0 || v >= Voice(played.size())) return false;
    const Played& p = played[v];
    return !p.stopped && (p.loop || frame < p.to);
  }
  void setVolume(Voice, float) override {}
  int voicesPlaying() const override {
    int n = 0;
    for (Voice v = 0; v < Voice(played.size()); ++v) n += playing(v);
    return n;
  }
  void stopAll() override {
    for (auto& p : played) p.stopped = true;
  }

  std::vector<Played> played;
  int frame = 0;

 private:
  std::map<std::string, int> frames_;
};

class SceneSound : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.random().setSeed(5);
    auto rec = std::make_unique<Recorder>();
    recorder = rec.get();
    eng::audio::audio(world).setBackend(std::move(rec));
    profile = world.assets().load<game::zb>(game::records::kProfile);
    md = world.assets().load<game::MyData>(game::records::kRunState);
  }
  void load(const char* scene = "stage1") {
    world.loadScene(scene);
    step();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      world.step(1.0f / 60);
      world.time().timeScale = 1;  // a level-up panel would pause the field: keep it running
      ++recorder->frame;
    }
  }
  // How many times key started in frames [from, now).
  int starts(const std::string& key, int from = 0) const {
    int n = 0;
    for (auto& p : recorder->played) n += p.key == key && p.from >= from;
    return n;
  }
  int effectStarts(int from = 0) const {
    int n = 0;
    for (auto& p : recorder->played) n += !p.loop && p.from >= from;
    return n;
  }
  // The music's source, shown or hidden: the music display knows its entity.
  eng::audio::AudioSource* music() {
    eng::Entity* settings = world.find("sound_settings");
    auto* display = settings ? settings->get<game::sttiing4>() : nullptr;
    return display && display->a ? display->a->get<eng::audio::AudioSource>() : nullptr;
  }
  void fill(int count) {
    const char* kinds[] = {content::tuning::slime.path, content::tuning::bat.path, content::tuning::skeleton.path};
    for (int i = 0; i < count; ++i) {
      float angle = float(i) * 2.399f, r = 1.5f + float(i % 10) * 0.5f;
      world.instantiate(world.assets().templates().get(kinds[i % 3]),
                        eng::Vec3(std::cos(angle) * r, std::sin(angle) * r * 0.6f, 0), eng::identityQuat());
    }
  }

  Recorder* recorder = nullptr;
  game::zb* profile = nullptr;
  game::MyData* md = nullptr;
};

TEST_F(SceneSound, TheBattleSoundsItsWeaponsDeathsAndGems) {
  load();
  ASSERT_NE(music(), nullptr);
  EXPECT_EQ(music()->clip, keys::kMusicBattle);
  EXPECT_TRUE(music()->isPlaying());
  fill(40);
  step(20 * 60);
  EXPECT_GT(starts(keys::kShot[0]), 5);  // the flame, the weapon a run starts with
  EXPECT_GT(starts(keys::kHit[0]), 5);
  EXPECT_GT(starts(keys::kMonsterDeath), 5);
  EXPECT_GT(starts(keys::kGem), 0);
  EXPECT_EQ(starts(keys::kShot[1]), 0);  // no darts yet, so no dart sounds
  EXPECT_EQ(starts(keys::kHit[1]), 0);
}

// Every weapon at level 6 against 150 monsters: each weapon sounds, yet one kind of sound starts at most
// once a frame and holds at most its share of voices, so the mix stays clean.
TEST_F(SceneSound, OneHundredAndFiftyMonstersStayClean) {
  load();
  for (int i = 0; i < 7; ++i) md->cccc[i].lv = 6;
  world.find("skill")->get<game::skilll>()->ffaa();
  fill(150);
  std::map<std::string, int> perFrame;
  int worstFrame = 0, mostVoices = 0, worstShare = 0;
  for (int f = 0; f < 4 * 60; ++f) {
    int from = recorder->frame;
    step();
    int alive = int(world.findWithTag(game::names::kMonsterTag).size());
    if (alive < 150) fill(150 - alive);
    std::map<std::string, int> started;
    for (auto& p : recorder->played)
      if (p.from == from && !p.loop) ++started[p.key];
    for (auto& [k, n] : started) worstFrame = std::max(worstFrame, n);
    mostVoices = std::max(mostVoices, recorder->voicesPlaying());
    for (const char* k : keys::kAll) worstShare = std::max(worstShare, eng::audio::audio(world).voicesOf(k));
  }
  EXPECT_EQ(worstFrame, 1);
  EXPECT_LE(worstShare, eng::audio::AudioSystem::kMaxVoicesPerClip);
  for (int i = 0; i < 7; ++i) EXPECT_GT(starts(keys::kShot[i]), 0) << keys::kShot[i];
  int hitKinds = 0;
  for (int i = 0; i < 7; ++i) hitKinds += starts(keys::kHit[i]) > 0;
  EXPECT_GE(hitKinds, 5);
  std::printf("150 monsters, 4 s: %d effect starts, at most %d voices at once\n", effectStarts(), mostVoices);
}

TEST_F(SceneSound, TheBossThemeComesWithTheBoss) {
  load();
  auto* timer = world.find("Canvas")->child("clock/label")->get<game::Timee>();
  ASSERT_NE(timer, nullptr);
  timer->c = 4;  // the clock near the end of minute 4
  timer->a = 60.9f;
  step(3);
  EXPECT_EQ(music()->clip, keys::kMusicBattle);
  step(20);
  EXPECT_FALSE(timer->v);  // the boss is in
  EXPECT_EQ(music()->clip, keys::kMusicBoss);
  EXPECT_TRUE(music()->isPlaying());
  int loops = 0;
  for (auto& p : recorder->played) loops += p.loop && !p.stopped;
  EXPECT_EQ(loops, 1);  // the battle loop stopped for it
}

TEST_F(SceneSound, LevelUpAndButtonsSound) {
  load();
  world.find("Canvas")->child("levelup")->setActive(true);
  step();
  EXPECT_EQ(starts(keys::kLevelUp), 1);
  eng::ui::ui(world).clicked(*world.find("Canvas"));
  EXPECT_EQ(starts(keys::kButton), 1);
}

TEST_F(SceneSound, TheProfileFlagsSilenceEffectsAndMusic) {
  profile->音效 = false;
  profile->背景音乐 = false;
  load();
  ASSERT_NE(music(), nullptr);
  EXPECT_FALSE(music()->isPlaying());
  EXPECT_EQ(recorder->played.size(), 0u);  // not even for one frame
  fill(40);
  step(10 * 60);
  EXPECT_EQ(effectStarts(), 0);
  eng::ui::ui(world).clicked(*world.find("Canvas"));
  EXPECT_EQ(starts(keys::kButton), 0);

  // Back on: the music starts again on the next frame and so do the effects.
  profile->音效 = true;
  profile->背景音乐 = true;
  step(2);
  ASSERT_NE(music(), nullptr);
  EXPECT_TRUE(music()->isPlaying());
  int from = recorder->frame;
  fill(40);
  step(5 * 60);
  EXPECT_GT(effectStarts(from), 0);

  // Music off mid-battle stops it; effects keep playing.
  profile->背景音乐 = false;
  step(2);
  int loopsPlaying = 0;
  for (Voice v = 0; v < Voice(recorder->played.size()); ++v) loopsPlaying += recorder->playing(v) && recorder->played[v].loop;
  EXPECT_EQ(loopsPlaying, 0);
  EXPECT_FALSE(music()->isPlaying());
}

TEST_F(SceneSound, TheShellPlaysTheCalmLoop) {
  load("shell");
  ASSERT_NE(music(), nullptr);
  EXPECT_EQ(music()->clip, keys::kMusicCalm);
  EXPECT_TRUE(music()->isPlaying());
}

}  // namespace
