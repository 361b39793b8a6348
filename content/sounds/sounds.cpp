/*
 * Synthesises the game's effects and music from tones and noise bursts and registers each under
 * its sound key. registerSounds pairs every key with a maker function through add, which registers
 * a closure taking a rate. When that closure is called, the maker gives makeClip a length, a loop
 * flag and a callback that lays the notes on a Mixer. Pitches are semitone numbers turned into
 * frequencies by noteHz, so adding 12 goes up an octave. Effects play once, while the three music
 * clips loop and so must last a whole number of bars.
 */
#include "content/sounds/sounds.h"

#include "engine/audio/synth.h"
#include "game/presentation/sound_keys.h"

namespace content::sounds {

namespace {

using namespace eng::audio;

// Two short notes, G5 and then a glide from D6 to E6. The second starts at 0.06 and lasts 0.1,
// which ends exactly at the clip's 0.16 seconds; a longer note needs a longer clip.
Clip pickup(int rate, std::string_view key) {
  return makeClip(key, rate, 0.16f, false, [](Mixer& m) {
    m.tone(0, 0.07f, noteHz(C6 - 5), noteHz(C6 - 5), Wave::Square, 0.5f);
    m.tone(0.06f, 0.1f, noteHz(C6 + 2), noteHz(C6 + 4), Wave::Square, 0.5f);
  });
}

Clip levelUp(int rate, std::string_view key) {
  return makeClip(key, rate, 0.75f, false, [](Mixer& m) {
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
      float at = i * 0.09f;
      // Notes start 0.09 apart but last 0.16, so they overlap. The fourth starts at 0.27 and is
      // held for 0.45, ending at 0.72, just inside the 0.75 second clip.
      m.tone(at, i == 3 ? 0.45f : 0.16f, noteHz(notes[i]), noteHz(notes[i]), Wave::Triangle, 0.8f, 0.004f, 2.5f);
      m.tone(at, 0.12f, noteHz(notes[i] + 12), noteHz(notes[i] + 12), Wave::Sine, 0.25f);
    }
  });
}

Clip button(int rate, std::string_view key) {
  return makeClip(key, rate, 0.06f, false, [](Mixer& m) {
    m.tone(0, 0.05f, 1500, 900, Wave::Sine, 0.8f, 0.001f, 6.0f);
    // Each noise burst among the effects has its own constant seed; give a new one an unused
    // number to keep them distinct.
    m.noise(0, 0.015f, 0.3f, 0.6f, 4.0f, 11u);
  });
}

Clip victory(int rate, std::string_view key) {
  return makeClip(key, rate, 1.7f, false, [](Mixer& m) {
    const int run[] = {G4, C5, E5, G5};
    for (int i = 0; i < 4; ++i) m.tone(i * 0.12f, 0.2f, noteHz(run[i]), noteHz(run[i]), Wave::Square, 0.45f, 0.004f, 2.0f);
    // The held C major chord enters at 0.5 while the last note of the run, from 0.36 to 0.56, is
    // still sounding, so there is no gap. Chord and bass end together at 1.7, the clip's full
    // length.
    for (int n : {C5, E5, G5, C6}) m.tone(0.5f, 1.2f, noteHz(n), noteHz(n), Wave::Triangle, 0.45f, 0.01f, 2.2f);
    m.tone(0.5f, 1.2f, noteHz(C4 - 12), noteHz(C4 - 12), Wave::Sine, 0.6f, 0.01f, 2.0f);
  });
}

Clip defeat(int rate, std::string_view key) {
  return makeClip(key, rate, 1.6f, false, [](Mixer& m) {
    const int fall[] = {G4, F4, D4};
    for (int i = 0; i < 3; ++i) m.tone(i * 0.25f, 0.3f, noteHz(fall[i]), noteHz(fall[i]), Wave::Saw, 0.5f, 0.01f, 1.5f);
    // The last of the three falling notes runs from 0.5 to 0.8, so this one, from 0.75, overlaps
    // it. It sags a semitone from C4 to B3, with the sine doing the same an octave below, and both
    // end at 1.6 with the clip.
    m.tone(0.75f, 0.85f, noteHz(C4), noteHz(C4 - 1), Wave::Saw, 0.55f, 0.01f, 1.8f);
    m.tone(0.75f, 0.85f, noteHz(C4 - 12), noteHz(C4 - 13), Wave::Sine, 0.6f, 0.01f, 1.5f);
  });
}

// ---------------------------------------------------------------- weapons: a shot as each fires

Clip flameShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.28f, false, [](Mixer& m) {
    m.noise(0, 0.28f, 0.8f, 0.18f, 2.5f, 21u);
    m.tone(0, 0.25f, 110, 190, Wave::Sine, 0.5f, 0.03f, 2.0f);
  });
}
Clip dartsShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.09f, false, [](Mixer& m) {
    m.noise(0, 0.06f, 0.6f, 0.85f, 5.0f, 22u);
    m.tone(0, 0.07f, 2100, 1300, Wave::Square, 0.35f, 0.001f, 4.0f);
  });
}
Clip missileShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.34f, false, [](Mixer& m) {
    m.noise(0, 0.32f, 0.7f, 0.4f, 3.0f, 23u);
    m.tone(0, 0.3f, 180, 520, Wave::Saw, 0.45f, 0.01f, 2.5f);
  });
}
Clip wheelShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.32f, false, [](Mixer& m) {
    // Four overlapping upward sweeps, each 90 Hz above the one before: 420 to 640, 510 to 730, 600
    // to 820 and 690 to 910. The last ends at 0.31 of the 0.32 seconds.
    for (int i = 0; i < 4; ++i) m.tone(i * 0.07f, 0.1f, 420.0f + 90.0f * i, 640.0f + 90.0f * i, Wave::Triangle, 0.5f, 0.005f, 3.0f);
  });
}
Clip haloShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.16f, false, [](Mixer& m) {
    m.tone(0, 0.15f, 1400, 300, Wave::Square, 0.45f, 0.001f, 3.0f);
    m.noise(0, 0.12f, 0.5f, 0.95f, 4.0f, 24u);
  });
}
Clip poisonShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.2f, false, [](Mixer& m) {
    // Two rising blips, the second higher and quieter, with a gap of 0.01 seconds between them.
    m.tone(0, 0.08f, 260, 640, Wave::Sine, 0.8f, 0.004f, 2.0f);
    m.tone(0.09f, 0.09f, 320, 760, Wave::Sine, 0.6f, 0.004f, 2.0f);
  });
}
Clip stoneShot(int rate, std::string_view key) {
  return makeClip(key, rate, 0.32f, false, [](Mixer& m) {
    m.tone(0, 0.32f, 980, 260, Wave::Sine, 0.6f, 0.02f, 1.5f);
    m.noise(0, 0.3f, 0.2f, 0.3f, 1.0f, 25u);
  });
}

