#pragma once
// The synthesiser: oscillators, noise and envelopes written into a buffer, and the catalogue of clips made
// with them. The engine makes no sound of its own: the game registers a maker for each clip key at start-up
// and the audio service synthesises every registered clip once, at the backend's sample rate.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::audio {

// Mono samples from -1 to 1 at `rate` samples a second.
struct Clip {
  std::string key;
  int rate = 44100;
  std::vector<float> samples;
  bool loops = false;  // made to repeat without a seam (the music)

  float seconds() const { return rate > 0 ? float(samples.size()) / rate : 0.0f; }
};

enum class Wave { Sine, Triangle, Square, Saw };

// One sample of a wave at phase 0..1 (turns).
float wave(Wave w, float phase);
// The pitch `semitones` above (or below) A4 = 440 Hz.
float noteHz(int semitonesFromA4);

// Semitones from A4 of some notes.
inline constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8,
                     G5 = 10, A5 = 12, C6 = 15;

// Writes sounds into a buffer; with wrap, sounds running past the end continue at its start (a seamless loop).
class Mixer {
 public:
  Mixer(int rate, float seconds, bool wrap);
  // A mixer that writes only samples [lo, hi) of a clip of `total` samples, into out[lo..hi): several of
  // them, each given the whole score, make one long clip side by side with the same samples as one mixer.
  Mixer(int rate, std::size_t total, bool wrap, std::size_t lo, std::size_t hi, float* out);

  // A tone gliding from hz0 to hz1, with a short attack and an exponential decay to silence at the end.
  void tone(float at, float dur, float hz0, float hz1, Wave w, float amp, float attack = 0.005f, float decay = 4.0f);
  // Noise through a one-pole low-pass (brightness 0..1), decaying.
  void noise(float at, float dur, float amp, float brightness, float decay, std::uint32_t seed);
  // Scaled so that the loudest sample reaches kPeak, leaving room for several sounds at once.
  std::vector<float> finish();

  static constexpr float kPeak = 0.8f;

 private:
  // Where sample i of a sound starting at `at` lands; false when outside what this mixer writes.
  bool slot(float at, int i, std::size_t& j) const;
  int rate_;
  bool wrap_;
  std::vector<float> out_;  // a whole clip's own buffer
  std::size_t total_ = 0, lo_ = 0, hi_ = 0;
  float* dst_ = nullptr;  // sample 0 of the clip
};

// Scaled so that the loudest sample reaches Mixer::kPeak.
void normalize(std::vector<float>& samples);

// A clip of `seconds` written by `score`.
Clip makeClip(std::string_view key, int rate, float seconds, bool loops, const std::function<void(Mixer&)>& score);

// ---- the clip catalogue (process-wide)
using ClipMaker = std::function<Clip(int rate)>;
// Adds (or replaces) the maker of a clip key. Registering happens at start-up, before the clips are played.
void registerClip(std::string key, ClipMaker make);
// The keys of every registered clip, in the order they were registered.
const std::vector<std::string>& clipKeys();
// The clip for key at that sample rate; empty samples for an unknown key.
Clip synthesize(std::string_view key, int rate);
// The same, made once per process and rate and kept (every World shares it); null for an unknown key.
const Clip* synthesized(std::string_view key, int rate);
// Starts making the clips of keys not yet made at that rate on background threads, side by side;
// synthesized() then takes them (the same samples), waiting for one still being made. Start-up calls it
// before opening the window. Registering a clip drops what was made ahead.
void synthesizeAhead(const std::vector<std::string>& keys, int rate);

}  // namespace eng::audio
