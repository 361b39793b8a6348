#pragma once
// The World's sound: the clips registered with the synthesiser, made once, and a small number of voices
// playing them. Without a sound device the game is silent, never broken: the service falls back to SDL's
// dummy driver, then to a backend that plays nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/scene/service.h"

namespace eng {
class Log;
}

namespace eng::audio {

// The sample rate the mixer asks the device for, so the clips made ahead at start-up match it.
inline constexpr int kPreferredRate = 44100;

// A playing sound; stale once it has ended or its voice went to another sound.
using Voice = std::int64_t;
inline constexpr Voice kNoVoice = -1;

// The few functions a sound backend provides (raylib-style platform layer): SDL_mixer, or silence.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;  // the driver in use, "none" for silence
  virtual int sampleRate() const = 0;    // the rate clips are made at
  // Takes the clip for later plays under its key.
  virtual void load(const Clip& clip) = 0;
  // Starts the clip on a free voice (taking the oldest one-shot when all are busy; loops are never taken);
  // kNoVoice when nothing could play it.
  virtual Voice play(std::string_view key, bool loop, float volume) = 0;
  virtual void stop(Voice v) = 0;
  virtual bool playing(Voice v) const = 0;
  virtual void setVolume(Voice v, float volume) = 0;
  virtual int voicesPlaying() const = 0;
  virtual void stopAll() = 0;
};

// SDL_mixer on the default driver, else on the dummy driver; null (with *why) when neither opens.
std::unique_ptr<AudioBackend> openMixer(int maxVoices, Log& log, std::string* why);
// Plays nothing; every play returns kNoVoice.
std::unique_ptr<AudioBackend> silentBackend();
// Starts opening the sound device on a thread of its own, for the next AudioSystem made to take over
// (windowed start-up calls it before opening the window, so the first frame does not wait for the device).
// Starts SDL's audio subsystem here, on the calling thread.
void openDeviceAhead(int maxVoices);
// Closes a device opened ahead that no AudioSystem took over (before SDL_Quit); waits for its thread.
void dropDeviceOpenedAhead();

class DeferredBackend;

class AudioSystem final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::audio;
  // At most this many sounds at once.
  static constexpr int kMaxVoices = 12;
  // At most this many voices play one one-shot clip at once: a further start of it while they all play is
  // dropped, so a hail of hits leaves voices for everything else.
  static constexpr int kMaxVoicesPerClip = 3;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Tests hand in their own backend; the clips are loaded into it. With a device opened ahead
  // (openDeviceAhead, or a DeferredBackend handed in) that is still opening, the service plays on
  // meanwhile (see DeferredBackend) and takes the device over at the end of the first frame it is ready.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  bool silent() const { return backend_->name() == "none"; }
  // Waits for a device still opening and takes it over: the game calls it before SDL_Quit, so that no
  // thread is opening a device while SDL shuts down.
  void finishOpening() { takeOpenedDevice(true); }

  // The clip made for key, or null (logged once per key) for a key no one makes.
  const Clip* clip(std::string_view key);
  // Starts a clip. A one-shot clip asked for again in the same frame plays once (a hundred hits in one
  // frame are one hit); the second call gets the same voice. While kMaxVoicesPerClip voices play a
  // one-shot clip, another start of it returns kNoVoice.
  Voice play(std::string_view key, bool loop = false, float volume = 1.0f);
  // Voices now playing this clip.
  int voicesOf(std::string_view key) const;
  void stop(Voice v) { backend_->stop(v); }
  bool playing(Voice v) const { return v != kNoVoice && backend_->playing(v); }
  void setVolume(Voice v, float volume) { backend_->setVolume(v, volume * masterVolume); }

  float masterVolume = 1.0f;

  void endFrame(World& world) override;

 private:
  void loadClips();

  void useBackend();
  void takeOpenedDevice(bool wait = false);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  DeferredBackend* deferred_ = nullptr;  // backend_ while the device opened ahead may still be opening
  int clipRate_ = 0;                     // the rate the loaded clips were made at
  struct Loaded {
    const Clip* clip = nullptr;
    std::vector<Voice> voices;  // one-shot voices started, the stale ones dropped on the next start
  };
  Loaded* loaded(std::string_view key);

  std::unordered_map<std::string, Loaded> clips_;
  std::vector<std::string> unknownLogged_;
  std::vector<std::pair<const Clip*, Voice>> startedThisFrame_;
};

AudioSystem& audio(World& world);

}  // namespace eng::audio