// ---------------------------------------------------------------- weapons: a hit as each hurts

Clip flameHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.12f, false, [](Mixer& m) { m.noise(0, 0.12f, 0.8f, 0.7f, 3.5f, 31u); });
}
Clip dartsHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.06f, false, [](Mixer& m) {
    m.tone(0, 0.05f, 2600, 1800, Wave::Triangle, 0.7f, 0.001f, 5.0f);
    m.noise(0, 0.03f, 0.4f, 0.9f, 5.0f, 32u);
  });
}
Clip missileHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.38f, false, [](Mixer& m) {
    m.noise(0, 0.36f, 0.9f, 0.22f, 3.0f, 33u);
    // The low sweep from 95 to 38 Hz gives the blast its weight under the noise; stoneHit is built
    // the same way, but shorter.
    m.tone(0, 0.3f, 95, 38, Wave::Sine, 1.0f, 0.002f, 2.5f);
  });
}
Clip wheelHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.1f, false, [](Mixer& m) {
    m.tone(0, 0.09f, 760, 700, Wave::Square, 0.45f, 0.001f, 4.0f);
    m.tone(0, 0.09f, 1520, 1400, Wave::Triangle, 0.3f, 0.001f, 4.0f);
  });
}
Clip haloHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.1f, false, [](Mixer& m) {
    m.noise(0, 0.09f, 0.7f, 1.0f, 3.0f, 34u);
    m.tone(0, 0.08f, 2200, 900, Wave::Square, 0.3f, 0.001f, 4.0f);
  });
}
Clip poisonHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.12f, false, [](Mixer& m) {
    m.tone(0, 0.11f, 210, 120, Wave::Sine, 0.9f, 0.003f, 3.0f);
    m.noise(0, 0.08f, 0.3f, 0.15f, 3.0f, 35u);
  });
}
Clip stoneHit(int rate, std::string_view key) {
  return makeClip(key, rate, 0.2f, false, [](Mixer& m) {
    m.tone(0, 0.18f, 130, 48, Wave::Sine, 1.0f, 0.002f, 3.0f);
    m.noise(0, 0.12f, 0.6f, 0.25f, 4.0f, 36u);
  });
}

