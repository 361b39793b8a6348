// Sound with no sound device: clips are made, voices start and stop with their entities, and a missing
// device or driver means silence rather than failure.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/fixture.h"

namespace {

using eng::audio::AudioSource;
using eng::audio::AudioSystem;
using eng::audio::kNoVoice;

// Clips for these tests: a short one, a long one and a loop.
void registerTestClips() {
  using namespace eng::audio;
  registerClip("test/beep", [](int rate) {
    return makeClip("test/beep", rate, 0.1f, false, [](Mixer& m) { m.tone(0, 0.1f, 880, 880, Wave::Sine, 1.0f); });
  });
  registerClip("test/long", [](int rate) {
    return makeClip("test/long", rate, 1.5f, false, [](Mixer& m) { m.tone(0, 1.5f, 440, 220, Wave::Triangle, 1.0f); });
  });
  for (int i = 0; i < 16; ++i) {
    std::string key = "test/long" + std::to_string(i);
    registerClip(key, [key, i](int rate) {
      return makeClip(key, rate, 1.5f, false, [i](Mixer& m) { m.tone(0, 1.5f, 300.0f + 20 * i, 200, Wave::Sine, 1.0f); });
    });
  }
  registerClip("test/loop", [](int rate) {
    return makeClip("test/loop", rate, 2.0f, true, [](Mixer& m) {
      for (int i = 0; i < 4; ++i) m.tone(0.5f * i + 0.3f, 0.6f, noteHz(i * 3), noteHz(i * 3), Wave::Square, 0.5f);
    });
  });
}

TEST(Synth, RegisteredClipsAreMadeAtTheAskedRate) {
  registerTestClips();
  auto clip = eng::audio::synthesize("test/beep", 22050);
  EXPECT_EQ(clip.key, "test/beep");
  EXPECT_EQ(clip.rate, 22050);
  EXPECT_EQ(clip.samples.size(), 2205u);
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, eng::audio::Mixer::kPeak, 1e-3f);
  EXPECT_EQ(eng::audio::synthesize("test/beep", 11025).samples.size(), 1102u);
  EXPECT_TRUE(eng::audio::synthesize("no such sound", 22050).samples.empty());
  auto& keys = eng::audio::clipKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "test/beep"), 1);
}

// A note ringing past the end of a loop continues at its start, so the loop has no seam.
TEST(Synth, ALoopWrapsItsTailToTheStart) {
  registerTestClips();
  auto clip = eng::audio::synthesize("test/loop", 22050);
  ASSERT_TRUE(clip.loops);
  float head = 0;
  for (std::size_t i = 0; i < 2205; ++i) head = std::max(head, std::fabs(clip.samples[i]));
  EXPECT_GT(head, 0.05f);  // the last note's tail, in the first 0.1 s where no note starts
  float biggest = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i)
    biggest = std::max(biggest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
  EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), biggest);
}

class AudioTest : public test::WorldTest {
 protected:
  AudioTest() { registerTestClips(); }
  AudioSystem& audio() { return eng::audio::audio(world); }
  AudioSource& source(eng::Entity& e, const char* clip, bool loop) {
    auto& s = e.add<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
  }
};

TEST_F(AudioTest, WithTheDummyDriverSoundsPlayAndFollowTheirEntity) {
  // ctest runs with SDL_AUDIODRIVER=dummy; with no device at all the fallback picks it too.
  ASSERT_FALSE(audio().silent());
  auto& music = source(world.create("music"), "test/loop", true);
  frames(1);
  EXPECT_TRUE(music.isPlaying());
  music.entity().setActive(false);  // the settings hide the music
  EXPECT_FALSE(music.isPlaying());
  music.entity().setActive(true);
  EXPECT_TRUE(music.isPlaying());
  world.destroy(music.entity());
  frames(1);
  EXPECT_EQ(audio().backend().voicesPlaying(), 0);
}

TEST_F(AudioTest, PlayOnAwakeOffWaitsToBeAsked) {
  auto& s = source(world.create("fanfare"), "test/long", false);
  s.playOnAwake = false;
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, VoicesAreCappedAndTheMusicIsNeverTakenForANewSound) {
  auto& music = source(world.create("music"), "test/loop", true);
  frames(1);
  std::vector<eng::audio::Voice> voices;
  for (int i = 0; i < 3 * AudioSystem::kMaxVoices; ++i) {
    voices.push_back(audio().play("test/long" + std::to_string(i % 16)));
    frames(1);  // one start a frame, so none is merged with another
  }
  EXPECT_LE(audio().backend().voicesPlaying(), AudioSystem::kMaxVoices);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(audio().playing(voices.back()));  // the newest sound got a voice
  EXPECT_FALSE(audio().playing(voices.front()));  // the oldest gave its voice away
}

