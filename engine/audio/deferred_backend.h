#pragma once
// The sound device opened on another thread while the window opens: opening it can take a tenth of a second
// (a machine with no sound card tries its driver first and only then falls back to the dummy one), which the
// first frame should not wait for.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace eng::audio {

// A device being opened on a thread of its own. Every function is called on the main thread.
class DeviceOpening {
 public:
  virtual ~DeviceOpening() = default;
  // A clip to load into the device once it is open. The opening thread loads it (converting it to the
  // device's format) when the device's rate is the clip's; the clip must stay alive until take().
  virtual void load(const Clip& clip) = 0;
  // Every clip there is has been handed over: the thread finishes once they are loaded (it waits for this,
  // so that the clips do not fall to the main thread when the device opens quickly). A clip handed over
  // later is loaded by take(), or straight into the device once taken.
  virtual void allHanded() = 0;
  // True once the thread is done: take() then returns at once.
  virtual bool finished() const = 0;
  // The device with the clips handed over loaded (waiting for the thread if it is not done); null, with
  // *why, when neither the device nor the dummy driver opened. *warnings gets what the opening would have
  // logged.
  virtual std::unique_ptr<AudioBackend> take(std::vector<std::string>* warnings, std::string* why) = 0;
};

// The opening started by openDeviceAhead(), handed out once; null when none was started.
std::unique_ptr<DeviceOpening> takeDeviceOpening();

// The backend of an AudioSystem whose device is still opening. Meanwhile one-shot sounds are dropped (as
// they are when every voice is busy) and loops (the music) are kept, to start on the device once it is
// open at the volume they have by then; a voice handed out meanwhile keeps working afterwards. Once the
// device is open every call goes to it.
class DeferredBackend final : public AudioBackend {
 public:
  explicit DeferredBackend(std::unique_ptr<DeviceOpening> opening);
  ~DeferredBackend() override;

  // Takes the device over when its thread is done (with wait, once it is); true on the call that did. The
  // caller then loads the clips again if the device's rate is not the one they were made at, and calls
  // startKeptLoops().
  bool poll(std::vector<std::string>* warnings, std::string* why, bool wait = false);
  // The clips loaded so far are all there are (see DeviceOpening::allHanded).
  void clipsHanded();
  // Starts the loops asked for while the device was opening.
  void startKeptLoops();
  bool open() const { return device_ != nullptr; }

  std::string name() const override;
  int sampleRate() const override;
  void load(const Clip& clip) override;
  Voice play(std::string_view key, bool loop, float volume) override;
  void stop(Voice v) override;
  bool playing(Voice v) const override;
  void setVolume(Voice v, float volume) override;
  int voicesPlaying() const override;
  void stopAll() override;

 private:
  // Voices handed out while opening count down from here, clear of kNoVoice and of every device voice.
  static constexpr Voice kFirstKept = -2;
  struct Kept {
    Voice voice = kNoVoice;
    std::string key;
    float volume = 1.0f;
    Voice started = kNoVoice;  // the device's voice once the device is open
  };
  Kept* kept(Voice v);
  const Kept* kept(Voice v) const;
  // The device's voice for v: v itself, or the one a kept loop became.
  Voice onDevice(Voice v) const;

  std::unique_ptr<DeviceOpening> opening_;
  std::unique_ptr<AudioBackend> device_;
  std::vector<Kept> kept_;
  Voice nextKept_ = kFirstKept;
};

}  // namespace eng::audio
