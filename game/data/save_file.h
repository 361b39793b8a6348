#pragma once
// The profile's save file as bytes: the compact JSON text of the profile inside an [MS-NRBF]
// single-string stream. Shared by the save component and the huoyan-save tool.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/record_json.h"
#include "game/data/zb.h"

namespace game::savefile {

// Where the file lives under the data directory.
inline constexpr const char* kFolder = "/gamesave";
inline constexpr const char* kFile = "/gamesave/inventory.txt";

// A real profile is some tens of kilobytes (300 items and 300 runes make about 150 KB); this
// limit still holds over ten thousand items. A bigger file is refused unread: parsed, it would
// take a hundred times its size in memory. Writing keeps to the same limit, so every file the
// game writes is one it reads back.
inline constexpr std::uint64_t kMaxFileBytes = 4ull << 20;

// The profile's JSON text: 44 members in field order, compact.
void writeText(const zb& profile, std::string& out);

// The whole file for the profile, its text written straight into out after the stream's first records.
// Reusing out between saves keeps a save free of allocations and of any copy of the text.
void encode(const zb& profile, std::string& out);

struct LoadResult {
  bool ok = false;
  std::string error;  // one line naming the reason, when not ok
  ReadNotes notes;    // repairs made on a successful read
};

// Decodes the stream, parses the text and reads it over a copy of profile; profile is assigned
// only when every member checked out, so a bad file changes no field.
LoadResult decodeOver(std::string_view bytes, zb& profile, RefResolver& refs);

// The JSON text held by a file's bytes, checked as far as the stream and the JSON syntax go.
struct TextResult {
  bool ok = false;
  std::string error;
  std::string_view text;  // into the given bytes
};
TextResult textOf(std::string_view bytes);

// Why the game would refuse to load the file at path over base: "" when it loads, or when nothing
// is there.
std::string refusal(const std::string& path, const zb& base, RefResolver& refs);

// What replace() did.
struct Replaced {
  std::string error;      // "" when the file now holds the bytes
  std::string movedTo;    // where a refused file that was at path went
  std::string refusedBy;  // why that file was refused
};

// Writes the save file at path from bytes without ever losing what it held: bytes over the read
// limit are refused (the old file stays); a file at path that the game would refuse to load is
// first renamed to path + ".bad-YYYYMMDD-HHMMSS" (never over another file; a failed rename writes
// nothing); then the bytes replace the file atomically. checkOld false skips reading the old file,
// for a file known to load. The caller holds the folder's lock.
Replaced replace(const std::string& path, std::string_view bytes, bool checkOld, const zb& base, RefResolver& refs);

}  // namespace game::savefile
