/*
 * Turns a record file into a parsed document and reports how the whole read went. loadRecordFile
 * calls readJsonFile first, reads the document over a fresh record, then hands the error or the
 * notes to reportRecordFile.
 */
#include "game/data/record_file.h"

#include "engine/io/file.h"
#include "engine/scene/world.h"

namespace game {

namespace {
// Our biggest record (a catalogue) is a few hundred kilobytes.
constexpr std::uint64_t kMaxRecordFileBytes = 16ull << 20;
}  // namespace

bool readJsonFile(const std::string& file, eng::json::Json& doc, std::string& error) {
  const eng::io::ReadResult r = eng::io::readFile(file, kMaxRecordFileBytes, eng::io::Links::follow);
  if (r.status == eng::io::ReadStatus::missing) {
    error = "file not found";
    return false;
  }
  if (r.status != eng::io::ReadStatus::ok) {
    error = r.error;
    return false;
  }
  if (!eng::json::parse(r.bytes, doc, error)) {
    // The right side is built before the assignment, so the parser's reason survives in the
    // message.
    error = "not valid JSON: " + error;
    return false;
  }
  return true;
}

void reportRecordFile(eng::World& world, const std::string& file, const std::string& error, const ReadNotes& notes) {
  // A failed read reports its error alone, since its partly read record is dropped along with the
  // notes.
  if (!error.empty()) {
    world.log().error("ASSET: cannot read " + file + ": " + error + "; using empty defaults");
    return;
  }
  if (notes.unknownLooks > 0) {
    world.log().warning("ASSET: " + file + ": " + std::to_string(notes.unknownLooks) +
                        " look references name no template (first: \"" + notes.firstUnknownLook +
                        "\"); kept as they are, no look is shown for them");
  }
  // Independent of the look warning: one read can log both.
  if (notes.unmatchedReferences > 0) {
    world.log().warning("ASSET: " + file + ": " + std::to_string(notes.unmatchedReferences) +
                        " {\"instanceID\"} references could not be matched");
  }
}

}  // namespace game