// ---------------------------------------------------------------- the battle around the weapons

Clip monsterDeath(int rate, std::string_view key) {
  return makeClip(key, rate, 0.2f, false, [](Mixer& m) {
    m.tone(0, 0.18f, 520, 120, Wave::Sine, 0.9f, 0.002f, 2.5f);
    m.noise(0, 0.1f, 0.4f, 0.5f, 4.0f, 41u);
  });
}
Clip card(int rate, std::string_view key) {
  return makeClip(key, rate, 0.4f, false, [](Mixer& m) {
    m.tone(0, 0.2f, noteHz(E5), noteHz(E5), Wave::Triangle, 0.7f, 0.003f, 2.5f);
    // B5 enters while the E5 before it is still sounding, with a quiet B6 an octave above on the
    // next line.
    m.tone(0.08f, 0.3f, noteHz(A5 + 2), noteHz(A5 + 2), Wave::Triangle, 0.7f, 0.003f, 2.5f);
    m.tone(0.08f, 0.3f, noteHz(A5 + 14), noteHz(A5 + 14), Wave::Sine, 0.2f, 0.003f, 3.0f);
  });
}
Clip heroHurt(int rate, std::string_view key) {
  return makeClip(key, rate, 0.22f, false, [](Mixer& m) {
    m.tone(0, 0.2f, 240, 130, Wave::Square, 0.6f, 0.002f, 2.5f);
    m.noise(0, 0.1f, 0.5f, 0.4f, 4.0f, 42u);
  });
}

// ---------------------------------------------------------------- music

// A kick: a sine dropping fast. A snare: bright noise with a body.
void kick(Mixer& m, float at, float amp) { m.tone(at, 0.16f, 130, 42, Wave::Sine, amp, 0.002f, 3.0f); }
// The body's level follows the noise: an amp of 0.3 gives a tone of 0.12. Callers pass a different
// seed for each snare in a loop.
void snare(Mixer& m, float at, float amp, std::uint32_t seed) {
  m.noise(at, 0.12f, amp, 0.75f, 5.0f, seed);
  m.tone(at, 0.06f, 220, 180, Wave::Triangle, amp * 0.4f, 0.002f, 4.0f);
}

