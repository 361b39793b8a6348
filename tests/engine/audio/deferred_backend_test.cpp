// The sound device opened on its own thread while the window opens: the game plays on meanwhile, the
// music it asked for starts once the device is there, and a device that cannot open ends in silence.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/deferred_backend.h"
#include "support/fixture.h"

namespace {

using namespace eng::audio;

void registerClips() {
  registerClip("open/beep", [](int rate) {
    return makeClip("open/beep", rate, 0.1f, false, [](Mixer& m) { m.tone(0, 0.1f, 880, 880, Wave::Sine, 1.0f); });
  });
  registerClip("open/tune", [](int rate) {
    return makeClip("open/tune", rate, 1.0f, true, [](Mixer& m) { m.tone(0, 1.0f, 330, 330, Wave::Square, 0.5f); });
  });
}

// A device that keeps what it was given: voices never end unless stopped.
class FakeDevice final : public AudioBackend {
 public:
  struct Played {
    std::string key;
    bool loop = false;
    float volume = 0;
    bool stopped = false;
  };
  explicit FakeDevice(int rate) : rate_(rate) {}
  std::string name() const override { return "fake"; }
  int sampleRate() const override { return rate_; }
  void load(const Clip& c) override { loaded.emplace_back(c.key, c.rate); }
  Voice play(std::string_view key, bool loop, float volume) override {
    played.push_back({std::string(key), loop, volume, false});
    return Voice(kFirst + played.size() - 1);
  }
  void stop(Voice v) override {
    if (Played* p = at(v)) p->stopped = true;
  }
  bool playing(Voice v) const override {
    const Played* p = const_cast<FakeDevice*>(this)->at(v);
    return p && !p->stopped;
  }
  void setVolume(Voice v, float volume) override {
    if (Played* p = at(v)) p->volume = volume;
  }
  int voicesPlaying() const override {
    int n = 0;
    for (const Played& p : played) n += !p.stopped;
    return n;
  }
  void stopAll() override {
    for (Played& p : played) p.stopped = true;
  }

  std::vector<std::pair<std::string, int>> loaded;  // key, rate
  std::vector<Played> played;

