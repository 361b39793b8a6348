/*
 * Keeps the readability settings in memory and in a small text file. get() loads on first use or
 * when the data folder changes, set() applies a change before trying to save it, and both load()
 * and set() pass the text scale on to the UI. The settingsfile functions only convert between
 * values and text, so a damaged file is rejected as a whole rather than read in part.
 */
#include "game/meta/settings/readability_settings.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/data/save_file.h"

namespace game {

namespace settingsfile {

namespace {

// The words stand in the order of their enum values, because write() indexes these tables by the
// value and read() casts the index back: "large_hits" is 1, DamageNumbers::largeHits.
const char* const kTextSizes[] = {"normal", "large"};
const char* const kNumbers[] = {"all", "large_hits", "off"};
const char* const kOnOff[] = {"off", "on"};

template <std::size_t N>
int indexOf(const char* const (&words)[N], std::string_view w) {
  for (std::size_t i = 0; i < N; ++i)
    if (w == words[i]) return int(i);
  // No match gives -1, which read() turns into an "unknown value" failure.
  return -1;
}

}  // namespace

std::string path(const std::string& dataDir) {
  return dataDir.empty() ? std::string() : dataDir + savefile::kFolder + kName;
}

std::string write(const Readability& r) {
  std::string out = std::string(kFirstLine) + "\n";
  out += std::string("text_size ") + kTextSizes[int(r.textSize)] + "\n";
  out += std::string("damage_numbers ") + kNumbers[int(r.damageNumbers)] + "\n";
  out += std::string("flash_and_shake ") + kOnOff[r.flashAndShake ? 1 : 0] + "\n";
  out += std::string("quality_marks ") + kOnOff[r.qualityMarks ? 1 : 0] + "\n";
  return out;
}

bool read(std::string_view bytes, Readability& out, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  // Parsing fills a local copy, so a failure at any later line leaves out untouched.
  Readability r;
  std::size_t start = 0;
  int lineNo = 0;
  bool seen[4] = {false, false, false, false};
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    // write() ends each line with a newline, so a last line without one counts as damage, such as
    // a file cut short.
    if (nl == std::string_view::npos) return fail("the last line has no end");
    std::string_view line = bytes.substr(start, nl - start);
    start = nl + 1;
    ++lineNo;
    const std::string at = "line " + std::to_string(lineNo) + ": ";
    if (lineNo == 1) {
      if (line != kFirstLine) return fail(at + "not \"" + kFirstLine + "\"");
      continue;
    }
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return fail(at + "no value");
    // The value is everything after the first space: "text_size large" gives "large", but a
    // trailing space or carriage return would make the word unknown.
    std::string_view key = line.substr(0, space), value = line.substr(space + 1);
    int slot = -1, v = -1;
    if (key == "text_size") {
      slot = 0;
      v = indexOf(kTextSizes, value);
      if (v >= 0) r.textSize = Readability::TextSize(v);
    } else if (key == "damage_numbers") {
      slot = 1;
      v = indexOf(kNumbers, value);
      if (v >= 0) r.damageNumbers = Readability::DamageNumbers(v);
    } else if (key == "flash_and_shake") {
      slot = 2;
      v = indexOf(kOnOff, value);
      // An unknown word sets the flag to false here, but the check on v below then rejects the
      // whole file.
      r.flashAndShake = v == 1;
    } else if (key == "quality_marks") {
      slot = 3;
      v = indexOf(kOnOff, value);
      r.qualityMarks = v == 1;
    } else {
      return fail(at + "unknown setting");
    }
    if (v < 0) return fail(at + "unknown value");
    // Settings may come in any order after the first line; seen catches repeats here and gaps
    // after the loop.
    if (seen[slot]) return fail(at + "given twice");
    seen[slot] = true;
  }
  if (lineNo == 0) return fail("empty");
  for (bool s : seen)
    if (!s) return fail("a setting is missing");
  out = r;
  return true;
}

}  // namespace settingsfile

const Readability& ReadabilitySettings::get() {
  // Comparing folders makes a world whose data folder changed drop the old values and read the new
  // file.
  if (!loaded_ || dir_ != world_.dataDir()) load();
  return values_;
}

void ReadabilitySettings::load() {
  // Set before reading, so a missing or damaged file is tried once and not again at every get().
  loaded_ = true;
  dir_ = world_.dataDir();
  // Starting from the defaults covers no folder, a missing file and a failed read, since read()
  // writes values_ only on success.
  values_ = Readability{};
  const std::string file = settingsfile::path(dir_);
  if (!file.empty()) {
    const eng::io::ReadResult r = eng::io::readFile(file, settingsfile::kMaxBytes);
    std::string why;
    if (r.status == eng::io::ReadStatus::ok) {
      if (!settingsfile::read(r.bytes, values_, &why))
        world_.log().warning("SETTINGS: " + file + " is damaged (" + why +
                             "); the defaults are used and the file is rewritten at the next change");
    } else if (r.status != eng::io::ReadStatus::missing) {
      world_.log().warning("SETTINGS: cannot read " + file + " (" + r.error +
                           "); the defaults are used and the file is rewritten at the next change");
    }
  }
  apply();
}

void ReadabilitySettings::apply() { eng::ui::ui(world_).textScale = values_.textScale(); }

bool ReadabilitySettings::set(const Readability& r) {
  get();
  // Unchanged settings count as success without touching the file, even if an earlier write
  // failed.
  if (r == values_) return true;
  values_ = r;
  apply();
  const std::string file = settingsfile::path(dir_);
  // Without a data folder the new values still apply in memory, but the caller learns that they
  // were not saved.
  if (file.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir_ + savefile::kFolder, ec);
  // The file is written only if the folder could be made; an empty err means that both steps
  // succeeded.
  std::string err = ec ? "cannot create " + dir_ + savefile::kFolder + ": " + ec.message()
                       : eng::io::writeFileAtomic(file, settingsfile::write(values_));
  if (!err.empty()) {
    world_.log().error("SETTINGS: not saved: " + err);
    return false;
  }
  return true;
}

void ReadabilitySettings::sceneUnloaded(eng::World&) {
  get();
  // get() applies the scale only when it loads, so this call sets it for the later scenes too.
  apply();
}

const Readability& readability(eng::World& world) { return world.service<ReadabilitySettings>().get(); }

}  // namespace game
