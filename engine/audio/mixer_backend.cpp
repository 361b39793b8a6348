// The SDL_mixer bridge: the only file of engine/audio that includes SDL.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/audio/deferred_backend.h"
#include "engine/core/log.h"

namespace eng::audio {

namespace {

constexpr int kWantRate = kPreferredRate;
constexpr int kChunkBytes = 1024;

// SDL_mixer is loaded when a sound device is first opened, not with the program: it brings some twenty
// libraries of its own (its music decoders and synthesisers), which cost every start 4-5 ms before the
// game's first line ran; a window's start opens the device on its own thread.
struct Mixer {
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
};
Mixer mixerFns;
std::string mixerMissing;  // why it could not be loaded; empty once it is

// Loads it once, on whichever thread opens a device first. False, with the reason, when it cannot be.
bool loadMixer(std::string* why) {
  static std::once_flag once;
  std::call_once(once, [] {
    void* lib = nullptr;
    std::string tried;
    for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}) {
      if ((lib = SDL_LoadObject(name))) break;
      tried += (tried.empty() ? "" : "; ") + std::string(SDL_GetError());
    }
    if (!lib) {
      mixerMissing = "cannot load SDL_mixer (" + tried + ")";
      return;
    }
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
      all = all && fn;
    };
    Mixer m;
    get(m.OpenAudio, "Mix_OpenAudio");
    get(m.CloseAudio, "Mix_CloseAudio");
    get(m.QuerySpec, "Mix_QuerySpec");
    get(m.AllocateChannels, "Mix_AllocateChannels");
    get(m.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    get(m.FreeChunk, "Mix_FreeChunk");
    get(m.PlayChannel, "Mix_PlayChannel");
    get(m.HaltChannel, "Mix_HaltChannel");
    get(m.Volume, "Mix_Volume");
    get(m.Playing, "Mix_Playing");
    if (!all) {
      mixerMissing = "SDL_mixer lacks a function the game needs";
      SDL_UnloadObject(lib);
      return;
    }
    mixerFns = m;  // kept loaded for the rest of the program
  });
  if (!mixerMissing.empty() && why) *why = mixerMissing;
  return mixerMissing.empty();
}

// The loaded mixer: only called once a device is open, so loadMixer() succeeded.
const Mixer& mix() { return mixerFns; }