// The screens: eight slow bars of C, A minor, F and G with soft pads and a gentle arpeggio in quarters.
// Sounds ringing past the last bar continue at the first, so it loops cleanly.
Clip calmMusic(int rate, std::string_view key) {
  // At 80 beats a minute a beat is 0.75 seconds, a bar 3 and the whole loop 24.
  constexpr float kBeat = 60.0f / 80.0f;
  constexpr int kBars = 8;
  // roots and minor are read by the same bar index, so change them together. If kBars grows
  // without new entries, the language fills the rest with zero and false, which compiles but gives
  // wrong chords.
  const int roots[kBars] = {C4, A4 - 12, F4, G4, C4, A4 - 12, F4, G4};
  const bool minor[kBars] = {false, true, false, false, false, true, false, false};
  return makeClip(key, rate, kBars * 4 * kBeat, true, [&](Mixer& m) {
    for (int bar = 0; bar < kBars; ++bar) {
      float t0 = bar * 4 * kBeat;
      int r = roots[bar];
      // A chord is its root plus 3 semitones for a minor third or 4 for a major one, and 7 for the
      // fifth: A3 in a minor bar gives A3, C4 and E4.
      int third = r + (minor[bar] ? 3 : 4), fifth = r + 7;
      for (int n : {r, third, fifth}) m.tone(t0, 4 * kBeat, noteHz(n), noteHz(n), Wave::Sine, 0.14f, 0.6f, 0.6f);
      m.tone(t0, 4 * kBeat, noteHz(r - 12), noteHz(r - 12), Wave::Triangle, 0.3f, 0.05f, 1.2f);
      // Root, fifth, third, fifth, an octave above the pad: C5, G5, E5, G5 in the first bar.
      const int arp[4] = {r + 12, fifth + 12, third + 12, fifth + 12};
      for (int i = 0; i < 4; ++i)
        m.tone(t0 + i * kBeat, kBeat * 0.9f, noteHz(arp[i]), noteHz(arp[i]), Wave::Triangle, 0.16f, 0.01f, 3.0f);
    }
  });
}

// Battle: eight driving bars at 132 beats a minute in A minor (A minor, F, C, G, twice, ending on E): a kick
// on every beat, a snare on two and four, the bass in eighths, an arpeggio above.
Clip battleMusic(int rate, std::string_view key) {
  // A beat is about 0.455 seconds, so the eight bars last about 14.5 seconds.
  constexpr float kBeat = 60.0f / 132.0f;
  constexpr int kBars = 8;
  const int roots[kBars] = {A4 - 12, F4, C4, G4 - 12, A4 - 12, F4, C4, E4};
  const bool minor[kBars] = {true, false, false, false, true, false, false, false};
  return makeClip(key, rate, kBars * 4 * kBeat, true, [&](Mixer& m) {
    for (int bar = 0; bar < kBars; ++bar) {
      float t0 = bar * 4 * kBeat;
      int r = roots[bar];
      int third = r + (minor[bar] ? 3 : 4), fifth = r + 7;
      for (int beat = 0; beat < 4; ++beat) {
        kick(m, t0 + beat * kBeat, 0.7f);
        // beat counts from 0, so the odd values are the second and fourth beats. The seed grows
        // with bar and beat, from 101 to 131, so no two snares in the loop share one.
        if (beat % 2 == 1) snare(m, t0 + beat * kBeat, 0.3f, 100u + bar * 4 + beat);
      }
      for (int i = 0; i < 8; ++i) {
        // The bass jumps between the octave below the root and the root itself: A2, A3, A2, A3 in
        // the first bar. Each note lasts 0.45 of a beat in a half-beat slot, which leaves a short
        // gap between them.
        int b = r - 12 + (i % 2 ? 12 : 0);
        m.tone(t0 + i * kBeat * 0.5f, kBeat * 0.45f, noteHz(b), noteHz(b), Wave::Saw, 0.3f, 0.004f, 2.5f);
      }
      const int arp[8] = {r, third, fifth, r + 12, fifth, third, r + 12, fifth};
      for (int i = 0; i < 8; ++i) {
        // Raised an octave to stay clear of the bass; the first bar plays A4, C5, E5, A5, E5, C5,
        // A5, E5.
        int n = arp[i] + 12;
        m.tone(t0 + i * kBeat * 0.5f, kBeat * 0.45f, noteHz(n), noteHz(n), Wave::Square, 0.12f, 0.004f, 3.0f);
      }
    }
  });
}

