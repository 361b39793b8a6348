/*
 * Each source tracks at most one voice: play() replaces it, stop() gives it up, and update() sends
 * it a changed volume. Starting a sound goes through audio(world()), while stopping, querying and
 * volume changes use existing() and do nothing when there is no service. Without a world, play()
 * and playOneShot() return at once.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace eng::audio {

namespace {
// The service if it exists: stopping a sound never opens the sound device.
AudioSystem* existing(const Component& c) {
  World* w = c.worldPtr();
  return w ? w->findService<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o), clip(o.clip), loop(o.loop), volume(o.volume), playOnAwake(o.playOnAwake) {}

AudioSource& AudioSource::operator=(const AudioSource& o) {
  // Must come before the settings change; it also clears voice_, so the copied settings start
  // silent.
  stop();
  ComponentOf::operator=(o);
  clip = o.clip;
  loop = o.loop;
  volume = o.volume;
  playOnAwake = o.playOnAwake;
  appliedVolume_ = -1.0f;
  return *this;
}

void AudioSource::play() {
  if (!worldPtr()) return;
  // start() and onEnable() may both lead here; without this the earlier voice would play on
  // untracked.
  stop();
  voice_ = audio(world()).play(clip, loop, volume);
  appliedVolume_ = volume;
}

void AudioSource::stop() {
  if (voice_ == kNoVoice) return;
  if (AudioSystem* a = existing(*this)) a->stop(voice_);
  voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
  AudioSystem* a = existing(*this);
  return a && a->playing(voice_);
}

void AudioSource::playOneShot(const std::string& key, float volumeScale) {
  if (worldPtr()) audio(world()).play(key, false, volume * volumeScale);
}

void AudioSource::start() {
  if (playOnAwake) play();
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::update() {
  if (voice_ == kNoVoice || volume == appliedVolume_) return;
  if (AudioSystem* a = existing(*this)) a->setVolume(voice_, volume);
  appliedVolume_ = volume;
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng::audio
