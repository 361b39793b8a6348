/*
 * Hands synthesised clips to a sound backend and starts voices on it, limiting repeats of the same
 * one-shot. The constructor and setBackend() both end in useBackend(), which loads the clips and
 * then tries to take over a device still being opened. If it is not ready, endFrame() asks again
 * each frame. play() gets its clip through loaded(), which fills clips_ on demand.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/deferred_backend.h"
#include "engine/scene/world.h"

namespace eng::audio {

AudioSystem::AudioSystem(World& world) : world_(world) {
  if (auto opening = takeDeviceOpening()) {
    backend_ = std::make_unique<DeferredBackend>(std::move(opening));
  } else {
    std::string why;
    backend_ = openMixer(kMaxVoices, world.log(), &why);
    if (!backend_) {
      world.log().warning("AUDIO: " + why + "; the game runs without sound");
      backend_ = silentBackend();
    }
  }
  useBackend();
}

AudioSystem::~AudioSystem() { backend_->stopAll(); }

AudioSystem& audio(World& world) { return world.service<AudioSystem>(); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_->stopAll();
  backend_ = std::move(backend);
  // Voices and loaded clips belong to the old backend, so both records are emptied before
  // useBackend() loads the new one.
  startedThisFrame_.clear();
  clips_.clear();
  useBackend();
}

void AudioSystem::useBackend() {
  // Null for any other kind of backend, which makes takeOpenedDevice() return at once.
  deferred_ = dynamic_cast<DeferredBackend*>(backend_.get());
  loadClips();  // while the device opens, its thread loads them
  if (deferred_) deferred_->clipsHanded();
  takeOpenedDevice();
}

void AudioSystem::loadClips() {
  clipRate_ = backend_->sampleRate();
  synthesizeAhead(clipKeys(), clipRate_);  // side by side on every core
  for (const std::string& key : clipKeys()) loaded(key);
}

void AudioSystem::takeOpenedDevice(bool wait) {
  std::vector<std::string> warnings;
  std::string why;
  if (!deferred_ || !deferred_->poll(&warnings, &why, wait)) return;
  for (const std::string& w : warnings) world_.log().warning(w);
  if (!why.empty()) world_.log().warning("AUDIO: " + why + "; the game runs without sound");
  // For example, with clips made at 44100 and a device running at 48000, the entries must be
  // cleared first, or loaded() would return the old ones.
  if (backend_->sampleRate() != clipRate_) {
    // The device took another rate than the one asked for: the clips are made again at its own.
    clips_.clear();
    loadClips();
  }
  deferred_->startKeptLoops();  // after the clips, so that the loops find theirs
  // The DeferredBackend remains in backend_ and goes on serving calls; clearing this pointer only
  // ends the polling.
  deferred_ = nullptr;
}

AudioSystem::Loaded* AudioSystem::loaded(std::string_view key) {
  auto it = clips_.find(std::string(key));
  if (it != clips_.end()) return &it->second;
  // Made once per process; a clip registered after this service was made is made on first use.
  const Clip* c = synthesized(key, backend_->sampleRate());
  if (!c) return nullptr;
  backend_->load(*c);
  // The pointer survives later insertions into the map but not clips_.clear(), so callers use it
  // at once and do not keep it.
  return &clips_.emplace(std::string(key), Loaded{c, {}}).first->second;
}

const Clip* AudioSystem::clip(std::string_view key) {
  if (Loaded* l = loaded(key)) return l->clip;
  if (std::find(unknownLogged_.begin(), unknownLogged_.end(), key) == unknownLogged_.end()) {
    unknownLogged_.emplace_back(key);
    world_.log().error("AUDIO: no clip named \"" + std::string(key) + "\"");
  }
  return nullptr;
}

int AudioSystem::voicesOf(std::string_view key) const {
  auto it = clips_.find(std::string(key));
  if (it == clips_.end()) return 0;
  int n = 0;
  for (Voice v : it->second.voices) n += backend_->playing(v);
  return n;
}

Voice AudioSystem::play(std::string_view key, bool loop, float volume) {
  if (!clip(key)) return kNoVoice;
  Loaded& l = *loaded(key);
  // The same-frame check comes before the limit, so a repeated request gets its voice back even
  // when three voices already play the clip. The repeat's volume is ignored.
  if (!loop) {
    for (auto& [c, v] : startedThisFrame_)
      if (c == l.clip && backend_->playing(v)) return v;
    // Ended voices are dropped before counting, or three finished sounds would block the clip for
    // good.
    std::erase_if(l.voices, [this](Voice v) { return !backend_->playing(v); });
    if (int(l.voices.size()) >= kMaxVoicesPerClip) return kNoVoice;
  }
  // A volume of 0.8 with a masterVolume of 1.5 gives 1.2, which is held to 1.
  Voice v = backend_->play(key, loop, std::clamp(volume * masterVolume, 0.0f, 1.0f));
  // Loops are not recorded, so they neither merge with another start in the frame nor count
  // towards the limit per clip.
  if (!loop && v != kNoVoice) {
    startedThisFrame_.emplace_back(l.clip, v);
    l.voices.push_back(v);
  }
  return v;
}

void AudioSystem::endFrame(World&) {
  startedThisFrame_.clear();
  takeOpenedDevice();
}

}  // namespace eng::audio
