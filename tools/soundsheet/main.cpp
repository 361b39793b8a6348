// soundsheet: writes every clip the game makes into DIR as a 16-bit mono WAV file, to listen to the sounds.
//   soundsheet DIR [RATE]   (a key's "/" becomes "_": DIR/hit_flame.wav)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/sounds/sounds.h"
#include "engine/audio/synth.h"

namespace {

// Parses a folder and an optional sample rate, registers the sounds, then synthesizes each listed
// clip key at that rate and writes it to its own file. The two put helpers emit raw integers, from
// which writeWav builds the header and the samples. The first failed write ends the run with exit
// code 1; bad arguments give 2.
void put32(std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); }

bool writeWav(const std::filesystem::path& path, const eng::audio::Clip& clip) {
  std::ofstream o(path, std::ios::binary);
  if (!o) return false;
  auto bytes = std::uint32_t(clip.samples.size() * 2);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  put32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);  // PCM
  put16(o, 1);  // mono
  put32(o, std::uint32_t(clip.rate));
  put32(o, std::uint32_t(clip.rate * 2));
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, bytes);
  for (float s : clip.samples) {
    // Clamping keeps the cast in range: 1.5 becomes 1.0 and is stored as 32767, while -1.0 gives
    // -32767.
    float c = s < -1.0f ? -1.0f : s > 1.0f ? 1.0f : s;
    put16(o, std::uint16_t(std::int16_t(c * 32767.0f)));
  }
  return bool(o);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundsheet DIR [RATE]\n");
    return 2;
  }
  int rate = 44100;
  if (argc > 2) {
    try {
      rate = std::stoi(argv[2]);
    } catch (...) {
      // Zero fails the range check below, so text that is no number gets the same message.
      rate = 0;
    }
    if (rate < 8000 || rate > 192000) {
      std::fprintf(stderr, "soundsheet: RATE must be a number of samples a second from 8000 to 192000\n");
      return 2;
    }
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Testing the folder itself, not ec, also accepts one that already existed.
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "soundsheet: cannot make the folder %s\n", dir.c_str());
    return 1;
  }
  content::sounds::registerSounds();
  for (const std::string& key : eng::audio::clipKeys()) {
    std::string name = key;
    // A slash left in the name would point into a subfolder.
    for (char& c : name)
      if (c == '/') c = '_';
    std::filesystem::path file = dir / (name + ".wav");
    eng::audio::Clip clip = eng::audio::synthesize(key, rate);
    if (!writeWav(file, clip)) {
      std::fprintf(stderr, "soundsheet: cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s %.2f s\n", file.c_str(), clip.seconds());
  }
  return 0;
}
