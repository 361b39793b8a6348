#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/parallel.h"

namespace eng::audio {

namespace {
constexpr float kTwoPi = 6.28318530718f;

struct Registry {
  std::vector<std::string> keys;
  std::map<std::string, ClipMaker, std::less<>> makers;
  std::map<std::pair<std::string, int>, Clip> made;  // by key and rate
  // Clips being made ahead, by key and rate: the jobs and the clip's index among them.
  std::map<std::pair<std::string, int>, std::pair<std::shared_ptr<Ahead<Clip>>, std::size_t>> ahead;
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

Mixer::Mixer(int rate, float seconds, bool wrap) : rate_(rate), wrap_(wrap), out_(std::size_t(rate * seconds), 0.0f) {
  total_ = hi_ = out_.size();
  dst_ = out_.data();
}

Mixer::Mixer(int rate, std::size_t total, bool wrap, std::size_t lo, std::size_t hi, float* out)
    : rate_(rate), wrap_(wrap), total_(total), lo_(lo), hi_(std::min(hi, total)), dst_(out) {}

bool Mixer::slot(float at, int i, std::size_t& j) const {
  if (total_ == 0) return false;
  j = std::size_t(at * rate_) + std::size_t(i);
  if (j >= total_) {
    if (!wrap_) return false;
    j %= total_;
  }
  return j >= lo_ && j < hi_;
}

// Samples outside the mixer's part still advance the phase and the noise, so every part sees the same
// values in the same order as one mixer writing the whole clip.
void Mixer::tone(float at, float dur, float hz0, float hz1, Wave w, float amp, float attack, float decay) {
  int n = int(dur * rate_);
  float phase = 0.0f;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / rate_;
    float k = float(i) / n;
    float hz = hz0 + (hz1 - hz0) * k;
    phase += hz / rate_;
    phase -= std::floor(phase);
    std::size_t j;
    if (!slot(at, i, j)) continue;
    float env = std::min(1.0f, t / attack) * std::exp(-decay * k) * (1.0f - k);
    dst_[j] += amp * env * wave(w, phase);
  }
}

void Mixer::noise(float at, float dur, float amp, float brightness, float decay, std::uint32_t seed) {
  int n = int(dur * rate_);
  float low = 0.0f;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    float white = float(seed >> 8) / float(1u << 24) * 2.0f - 1.0f;
    low += brightness * (white - low);
    std::size_t j;
    if (!slot(at, i, j)) continue;
    float k = float(i) / n;
    dst_[j] += amp * low * std::exp(-decay * k) * (1.0f - k);
  }
}

void normalize(std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f)
    for (float& s : samples) s *= Mixer::kPeak / peak;
}

std::vector<float> Mixer::finish() {
  normalize(out_);
  return std::move(out_);
}

Clip makeClip(std::string_view key, int rate, float seconds, bool loops, const std::function<void(Mixer&)>& score) {
  // A long clip (the music) is written in parts side by side; a short one is not worth the threads.
  constexpr std::size_t kSplitSamples = 4 * 44100;
  constexpr std::size_t kParts = 4;
  const std::size_t total = std::size_t(rate * seconds);
  if (total < kSplitSamples) {
    Mixer m(rate, seconds, loops);
    score(m);
    return Clip{std::string(key), rate, m.finish(), loops};
  }
  std::vector<float> out(total, 0.0f);
  parallelFor(kParts, [&](std::size_t p) {
    Mixer m(rate, total, loops, total * p / kParts, total * (p + 1) / kParts, out.data());
    score(m);
  });
  normalize(out);
  return Clip{std::string(key), rate, std::move(out), loops};
}

void registerClip(std::string key, ClipMaker make) {
  Registry& r = registry();
  r.ahead.clear();  // waits for the makers running ahead, which read the registry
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
  if (it == r.made.end()) {
    std::optional<Clip> early;
    if (auto a = r.ahead.find(id); a != r.ahead.end()) {
      early = a->second.first->take(a->second.second);
      r.ahead.erase(a);
    }
    it = r.made.emplace(id, early ? std::move(*early) : synthesize(key, rate)).first;
  }
  return &it->second;
}

void synthesizeAhead(const std::vector<std::string>& keys, int rate) {
  Registry& r = registry();
  auto wanted = std::make_shared<std::vector<std::string>>();
  for (const std::string& key : keys)
    if (r.makers.count(key) && !r.made.count({key, rate}) && !r.ahead.count({key, rate}) &&
        std::find(wanted->begin(), wanted->end(), key) == wanted->end())
      wanted->push_back(key);
  if (wanted->empty()) return;
  // The makers only read the registry while they run; the clips join it on the thread that asks for them.
  // A quarter of the cores: the long clips split themselves further.
  auto jobs = std::make_shared<Ahead<Clip>>(
      wanted->size(), [wanted, rate](std::size_t i) { return synthesize((*wanted)[i], rate); },
      std::max(1u, coreCount() / 4));
  for (std::size_t i = 0; i < wanted->size(); ++i) r.ahead[{(*wanted)[i], rate}] = {jobs, i};
}

}  // namespace eng::audio
