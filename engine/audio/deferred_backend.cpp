/*
 * Stands in for the device until poll() takes it from the opening, then forwards calls to it.
 * Before that, loops are recorded in kept_ under negative voices and clips go to the opening.
 * After poll() returns true, startKeptLoops() starts those loops, and onDevice() translates their
 * old voices from then on.
 */
#include "engine/audio/deferred_backend.h"

#include <algorithm>

namespace eng::audio {

DeferredBackend::DeferredBackend(std::unique_ptr<DeviceOpening> opening) : opening_(std::move(opening)) {}

// The opening, if still there, waits for its thread and closes what it opened.
DeferredBackend::~DeferredBackend() = default;

bool DeferredBackend::poll(std::vector<std::string>* warnings, std::string* why, bool wait) {
  if (device_ || !opening_ || (!wait && !opening_->finished())) return false;
  device_ = opening_->take(warnings, why);
  opening_.reset();
  // A failed opening still leaves device_ set, so open() turns true and later polls return false.
  if (!device_) device_ = silentBackend();
  return true;
}

void DeferredBackend::clipsHanded() {
  if (opening_) opening_->allHanded();
}

void DeferredBackend::startKeptLoops() {
  if (!device_) return;
  // A loop the device refuses keeps kNoVoice, so another call tries it again.
  for (Kept& k : kept_)
    if (k.started == kNoVoice) k.started = device_->play(k.key, true, k.volume);
}

std::string DeferredBackend::name() const { return device_ ? device_->name() : "opening"; }

int DeferredBackend::sampleRate() const { return device_ ? device_->sampleRate() : kPreferredRate; }

void DeferredBackend::load(const Clip& clip) {
  if (device_)
    device_->load(clip);
  else if (opening_)
    opening_->load(clip);
}

Voice DeferredBackend::play(std::string_view key, bool loop, float volume) {
  if (device_) return device_->play(key, loop, volume);
  if (!loop) return kNoVoice;
  kept_.push_back(Kept{nextKept_, std::string(key), volume, kNoVoice});
  // The first two loops get -2 and -3; numbers are not reused, even after stopAll().
  return nextKept_--;
}

DeferredBackend::Kept* DeferredBackend::kept(Voice v) {
  auto it = std::find_if(kept_.begin(), kept_.end(), [v](const Kept& k) { return k.voice == v; });
  return it == kept_.end() ? nullptr : &*it;
}

const DeferredBackend::Kept* DeferredBackend::kept(Voice v) const {
  return const_cast<DeferredBackend*>(this)->kept(v);
}

Voice DeferredBackend::onDevice(Voice v) const {
  // With kFirstKept at -2, voice 5 passes through unchanged, while -3 is looked up in kept_.
  if (v > kFirstKept) return v;  // the device's own, or kNoVoice
  const Kept* k = kept(v);
  return k ? k->started : kNoVoice;
}

void DeferredBackend::stop(Voice v) {
  if (device_) {
    if (Voice d = onDevice(v); d != kNoVoice) device_->stop(d);
  }
  // Before the device opens, this removal alone cancels the loop, as startKeptLoops() no longer
  // finds it.
  std::erase_if(kept_, [v](const Kept& k) { return k.voice == v; });
}

bool DeferredBackend::playing(Voice v) const {
  if (!device_) return kept(v) != nullptr;
  Voice d = onDevice(v);
  return d != kNoVoice && device_->playing(d);
}

void DeferredBackend::setVolume(Voice v, float volume) {
  if (device_) {
    if (Voice d = onDevice(v); d != kNoVoice) device_->setVolume(d, volume);
  } else if (Kept* k = kept(v)) {
    // Stored for startKeptLoops(), which starts the loop at this volume.
    k->volume = volume;
  }
}

int DeferredBackend::voicesPlaying() const { return device_ ? device_->voicesPlaying() : int(kept_.size()); }

void DeferredBackend::stopAll() {
  if (device_) device_->stopAll();
  kept_.clear();
}

}  // namespace eng::audio
