/*
 * Turns the text of the code file into an array indexed by field. loadFile reads the whole file
 * and hands it to loadText, which splits and trims the lines, keeps the known fields and blanks
 * each value of the wrong form. The new table is built aside and replaces the old one in a single
 * step, so a reload never mixes the two.
 */
#include "game/meta/gift_codes/gift_codes.h"

#include <fstream>
#include <sstream>

#include "engine/scene/world.h"

namespace game {
namespace {

// The carriage return is dropped too, so a file with Windows line ends parses the same. The result
// is a view into the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool wellFormed(std::string_view code, int length, bool lowerOnly) {
  if (static_cast<int>(code.size()) != length) return false;
  for (char c : code) {
    bool digit = c >= '0' && c <= '9', lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
    if (!(digit || lower || (upper && !lowerOnly))) return false;
  }
  return true;
}

}  // namespace

bool GiftCodes::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    world_.log().error("CODES: cannot read " + path + "; no gift code will work");
    // A failed read also drops the codes of an earlier load.
    codes_ = {};
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return loadText(all.str());
}

bool GiftCodes::loadText(std::string_view text) {
  std::array<std::string, kCount> read{};
  std::string problems;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = trim(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
    // Without a further newline, start moves past the loop's limit: for "a=b", of size 3, it
    // becomes 4, so an unterminated last line is still read once.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (line.empty() || line.front() == '#') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view field = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    // A field given twice keeps its last value, and an unknown field is ignored.
    for (int k = 0; k < kCount; ++k)
      if (field == kFields[static_cast<std::size_t>(k)]) read[static_cast<std::size_t>(k)] = std::string(value);
  }
  for (int k = 0; k < kCount; ++k) {
    auto& c = read[static_cast<std::size_t>(k)];
    // A field that was never read is still empty and fails the length check, so missing and
    // malformed codes take the same path.
    if (!wellFormed(c, kLengths[static_cast<std::size_t>(k)], k == kCount - 1)) {
      problems += problems.empty() ? "" : ", ";
      problems += kFields[static_cast<std::size_t>(k)];
      c.clear();
    }
  }
  codes_ = std::move(read);
  if (!problems.empty()) world_.log().error("CODES: missing or malformed, left out: " + problems);
  return true;
}

}  // namespace game