// The boss: eight hard bars at 148 beats a minute in D minor (D minor, B flat, C, A, twice): kick on every
// beat and between the last two, snare on two and four, a pumping bass, a tense lead on half notes.
Clip bossMusic(int rate, std::string_view key) {
  constexpr float kBeat = 60.0f / 148.0f;
  constexpr int kBars = 8;
  // B flat is reached by taking a semitone and then an octave off B4, giving B flat 3.
  constexpr int D = D4, Bb = B4 - 1 - 12, C = C4, A = A4 - 12;
  const int roots[kBars] = {D, Bb, C, A, D, Bb, C, A};
  const bool minor[kBars] = {true, false, false, false, true, false, false, false};
  return makeClip(key, rate, kBars * 4 * kBeat, true, [&](Mixer& m) {
    for (int bar = 0; bar < kBars; ++bar) {
      float t0 = bar * 4 * kBeat;
      int r = roots[bar];
      int third = r + (minor[bar] ? 3 : 4), fifth = r + 7;
      for (int beat = 0; beat < 4; ++beat) {
        kick(m, t0 + beat * kBeat, 0.8f);
        if (beat % 2 == 1) snare(m, t0 + beat * kBeat, 0.35f, 200u + bar * 4 + beat);
      }
      // Beats count from 0, so 3.5 falls half a beat before the next bar. At 0.5 against 0.8 it is
      // softer than the main kicks and leads into the downbeat.
      kick(m, t0 + 3.5f * kBeat, 0.5f);
      for (int i = 0; i < 8; ++i) {
        // Unlike the battle bass this one stays on a single note, the root an octave down,
        // repeated in eighths.
        int b = r - 12;
        m.tone(t0 + i * kBeat * 0.5f, kBeat * 0.4f, noteHz(b), noteHz(b), Wave::Saw, 0.4f, 0.003f, 3.0f);
      }
      // Even bars play the fifth and then the root, A5 and D5 in the first. Odd bars play the
      // third and then r + 13, a semitone above the root's octave, which makes the tension: D5 and
      // B4 over B flat.
      const int lead[2] = {bar % 2 ? third + 12 : fifth + 12, bar % 2 ? r + 13 : r + 12};
      for (int i = 0; i < 2; ++i)
        m.tone(t0 + i * 2 * kBeat, 2 * kBeat * 0.95f, noteHz(lead[i]), noteHz(lead[i]), Wave::Square, 0.14f, 0.01f, 1.5f);
    }
  });
}

// Registers maker under key.
void add(const char* key, Clip (*make)(int, std::string_view)) {
  // The closure copies the key pointer, not its characters, so the string must live as long as the
  // closure can be called. registerSounds passes names from game::sounds.
  registerClip(key, [key, make](int rate) { return make(rate, key); });
}

}  // namespace

void registerSounds() {
  // A static local is initialised once, so the registration happens on the first call and later
  // calls do nothing.
  static const bool done = [] {
    using namespace game::sounds;
    // The order matters: entry i goes with kShot[i] here and with kHit[i] in the table below, the
    // same weapon index the scenes' cues use, with the wheel at 3. A new weapon needs an entry in
    // both tables and a larger loop bound.
    Clip (*const shots[7])(int, std::string_view) = {flameShot,  dartsShot,  missileShot, wheelShot,
                                                     haloShot,   poisonShot, stoneShot};
    Clip (*const hits[7])(int, std::string_view) = {flameHit, dartsHit,   missileHit, wheelHit,
                                                    haloHit,  poisonHit,  stoneHit};
    for (int i = 0; i < 7; ++i) {
      add(kShot[i], shots[i]);
      add(kHit[i], hits[i]);
    }
    add(kMonsterDeath, monsterDeath);
    add(kGem, pickup);
    add(kLevelUp, levelUp);
    add(kCard, card);
    add(kHeroHurt, heroHurt);
    add(kButton, button);
    add(kVictory, victory);
    add(kDefeat, defeat);
    add(kMusicCalm, calmMusic);
    add(kMusicBattle, battleMusic);
    add(kMusicBoss, bossMusic);
    return true;
  }();
  (void)done;
}

}  // namespace content::sounds
