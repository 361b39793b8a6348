#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace eng::audio {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Each clip is scaled so that its loudest sample reaches this, leaving room for several at once.
constexpr float kPeak = 0.8f;

enum class Wave { Sine, Triangle, Square, Saw };

float wave(Wave w, float phase) {  // phase in turns, 0..1
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // quieter: a square is loud for its level
    case Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
  }
  return 0.0f;
}

float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// Writes into a buffer; with wrap, sounds running past the end continue at its start (a seamless loop).
class Mixer {
 public:
  Mixer(int rate, float seconds, bool wrap) : rate_(rate), wrap_(wrap), out_(std::size_t(rate * seconds), 0.0f) {}

  // A tone gliding from hz0 to hz1, with a short attack and an exponential decay to silence at the end.
  void tone(float at, float dur, float hz0, float hz1, Wave w, float amp, float attack = 0.005f, float decay = 4.0f) {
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

  // Noise through a one-pole low-pass (brightness 0..1), decaying.
  void noise(float at, float dur, float amp, float brightness, float decay, std::uint32_t seed) {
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

  std::vector<float> finish() {
    float peak = 0.0f;
    for (float s : out_) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f)
      for (float& s : out_) s *= kPeak / peak;
    return std::move(out_);
  }

 private:
  void add(float at, int i, float v) {
    std::size_t j = std::size_t(at * rate_) + std::size_t(i);
    if (j >= out_.size()) {
      if (!wrap_) return;
      j %= out_.size();
    }
    out_[j] += v;
  }
  int rate_;
  bool wrap_;
  std::vector<float> out_;
};

// Semitones from A4 of the notes used below.
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, E5 = 7, G5 = 10, C6 = 15;

Clip make(std::string_view key, int rate, float seconds, bool loops, const std::function<void(Mixer&)>& score) {
  Mixer m(rate, seconds, loops);
  score(m);
  return Clip{std::string(key), rate, m.finish(), loops};
}

Clip hit(int rate) {
  return make("hit", rate, 0.14f, false, [](Mixer& m) {
    m.noise(0, 0.09f, 0.7f, 0.35f, 5.0f, 7u);
    m.tone(0, 0.14f, 190, 55, Wave::Sine, 1.0f, 0.002f, 3.0f);
  });
}

Clip pickup(int rate) {
  return make("pickup", rate, 0.16f, false, [](Mixer& m) {
    m.tone(0, 0.07f, noteHz(C6 - 5), noteHz(C6 - 5), Wave::Square, 0.5f);
    m.tone(0.06f, 0.1f, noteHz(C6 + 2), noteHz(C6 + 4), Wave::Square, 0.5f);
  });
}

Clip levelUp(int rate) {
  return make("levelup", rate, 0.75f, false, [](Mixer& m) {
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
      float at = i * 0.09f;
      m.tone(at, i == 3 ? 0.45f : 0.16f, noteHz(notes[i]), noteHz(notes[i]), Wave::Triangle, 0.8f, 0.004f, 2.5f);
      m.tone(at, 0.12f, noteHz(notes[i] + 12), noteHz(notes[i] + 12), Wave::Sine, 0.25f);
    }
  });
}

Clip button(int rate) {
  return make("button", rate, 0.06f, false, [](Mixer& m) {
    m.tone(0, 0.05f, 1500, 900, Wave::Sine, 0.8f, 0.001f, 6.0f);
    m.noise(0, 0.015f, 0.3f, 0.6f, 4.0f, 11u);
  });
}

Clip victory(int rate) {
  return make("victory", rate, 1.7f, false, [](Mixer& m) {
    const int run[] = {G4, C5, E5, G5};
    for (int i = 0; i < 4; ++i) m.tone(i * 0.12f, 0.2f, noteHz(run[i]), noteHz(run[i]), Wave::Square, 0.45f, 0.004f, 2.0f);
    for (int n : {C5, E5, G5, C6}) m.tone(0.5f, 1.2f, noteHz(n), noteHz(n), Wave::Triangle, 0.45f, 0.01f, 2.2f);
    m.tone(0.5f, 1.2f, noteHz(C4 - 12), noteHz(C4 - 12), Wave::Sine, 0.6f, 0.01f, 2.0f);
  });
}

Clip defeat(int rate) {
  return make("defeat", rate, 1.6f, false, [](Mixer& m) {
    const int fall[] = {G4, F4, D4};
    for (int i = 0; i < 3; ++i) m.tone(i * 0.25f, 0.3f, noteHz(fall[i]), noteHz(fall[i]), Wave::Saw, 0.5f, 0.01f, 1.5f);
    m.tone(0.75f, 0.85f, noteHz(C4), noteHz(C4 - 1), Wave::Saw, 0.55f, 0.01f, 1.8f);
    m.tone(0.75f, 0.85f, noteHz(C4 - 12), noteHz(C4 - 13), Wave::Sine, 0.6f, 0.01f, 1.5f);
  });
}

// Eight bars of a minor progression at 112 beats a minute: bass on the beats, an arpeggio in eighths, a
// soft chord under each bar. Sounds that ring past the last bar continue at the first, so it loops cleanly.
Clip music(int rate) {
  constexpr float kBeat = 60.0f / 112.0f;
  constexpr int kBars = 8;
  // Roots of A minor, F, C, G, twice.
  const int roots[kBars] = {A4 - 12, F4, C4, G4 - 12, A4 - 12, F4, C4, E4};
  const bool minor[kBars] = {true, false, false, false, true, false, false, false};
  return make("music", rate, kBars * 4 * kBeat, true, [&](Mixer& m) {
    for (int bar = 0; bar < kBars; ++bar) {
      float t0 = bar * 4 * kBeat;
      int r = roots[bar];
      int third = r + (minor[bar] ? 3 : 4), fifth = r + 7;
      for (int beat = 0; beat < 4; ++beat)
        m.tone(t0 + beat * kBeat, kBeat * 0.9f, noteHz(r - 12), noteHz(r - 12), Wave::Triangle, 0.55f, 0.01f, 2.0f);
      const int arp[8] = {r, third, fifth, r + 12, fifth, third, r + 12, fifth};
      for (int i = 0; i < 8; ++i) {
        int n = arp[i] + 12;
        m.tone(t0 + i * kBeat * 0.5f, kBeat * 0.45f, noteHz(n), noteHz(n), Wave::Square, 0.12f, 0.004f, 3.0f);
      }
      for (int n : {r, third, fifth})
        m.tone(t0, 4 * kBeat, noteHz(n), noteHz(n), Wave::Sine, 0.12f, 0.3f, 0.8f);
      m.noise(t0 + 2 * kBeat, 0.06f, 0.15f, 0.8f, 6.0f, 100u + bar);  // a light snare on beat three
    }
  });
}

}  // namespace

const std::vector<std::string>& clipKeys() {
  static const std::vector<std::string> keys = {"hit", "pickup", "levelup", "button", "victory", "defeat", "music"};
  return keys;
}

Clip synthesize(std::string_view key, int rate) {
  if (key == "hit") return hit(rate);
  if (key == "pickup") return pickup(rate);
  if (key == "levelup") return levelUp(rate);
  if (key == "button") return button(rate);
  if (key == "victory") return victory(rate);
  if (key == "defeat") return defeat(rate);
  if (key == "music") return music(rate);
  return Clip{std::string(key), rate, {}, false};
}

}  // namespace eng::audio
