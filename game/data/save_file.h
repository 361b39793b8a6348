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
// take a hundred times its size in memory.
inline constexpr std::uint64_t kMaxFileBytes = 4ull << 20;

// The profile's JSON text: 44 members in field order, compact.
void writeText(const zb& profile, std::string& out);

// The whole file for the profile. text is scratch space kept by the caller between saves.
void encode(const zb& profile, std::string& text, std::string& out);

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

}  // namespace game::savefile
