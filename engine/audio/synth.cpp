#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng::audio {

namespace {
constexpr float kTwoPi = 6.28318530718f;

struct Registry {
  std::vector<std::string> keys;
  std::map<std::string, ClipMaker, std::less<>> makers;
  std::map<std::pair<std::string, int>, Clip> made;  // by key and rate
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

float wave(Wave w, float phase) {
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // quieter: a square is loud for its level
    case Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
  }
  return 0.0f;
}

float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

Mixer::Mixer(int rate, float seconds, bool wrap) : rate_(rate), wrap_(wrap), out_(std::size_t(rate * seconds), 0.0f) {}

void Mixer::tone(float at, float dur, float hz0, float hz1, Wave w, float amp, float attack, float decay) {
  int n = int(dur * rate_);
  float phase = 0.0f;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate_;
    float k = float(i) / n;
    float hz = hz0 + (hz1 - hz0) * k;
    phase += hz / rate_;
    phase -= std::floor(phase);
    float env = std::min(1.0f, t / attack) * std::exp(-decay * k) * (1.0f - k);
    add(at, i, amp * env * wave(w, phase));
  }
}

void Mixer::noise(float at, float dur, float amp, float brightness, float decay, std::uint32_t seed) {
  int n = int(dur * rate_);
  float low = 0.0f;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    float white = float(seed >> 8) / float(1u << 24) * 2.0f - 1.0f;
    low += brightness * (white - low);
    float k = float(i) / n;
    add(at, i, amp * low * std::exp(-decay * k) * (1.0f - k));
  }
}

std::vector<float> Mixer::finish() {
  float peak = 0.0f;
  for (float s : out_) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f)
    for (float& s : out_) s *= kPeak / peak;
  return std::move(out_);
}

void Mixer::add(float at, int i, float v) {
  if (out_.empty()) return;
  std::size_t j = std::size_t(at * rate_) + std::size_t(i);
  if (j >= out_.size()) {
    if (!wrap_) return;
    j %= out_.size();
  }
  out_[j] += v;
}

Clip makeClip(std::string_view key, int rate, float seconds, bool loops, const std::function<void(Mixer&)>& score) {
  Mixer m(rate, seconds, loops);
  score(m);
  return Clip{std::string(key), rate, m.finish(), loops};
}

void registerClip(std::string key, ClipMaker make) {
  Registry& r = registry();
  if (!r.makers.count(key)) r.keys.push_back(key);
  r.makers[key] = std::move(make);
  // Clips already made are made again in place, so whoever holds one keeps a valid clip.
  for (auto& [id, clip] : r.made)
    if (id.first == key) clip = synthesize(key, id.second);
}

const std::vector<std::string>& clipKeys() { return registry().keys; }

Clip synthesize(std::string_view key, int rate) {
  Registry& r = registry();
  auto it = r.makers.find(key);
  if (it == r.makers.end() || !it->second) return Clip{std::string(key), rate, {}, false};
  Clip c = it->second(rate);
  c.key = std::string(key);
  return c;
}

const Clip* synthesized(std::string_view key, int rate) {
  Registry& r = registry();
  if (r.makers.find(key) == r.makers.end()) return nullptr;
  std::pair<std::string, int> id{std::string(key), rate};
  auto it = r.made.find(id);
  if (it == r.made.end()) it = r.made.emplace(id, synthesize(key, rate)).first;
  return &it->second;
}

}  // namespace eng::audio
