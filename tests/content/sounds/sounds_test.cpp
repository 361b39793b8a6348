// The game's clips: one for every key the game asks for, each audible, of a sensible length and not silence;
// the three music loops loop cleanly and differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/sounds/sounds.h"
#include "engine/audio/synth.h"
#include "game/presentation/sound_keys.h"

namespace {

namespace keys = game::sounds;

const bool kRegistered = (content::sounds::registerSounds(), true);

bool isMusic(const std::string& key) { return key.rfind("music/", 0) == 0; }

float rms(const eng::audio::Clip& c) {
  double sum = 0;
  for (float s : c.samples) sum += double(s) * s;
  return c.samples.empty() ? 0.0f : float(std::sqrt(sum / double(c.samples.size())));
}

TEST(GameSounds, EveryKeyHasAnAudibleClip) {
  std::set<std::string> wanted(keys::kAll.begin(), keys::kAll.end());
  EXPECT_EQ(wanted.size(), keys::kAll.size());  // no key twice
  std::set<std::string> made(eng::audio::clipKeys().begin(), eng::audio::clipKeys().end());
  EXPECT_EQ(made, wanted);  // and no clip that no key names
  for (const std::string key : keys::kAll) {
    SCOPED_TRACE(key);
    auto clip = eng::audio::synthesize(key, 22050);
    EXPECT_EQ(clip.loops, isMusic(key));
    if (isMusic(key)) {
      EXPECT_GE(clip.seconds(), 8.0f);
      EXPECT_LE(clip.seconds(), 40.0f);
    } else {
      // Effects are short, so that many can follow each other; the fanfares and level-up ring longer.
      bool fanfare = key == keys::kVictory || key == keys::kDefeat || key == keys::kLevelUp;
      EXPECT_GE(clip.seconds(), 0.03f);
      EXPECT_LE(clip.seconds(), fanfare ? 2.0f : 0.5f);
    }
    float peak = 0;
    bool finite = true;
    for (float s : clip.samples) {
      peak = std::max(peak, std::fabs(s));
      finite = finite && std::isfinite(s);
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(rms(clip), 0.05f);  // not a click in silence
  }
}

// Weapons sound apart: no two weapons share a shot or a hit.
TEST(GameSounds, EachWeaponHasItsOwnShotAndHit) {
  auto differ = [](const char* a, const char* b) {
    auto x = eng::audio::synthesize(a, 22050), y = eng::audio::synthesize(b, 22050);
    if (x.samples.size() != y.samples.size()) return true;
    double d = 0;
    for (std::size_t i = 0; i < x.samples.size(); ++i) d += std::fabs(x.samples[i] - y.samples[i]);
    return d / double(x.samples.size()) > 0.01;
  };
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b) {
      EXPECT_TRUE(differ(keys::kShot[a], keys::kShot[b])) << keys::kShot[a] << " " << keys::kShot[b];
      EXPECT_TRUE(differ(keys::kHit[a], keys::kHit[b])) << keys::kHit[a] << " " << keys::kHit[b];
    }
}

TEST(GameSounds, TheMusicLoopsWithoutAClick) {
  std::set<std::size_t> lengths;
  for (const char* key : keys::kMusic) {
    SCOPED_TRACE(key);
    auto clip = eng::audio::synthesize(key, 22050);
    ASSERT_TRUE(clip.loops);
    lengths.insert(clip.samples.size());
    // The step from the last sample back to the first is no bigger than the steps inside the music.
    float biggest = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
      biggest = std::max(biggest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
    EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), biggest);
    // Every second of it has sound: no gap in the loop.
    for (std::size_t s = 0; s + 22050 <= clip.samples.size(); s += 22050) {
      float loud = 0;
      for (std::size_t i = s; i < s + 22050; ++i) loud = std::max(loud, std::fabs(clip.samples[i]));
      EXPECT_GT(loud, 0.1f) << "second " << s / 22050;
    }
  }
  EXPECT_EQ(lengths.size(), 3u);  // three tempos, three loops
}

}  // namespace