 private:
  static constexpr Voice kFirst = 5000;
  Played* at(Voice v) {
    if (v < kFirst || v >= kFirst + Voice(played.size())) return nullptr;
    return &played[std::size_t(v - kFirst)];
  }
  int rate_;
};

// An opening the test finishes by hand. The device it opens loads, "on its thread", what was handed over.
struct FakeOpening final : public DeviceOpening {
  struct State {
    std::vector<std::string> handed;  // keys, in order
    bool allHanded = false;
    bool done = false;
    bool fails = false;
    int rate = kPreferredRate;
    FakeDevice* device = nullptr;  // once taken
  };
  explicit FakeOpening(std::shared_ptr<State> s) : state(std::move(s)) {}
  void load(const Clip& clip) override {
    state->handed.push_back(clip.key);
    clips.push_back(&clip);
  }
  void allHanded() override { state->allHanded = true; }
  bool finished() const override { return state->done; }
  std::unique_ptr<AudioBackend> take(std::vector<std::string>* warnings, std::string* why) override {
    warnings->push_back("AUDIO: the fake device says hello");
    if (state->fails) {
      *why = "the fake device is broken";
      return nullptr;
    }
    auto d = std::make_unique<FakeDevice>(state->rate);
    for (const Clip* c : clips)
      if (c->rate == state->rate) d->load(*c);
    state->device = d.get();
    return d;
  }
  std::shared_ptr<State> state;
  std::vector<const Clip*> clips;
};

class DeviceOpeningTest : public test::WorldTest {
 protected:
  DeviceOpeningTest() {
    registerClips();
    world.log().setEcho(false);
  }
  AudioSystem& audio() { return eng::audio::audio(world); }
  // The service on a device that is still opening.
  std::shared_ptr<FakeOpening::State> opening() {
    auto s = std::make_shared<FakeOpening::State>();
    audio().setBackend(std::make_unique<DeferredBackend>(std::make_unique<FakeOpening>(s)));
    return s;
  }
  AudioSource& music(float volume = 1.0f) {
    auto& src = world.create("music").add<AudioSource>();
    src.clip = "open/tune";
    src.loop = true;
    src.volume = volume;
    return src;
  }
};

TEST_F(DeviceOpeningTest, TheMusicWaitsForTheDeviceAndOneShotsMeanwhileAreDropped) {
  auto s = opening();
  // Every clip went to the opening thread, and it was told there are no more.
  EXPECT_NE(std::find(s->handed.begin(), s->handed.end(), "open/tune"), s->handed.end());
  EXPECT_TRUE(s->allHanded);
  EXPECT_EQ(audio().backend().name(), "opening");
  auto& tune = music(0.8f);
  frames(1);
  EXPECT_TRUE(tune.isPlaying());  // kept for the device
  EXPECT_EQ(audio().play("open/beep"), kNoVoice);
  tune.volume = 0.5f;  // changed while waiting: the device starts it at this volume
  frames(2);
  ASSERT_EQ(s->device, nullptr);

  s->done = true;
  frames(1);
  ASSERT_NE(s->device, nullptr);
  EXPECT_EQ(audio().backend().name(), "fake");
  EXPECT_TRUE(world.log().contains("the fake device says hello"));
  // The clips were loaded by the opening, at the rate they were made at; nothing was loaded twice.
  EXPECT_EQ(std::count(s->device->loaded.begin(), s->device->loaded.end(),
                       std::make_pair(std::string("open/tune"), kPreferredRate)),
            1);
  ASSERT_EQ(s->device->played.size(), 1u);  // the music, not the dropped beep
  EXPECT_EQ(s->device->played[0].key, "open/tune");
  EXPECT_TRUE(s->device->played[0].loop);
  EXPECT_FLOAT_EQ(s->device->played[0].volume, 0.5f);
  EXPECT_TRUE(tune.isPlaying());

  // The voice handed out while waiting still steers the device's voice.
  tune.volume = 0.25f;
  frames(1);
  EXPECT_FLOAT_EQ(s->device->played[0].volume, 0.25f);
  tune.entity().setActive(false);
  EXPECT_TRUE(s->device->played[0].stopped);
  EXPECT_FALSE(tune.isPlaying());
  // From now on sounds play as on any device.
  EXPECT_NE(audio().play("open/beep"), kNoVoice);
}

TEST_F(DeviceOpeningTest, MusicStoppedBeforeTheDeviceOpensNeverStarts) {
  auto s = opening();
  auto& tune = music();
  frames(1);
  tune.entity().setActive(false);  // the settings turn the music off
  EXPECT_FALSE(tune.isPlaying());
  s->done = true;
  frames(1);
  ASSERT_NE(s->device, nullptr);
  EXPECT_TRUE(s->device->played.empty());
  tune.entity().setActive(true);  // and on again: now it plays on the device
  ASSERT_EQ(s->device->played.size(), 1u);
  EXPECT_TRUE(tune.isPlaying());
}

TEST_F(DeviceOpeningTest, ADeviceAtAnotherRateGetsTheClipsMadeAtItsOwn) {
  auto s = opening();
  s->rate = 22050;
  auto& tune = music();
  frames(1);
  s->done = true;
  frames(1);
  ASSERT_NE(s->device, nullptr);
  const Clip* tuneClip = audio().clip("open/tune");
  ASSERT_NE(tuneClip, nullptr);
  EXPECT_EQ(tuneClip->rate, 22050);
  for (const auto& [key, rate] : s->device->loaded) EXPECT_EQ(rate, 22050) << key;
  EXPECT_NE(std::find(s->device->loaded.begin(), s->device->loaded.end(), std::make_pair(std::string("open/tune"), 22050)),
            s->device->loaded.end());
  EXPECT_TRUE(tune.isPlaying());
}

TEST_F(DeviceOpeningTest, ADeviceThatDoesNotOpenLeavesTheGameSilentNotBroken) {
  auto s = opening();
  s->fails = true;
  auto& tune = music();
  frames(1);
  s->done = true;
  frames(1);
  EXPECT_TRUE(audio().silent());
  EXPECT_TRUE(world.log().contains("AUDIO: the fake device is broken; the game runs without sound"));
  EXPECT_FALSE(tune.isPlaying());
  EXPECT_EQ(audio().play("open/beep"), kNoVoice);
  frames(1);
}

// The real opening, on SDL's drivers (ctest runs with SDL_AUDIODRIVER=dummy).
class OpenedAhead : public DeviceOpeningTest {
 protected:
  // Frames until the device is taken over; false when that did not happen within a few seconds.
  bool framesUntilOpen() {
    for (int i = 0; i < 500; ++i) {
      frames(1);
      if (audio().backend().name() != "opening") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void TearDown() override {
    worldPtr.reset();
    dropDeviceOpenedAhead();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem was left running";
  }
};

TEST_F(OpenedAhead, TheDummyDeviceIsTakenOverAndTheMusicStartsOnIt) {
  openDeviceAhead(AudioSystem::kMaxVoices);
  auto& tune = music();
  frames(1);
  EXPECT_TRUE(tune.isPlaying());
  ASSERT_TRUE(framesUntilOpen());
  EXPECT_EQ(audio().backend().name(), "dummy");
  EXPECT_TRUE(tune.isPlaying());
  EXPECT_EQ(audio().backend().voicesPlaying(), 1);
  EXPECT_NE(audio().play("open/beep"), kNoVoice);
  EXPECT_EQ(audio().backend().voicesPlaying(), 2);
}

TEST_F(OpenedAhead, ADeviceThatFailsToOpenFallsBackToTheDummyDriverOnItsThread) {
  // SDL's file-writing driver starts, but cannot open a file in a folder that is not there.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (dir.str() + "/no/such/folder/sound.raw").c_str(), 1);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  openDeviceAhead(AudioSystem::kMaxVoices);
  const bool started = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (started) {
    auto& tune = music();
    ASSERT_TRUE(framesUntilOpen());
    EXPECT_EQ(audio().backend().name(), "dummy");
    EXPECT_TRUE(world.log().contains("AUDIO: no sound device"));
    EXPECT_TRUE(tune.isPlaying());
  }
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  if (!started) GTEST_SKIP() << "this SDL has no disk audio driver";
}

TEST_F(OpenedAhead, QuittingWhileTheDeviceOpensClosesItCleanly) {
  openDeviceAhead(AudioSystem::kMaxVoices);
  music();
  frames(1);
  worldPtr.reset();  // the game quits at once; TearDown checks nothing is left open
}

TEST_F(OpenedAhead, FinishingTheOpeningWaitsForTheDeviceAndStartsTheMusic) {
  openDeviceAhead(AudioSystem::kMaxVoices);
  auto& tune = music();
  frames(1);
  audio().finishOpening();  // what the game does before SDL shuts down
  EXPECT_EQ(audio().backend().name(), "dummy");
  EXPECT_EQ(audio().backend().voicesPlaying(), 1);
  EXPECT_TRUE(tune.isPlaying());
}

TEST_F(OpenedAhead, AnOpeningNoOneTakesIsClosedByDropping) {
  openDeviceAhead(AudioSystem::kMaxVoices);
  dropDeviceOpenedAhead();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // A sound service made afterwards opens its own device.
  EXPECT_EQ(audio().backend().name(), "dummy");
}

}  // namespace