bool tryOpen(int maxVoices, std::string* why) {
  if (!loadMixer(why)) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *why = SDL_GetError();
    return false;
  }
  if (mix().OpenAudio(kWantRate, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
    *why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix().AllocateChannels(maxVoices);
  return true;
}

class MixerBackend final : public AudioBackend {
 public:
  explicit MixerBackend(int maxVoices) : voices_(std::size_t(maxVoices)) {
    Uint16 format = 0;
    if (!mix().QuerySpec(&rate_, &format, &channels_)) rate_ = kWantRate;
    format_ = format;
    const char* driver = SDL_GetCurrentAudioDriver();
    name_ = driver ? driver : "unknown";
  }
  ~MixerBackend() override {
    mix().HaltChannel(-1);
    for (auto& [key, c] : chunks_) mix().FreeChunk(c.chunk);
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string name() const override { return name_; }
  int sampleRate() const override { return rate_; }

  void load(const Clip& clip) override {
    if (clip.samples.empty() || chunks_.count(clip.key)) return;
    // Into the device's own format once, so playing costs no conversion.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.rate, format_, Uint8(channels_), rate_) < 0) return;
    Loaded l;
    cvt.len = int(clip.samples.size() * sizeof(float));
    l.bytes.resize(std::size_t(cvt.len) * std::size_t(std::max(cvt.len_mult, 1)));
    std::copy_n(reinterpret_cast<const Uint8*>(clip.samples.data()), cvt.len, l.bytes.data());
    cvt.buf = l.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return;
    l.bytes.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    l.chunk = mix().QuickLoad_RAW(l.bytes.data(), Uint32(l.bytes.size()));
    if (!l.chunk) return;
    chunks_.emplace(clip.key, std::move(l));
  }

  Voice play(std::string_view key, bool loop, float volume) override {
    auto it = chunks_.find(std::string(key));
    if (it == chunks_.end()) return kNoVoice;
    int loops = loop ? -1 : 0;
    int ch = mix().PlayChannel(-1, it->second.chunk, loops);
    if (ch < 0) {
      int victim = oldestOneShot();
      if (victim < 0) return kNoVoice;
      mix().HaltChannel(victim);
      ch = mix().PlayChannel(victim, it->second.chunk, loops);
      if (ch < 0) return kNoVoice;
    }
    if (std::size_t(ch) >= voices_.size()) voices_.resize(std::size_t(ch) + 1);
    Channel& c = voices_[std::size_t(ch)];
    c.loop = loop;
    c.started = ++starts_;
    mix().Volume(ch, toMixVolume(volume));
    return Voice(++c.serial) * kChannelSpan + ch;
  }

  void stop(Voice v) override {
    if (int ch = channelOf(v); ch >= 0) mix().HaltChannel(ch);
  }
  bool playing(Voice v) const override {
    int ch = channelOf(v);
    return ch >= 0 && mix().Playing(ch) != 0;
  }
  void setVolume(Voice v, float volume) override {
    if (int ch = channelOf(v); ch >= 0) mix().Volume(ch, toMixVolume(volume));
  }
  int voicesPlaying() const override { return mix().Playing(-1); }
  void stopAll() override { mix().HaltChannel(-1); }

 private:
  static constexpr Voice kChannelSpan = 1024;
  struct Channel {
    std::uint64_t serial = 0;   // bumped by every sound started on it: older voices read as ended
    std::uint64_t started = 0;  // when its sound started, in starts
    bool loop = false;
  };
  struct Loaded {
    std::vector<Uint8> bytes;  // the chunk plays straight from here
    Mix_Chunk* chunk = nullptr;
  };
  static int toMixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  // The channel of a voice that still owns it, or -1.
  int channelOf(Voice v) const {
    if (v < 0) return -1;
    int ch = int(v % kChannelSpan);
    auto serial = std::uint64_t(v / kChannelSpan);
    return std::size_t(ch) < voices_.size() && voices_[std::size_t(ch)].serial == serial ? ch : -1;
  }
  // One-shots may give their voice to a newer sound; loops (the music) never do. Counted in starts rather
  // than milliseconds, since many sounds start within the same millisecond.
  int oldestOneShot() const {
    int best = -1;
    for (std::size_t ch = 0; ch < voices_.size(); ++ch) {
      const Channel& c = voices_[ch];
      if (c.loop || !mix().Playing(int(ch))) continue;
      if (best < 0 || c.started < voices_[std::size_t(best)].started) best = int(ch);
    }
    return best;
  }

  int rate_ = kWantRate;
  int channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::string name_;
  std::unordered_map<std::string, Loaded> chunks_;
  std::vector<Channel> voices_;
  std::uint64_t starts_ = 0;
};

class SilentBackend final : public AudioBackend {
 public:
  std::string name() const override { return "none"; }
  int sampleRate() const override { return kWantRate; }
  void load(const Clip&) override {}
  Voice play(std::string_view, bool, float) override { return kNoVoice; }
  void stop(Voice) override {}
  bool playing(Voice) const override { return false; }
  void setVolume(Voice, float) override {}
  int voicesPlaying() const override { return 0; }
  void stopAll() override {}
};

// The device opened on a thread of its own. The main thread has started SDL's audio subsystem (the SDL
// calls that change its shared state stay there); the thread only opens the device, falls back to the
// dummy driver when that fails (SDL_AudioInit, which sets no hint), and loads the clips handed over.
class MixerOpening final : public DeviceOpening {
 public:
  explicit MixerOpening(int maxVoices) : maxVoices_(maxVoices) {}
  // False when no thread could be had.
  bool start() {
    // An SDL thread, not a std::thread: SDL frees what it keeps for a thread (its error text) when one of
    // its own ends, and keeps it forever for any other.
    thread_ = SDL_CreateThread(
        [](void* self) {
          static_cast<MixerOpening*>(self)->run();
          return 0;
        },
        "huoyan-sound", this);
    return thread_ != nullptr;
  }
  ~MixerOpening() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      abandoned_ = true;
    }
    wake_.notify_all();
    join();
    if (device_)
      device_.reset();  // closes the device and ends the subsystem
    else if (!subsystemHandedOn_)
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void load(const Clip& clip) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handed_.push_back(&clip);
    }
    wake_.notify_all();
  }
  void allHanded() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      allHanded_ = true;
    }
    wake_.notify_all();
  }
  bool finished() const override { return finished_.load(std::memory_order_acquire); }

  std::unique_ptr<AudioBackend> take(std::vector<std::string>* warnings, std::string* why) override {
    allHanded();
    join();
    if (warnings) warnings->insert(warnings->end(), warnings_.begin(), warnings_.end());
    if (!device_) {
      if (why) *why = why_;
      return nullptr;
    }
    subsystemHandedOn_ = true;  // the device's backend ends it
    loadAtItsRate(handed_);  // handed over after the thread was done
    handed_.clear();
    return std::move(device_);
  }

 private:
  void join() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
  }

  void run() {
    std::string first;
    const bool loaded = loadMixer(&why_);
    bool open = loaded && mix().OpenAudio(kWantRate, AUDIO_S16SYS, 2, kChunkBytes) == 0;
    if (loaded && !open) {
      first = SDL_GetError();
      // No usable device: the dummy driver takes the sound and plays it to nowhere, as openMixer's does.
      warnings_.push_back("AUDIO: no sound device (" + first + "), using the silent dummy driver");
      std::string second;
      if (SDL_AudioInit("dummy") != 0)
        second = SDL_GetError();
      else if (mix().OpenAudio(kWantRate, AUDIO_S16SYS, 2, kChunkBytes) != 0)
        second = SDL_GetError();
      else
        open = true;
      if (!open) why_ = "no sound device (" + first + "), and the dummy driver failed too (" + second + ")";
    }
    if (open) {
      mix().AllocateChannels(maxVoices_);
      device_ = std::make_unique<MixerBackend>(maxVoices_);
      // The clips as they are handed over, until all of them are.
      std::unique_lock<std::mutex> lock(mutex_);
      for (;;) {
        wake_.wait(lock, [this] { return !handed_.empty() || allHanded_ || abandoned_; });
        if (abandoned_ || handed_.empty()) break;
        std::vector<const Clip*> batch;
        batch.swap(handed_);
        lock.unlock();
        loadAtItsRate(batch);
        lock.lock();
      }
    }
    finished_.store(true, std::memory_order_release);
  }

  // A clip made at another rate than the device's is left out: the AudioSystem makes it again at the
  // device's rate, as it does for a device it opened itself.
  void loadAtItsRate(const std::vector<const Clip*>& clips) {
    for (const Clip* c : clips)
      if (c->rate == device_->sampleRate()) device_->load(*c);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  // Under mutex_ until the thread is done.
  std::vector<const Clip*> handed_;
  bool allHanded_ = false;
  bool abandoned_ = false;  // no one will take the device: stop waiting for clips
  std::atomic<bool> finished_{false};
  // Written by the thread, read after it is joined.
  std::unique_ptr<MixerBackend> device_;
  std::vector<std::string> warnings_;
  std::string why_;
  bool subsystemHandedOn_ = false;
  int maxVoices_;
  SDL_Thread* thread_ = nullptr;
};

