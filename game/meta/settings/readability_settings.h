#pragma once
// The player's readability settings: text size, damage numbers, screen flashes and shakes, and the marks
// that name each quality beside its colour. They are kept in their own small file beside the save file
// (DATA/gamesave/settings.txt), never in the profile, so the save file keeps exactly its fields.
//
// The file is a few lines of text:
//
//   huoyan settings 1
//   text_size large
//   damage_numbers large_hits
//   flash_and_shake off
//   quality_marks on
//
// A file that is not exactly that (another first line, an unknown word, a setting missing or given twice,
// more than 4 KiB, not a plain file) is damaged: the defaults are used, a log line says so, and the next
// change writes a sound file over it. Writes are atomic (a temporary file renamed over the old one).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/service.h"

namespace game {

struct Readability {
  enum class TextSize : std::uint8_t { normal, large };
  enum class DamageNumbers : std::uint8_t { all, largeHits, off };

  TextSize textSize = TextSize::normal;
  DamageNumbers damageNumbers = DamageNumbers::all;
  bool flashAndShake = true;
  bool qualityMarks = false;

  // How much larger labels draw with large text (where they have room).
  static constexpr float kLargeText = 1.3f;
  float textScale() const { return textSize == TextSize::large ? kLargeText : 1.0f; }
  // Whether a hit shows its number (large: it stands out among the run's hits, see damage_numbers.h).
  bool showsNumber(bool largeHit) const {
    return damageNumbers == DamageNumbers::all || (damageNumbers == DamageNumbers::largeHits && largeHit);
  }

  friend bool operator==(const Readability&, const Readability&) = default;
};

namespace settingsfile {

inline constexpr const char* kName = "/settings.txt";  // in the save folder
inline constexpr const char* kFirstLine = "huoyan settings 1";
inline constexpr std::uint64_t kMaxBytes = 4096;

// DIR + "/gamesave/settings.txt"; empty without a data directory.
std::string path(const std::string& dataDir);
std::string write(const Readability& r);
// Reads the file's bytes over out; false (out unchanged, the reason in why) for a damaged file.
bool read(std::string_view bytes, Readability& out, std::string* why);

}  // namespace settingsfile

class ReadabilitySettings final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::readability;
  explicit ReadabilitySettings(eng::World& world) : world_(world) {}

  // The settings, read from the data folder's file the first time (and again when the folder changes).
  const Readability& get();
  // Changes the settings: they take effect at once and the file is written. False when it could not be
  // written (logged; the settings still hold until the game quits).
  bool set(const Readability& r);

  // Before every scene is built: reads the file if that has not happened, and sizes the labels.
  void sceneUnloaded(eng::World&) override;

 private:
  void load();
  void apply();

  eng::World& world_;
  Readability values_;
  bool loaded_ = false;
  std::string dir_;  // the data folder the values came from
};

// The world's settings (read on first use).
const Readability& readability(eng::World& world);

}  // namespace game
