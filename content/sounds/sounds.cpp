#include "content/sounds/sounds.h"

#include "engine/audio/synth.h"

namespace content::sounds {

namespace {

using namespace eng::audio;

Clip hit(int rate) {
  return makeClip("hit", rate, 0.14f, false, [](Mixer& m) {
    m.noise(0, 0.09f, 0.7f, 0.35f, 5.0f, 7u);
    m.tone(0, 0.14f, 190, 55, Wave::Sine, 1.0f, 0.002f, 3.0f);
  });
}

Clip pickup(int rate) {
  return makeClip("pickup", rate, 0.16f, false, [](Mixer& m) {
    m.tone(0, 0.07f, noteHz(C6 - 5), noteHz(C6 - 5), Wave::Square, 0.5f);
    m.tone(0.06f, 0.1f, noteHz(C6 + 2), noteHz(C6 + 4), Wave::Square, 0.5f);
  });
}

Clip levelUp(int rate) {
  return makeClip("levelup", rate, 0.75f, false, [](Mixer& m) {
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
      float at = i * 0.09f;
      m.tone(at, i == 3 ? 0.45f : 0.16f, noteHz(notes[i]), noteHz(notes[i]), Wave::Triangle, 0.8f, 0.004f, 2.5f);
      m.tone(at, 0.12f, noteHz(notes[i] + 12), noteHz(notes[i] + 12), Wave::Sine, 0.25f);
    }
  });
}

Clip button(int rate) {
  return makeClip("button", rate, 0.06f, false, [](Mixer& m) {
    m.tone(0, 0.05f, 1500, 900, Wave::Sine, 0.8f, 0.001f, 6.0f);
    m.noise(0, 0.015f, 0.3f, 0.6f, 4.0f, 11u);
  });
}

Clip victory(int rate) {
  return makeClip("victory", rate, 1.7f, false, [](Mixer& m) {
    const int run[] = {G4, C5, E5, G5};
    for (int i = 0; i < 4; ++i) m.tone(i * 0.12f, 0.2f, noteHz(run[i]), noteHz(run[i]), Wave::Square, 0.45f, 0.004f, 2.0f);
    for (int n : {C5, E5, G5, C6}) m.tone(0.5f, 1.2f, noteHz(n), noteHz(n), Wave::Triangle, 0.45f, 0.01f, 2.2f);
    m.tone(0.5f, 1.2f, noteHz(C4 - 12), noteHz(C4 - 12), Wave::Sine, 0.6f, 0.01f, 2.0f);
  });
}

Clip defeat(int rate) {
  return makeClip("defeat", rate, 1.6f, false, [](Mixer& m) {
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
  return makeClip("music", rate, kBars * 4 * kBeat, true, [&](Mixer& m) {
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

void registerSounds() {
  static const bool done = [] {
    registerClip("hit", hit);
    registerClip("pickup", pickup);
    registerClip("levelup", levelUp);
    registerClip("button", button);
    registerClip("victory", victory);
    registerClip("defeat", defeat);
    registerClip("music", music);
    return true;
  }();
  (void)done;
}

}  // namespace content::sounds