std::unique_ptr<DeviceOpening>& openingAhead() {
  static std::unique_ptr<DeviceOpening> slot;
  return slot;
}

}  // namespace

void openDeviceAhead(int maxVoices) {
  if (openingAhead()) return;
  // A subsystem that does not start at all is left to the AudioSystem, which falls back as it always has.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  auto opening = std::make_unique<MixerOpening>(maxVoices);
  // With no thread to be had, dropping it ends the subsystem and the AudioSystem opens the device itself.
  if (opening->start()) openingAhead() = std::move(opening);
}

std::unique_ptr<DeviceOpening> takeDeviceOpening() { return std::move(openingAhead()); }

void dropDeviceOpenedAhead() { openingAhead().reset(); }

std::unique_ptr<AudioBackend> openMixer(int maxVoices, Log& log, std::string* why) {
  std::string first;
  if (tryOpen(maxVoices, &first)) return std::make_unique<MixerBackend>(maxVoices);
  // No usable device (a server with no sound card, a CI machine): the dummy driver takes the sound and
  // plays it to nowhere, so every voice still starts and ends on time.
  log.warning("AUDIO: no sound device (" + first + "), using the silent dummy driver");
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string second;
  if (tryOpen(maxVoices, &second)) return std::make_unique<MixerBackend>(maxVoices);
  *why = "no sound device (" + first + "), and the dummy driver failed too (" + second + ")";
  return nullptr;
}

std::unique_ptr<AudioBackend> silentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace eng::audio
