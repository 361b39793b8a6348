#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace eng::audio {

AudioSystem::AudioSystem(World& world) : world_(world) {
  std::string why;
  backend_ = openMixer(kMaxVoices, world.log(), &why);
  if (!backend_) {
    world.log().warning("AUDIO: " + why + "; the game runs without sound");
    backend_ = silentBackend();
  }
  loadClips();
}

AudioSystem::~AudioSystem() { backend_->stopAll(); }

AudioSystem& audio(World& world) { return world.service<AudioSystem>(); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_->stopAll();
  backend_ = std::move(backend);
  startedThisFrame_.clear();
  loadClips();
}

void AudioSystem::loadClips() {
  for (const std::string& key : clipKeys()) {
    auto it = clips_.find(key);
    if (it == clips_.end() || it->second.rate != backend_->sampleRate())
      it = clips_.insert_or_assign(key, synthesize(key, backend_->sampleRate())).first;
    backend_->load(it->second);
  }
}

const Clip* AudioSystem::clip(std::string_view key) {
  auto it = clips_.find(std::string(key));
  if (it != clips_.end()) return &it->second;
  // A clip registered after this service was made is synthesised on first use.
  if (std::find(clipKeys().begin(), clipKeys().end(), key) != clipKeys().end()) {
    it = clips_.insert_or_assign(std::string(key), synthesize(key, backend_->sampleRate())).first;
    backend_->load(it->second);
    return &it->second;
  }
  if (std::find(unknownLogged_.begin(), unknownLogged_.end(), key) == unknownLogged_.end()) {
    unknownLogged_.emplace_back(key);
    world_.log().error("AUDIO: no clip named \"" + std::string(key) + "\"");
  }
  return nullptr;
}

Voice AudioSystem::play(std::string_view key, bool loop, float volume) {
  if (!clip(key)) return kNoVoice;
  if (!loop)
    for (auto& [k, v] : startedThisFrame_)
      if (k == key && backend_->playing(v)) return v;
  Voice v = backend_->play(key, loop, std::clamp(volume * masterVolume, 0.0f, 1.0f));
  if (!loop && v != kNoVoice) startedThisFrame_.emplace_back(std::string(key), v);
  return v;
}

void AudioSystem::endFrame(World&) { startedThisFrame_.clear(); }

}  // namespace eng::audio