// A hail of one sound, a new start every frame, holds only a few voices and leaves the rest for others.
TEST_F(AudioTest, OneClipHoldsAtMostItsShareOfTheVoices) {
  std::vector<eng::audio::Voice> voices;
  for (int i = 0; i < 20; ++i) {
    voices.push_back(audio().play("test/long"));
    frames(1);
  }
  EXPECT_EQ(audio().voicesOf("test/long"), AudioSystem::kMaxVoicesPerClip);
  EXPECT_EQ(audio().backend().voicesPlaying(), AudioSystem::kMaxVoicesPerClip);
  for (int i = 0; i < AudioSystem::kMaxVoicesPerClip; ++i) EXPECT_TRUE(audio().playing(voices[i])) << i;
  EXPECT_EQ(voices.back(), kNoVoice);  // dropped, not stealing a voice
  EXPECT_NE(audio().play("test/beep"), kNoVoice);  // another sound still plays
  audio().stop(voices[0]);
  frames(1);
  EXPECT_NE(audio().play("test/long"), kNoVoice);  // a share freed is a share to use
}

TEST_F(AudioTest, TheSameSoundStartedManyTimesInOneFramePlaysOnce) {
  auto first = audio().play("test/long");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(audio().play("test/long"), first);
  EXPECT_EQ(audio().backend().voicesPlaying(), 1);
  frames(1);
  EXPECT_NE(audio().play("test/long"), first);
}

TEST_F(AudioTest, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
  EXPECT_EQ(audio().play("no such sound"), kNoVoice);
  EXPECT_EQ(audio().play("no such sound"), kNoVoice);
  int lines = 0;
  for (auto& e : world.log().recent()) lines += e.message.find("no such sound") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, WithNoBackendAtAllTheGameIsSilentAndWorks) {
  audio().setBackend(eng::audio::silentBackend());
  auto& s = source(world.create("music"), "test/loop", true);
  frames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_NE(audio().clip("test/beep"), nullptr);  // the clips are still there
  s.entity().setActive(false);
  frames(1);
}

TEST_F(AudioTest, ABrokenDriverFallsBackToTheDummyOne) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // an earlier fallback in this process may have set it
  {
    eng::World w;
    w.log().setEcho(false);
    auto& a = eng::audio::audio(w);
    EXPECT_EQ(a.backend().name(), "dummy");
    EXPECT_TRUE(w.log().contains("AUDIO: no sound device"));
    EXPECT_NE(a.play("test/long"), kNoVoice);
  }
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(AudioTest, ACopiedSourceIsNotPlayingItsOriginalsSound) {
  auto& s = source(world.create("music"), "test/loop", true);
  frames(1);
  eng::Entity* copy = world.instantiate(&s.entity());
  ASSERT_NE(copy, nullptr);
  copy->get<AudioSource>()->playOnAwake = false;
  world.destroy(*copy);
  frames(1);
  EXPECT_TRUE(s.isPlaying());
}

}  // namespace

namespace {

// A long clip is written in parts side by side: every sample is the one a single mixer writes, for a loop
// whose notes wrap past its end too.
TEST(Synth, ALongClipMadeInPartsHasTheSamplesOfOneMixer) {
  using eng::audio::Mixer;
  for (bool loops : {false, true}) {
    SCOPED_TRACE(loops);
    auto score = [](Mixer& m) {
      for (int i = 0; i < 12; ++i)
        m.tone(i * 0.45f, 0.9f, 220.0f + 30 * i, 180.0f, static_cast<eng::audio::Wave>(i % 4), 0.3f, 0.01f, 2.0f);
      m.noise(4.6f, 0.8f, 0.2f, 0.4f, 3.0f, 77u);  // rings past the end of the 5-second clip
    };
    Mixer one(44100, 5.0f, loops);  // long enough to be made in parts
    score(one);
    const std::vector<float> expected = one.finish();
    const eng::audio::Clip made = eng::audio::makeClip("test/parts", 44100, 5.0f, loops, score);
    ASSERT_EQ(made.samples.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) differing += made.samples[i] != expected[i];
    EXPECT_EQ(differing, 0u);
  }
}

// Clips made ahead on other threads are the ones made on asking; registering a clip again drops them.
TEST(Synth, ClipsMadeAheadAreTheClipsMadeOnAsking) {
  registerTestClips();
  const std::vector<std::string> keys = {"test/beep", "test/long", "test/loop", "no such sound"};
  eng::audio::synthesizeAhead(keys, 16000);
  for (const char* key : {"test/loop", "test/beep", "test/long"}) {
    SCOPED_TRACE(key);
    const eng::audio::Clip* c = eng::audio::synthesized(key, 16000);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->samples, eng::audio::synthesize(key, 16000).samples);
  }
  eng::audio::synthesizeAhead({"test/beep"}, 12000);
  eng::audio::registerClip("test/beep", [](int rate) {
    return eng::audio::makeClip("test/beep", rate, 0.2f, false, [](eng::audio::Mixer& m) { m.tone(0, 0.2f, 440, 440, eng::audio::Wave::Square, 1.0f); });
  });
  EXPECT_EQ(eng::audio::synthesized("test/beep", 12000)->samples.size(), 2400u);  // the new drawing's length
  registerTestClips();
}

}  // namespace
