// The game's sounds: every clip is made, audible and of a sensible length; the music loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds/sounds.h"
#include "engine/audio/synth.h"

namespace {

const bool kRegistered = (content::sounds::registerSounds(), true);

TEST(Synth, EveryClipIsMadeAudibleAndWithinRange) {
  struct Want {
    const char* key;
    float minSeconds, maxSeconds;
  };
  const Want wants[] = {{"hit", 0.05f, 0.3f},     {"pickup", 0.05f, 0.3f},  {"levelup", 0.3f, 1.2f},
                        {"button", 0.02f, 0.15f}, {"victory", 1.0f, 3.0f}, {"defeat", 1.0f, 3.0f},
                        {"music", 8.0f, 40.0f}};
  ASSERT_EQ(eng::audio::clipKeys().size(), std::size(wants));
  for (const auto& w : wants) {
    SCOPED_TRACE(w.key);
    auto clip = eng::audio::synthesize(w.key, 22050);
    EXPECT_GE(clip.seconds(), w.minSeconds);
    EXPECT_LE(clip.seconds(), w.maxSeconds);
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_TRUE(eng::audio::synthesize("no such sound", 22050).samples.empty());
}

TEST(Synth, TheMusicLoopsWithoutAClick) {
  auto clip = eng::audio::synthesize("music", 22050);
  ASSERT_TRUE(clip.loops);
  // The step from the last sample back to the first is no bigger than the steps inside the music.
  float biggest = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i)
    biggest = std::max(biggest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
  EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), biggest);
}

}  // namespace
