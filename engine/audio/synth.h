#pragma once
// The game's sounds, made at start-up from oscillators and envelopes: no sound files ship with the game.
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

// The keys of every clip the synthesiser knows, in a fixed order.
const std::vector<std::string>& clipKeys();
// The clip for key at that sample rate; empty samples for an unknown key.
Clip synthesize(std::string_view key, int rate);

}  // namespace eng::audio
