// huoyan-save: look into and write the game's save file (gamesave/inventory.txt).
//
//   huoyan-save dump FILE             print the profile held by FILE as indented JSON
//   huoyan-save check FILE            say whether the game would load FILE, and if not, why
//   huoyan-save pack JSON_FILE FILE   write FILE from a JSON profile, as the game's save would: not
//                                     while a game holds FILE's folder, never bigger than the game
//                                     reads back, and a FILE there that would not load is moved
//                                     aside (FILE.bad-<time>) rather than lost
//
// Bad input gives a one-line reason on stderr and exit code 1; wrong usage gives exit code 2.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/record_file.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"

namespace {

namespace savefile = game::savefile;

// dump prints nesting up to this deep. A profile is four deep; deeper JSON (which the loader reads
// and ignores when it sits under an unknown member) is refused rather than printed, as indenting it
// would take space growing with the square of its depth.
constexpr std::size_t kMaxDumpDepth = 100;

constexpr const char* kUsage =
    "usage: huoyan-save dump FILE\n"
    "       huoyan-save check FILE\n"
    "       huoyan-save pack JSON_FILE FILE\n"
    "  dump   print the profile in a save file as indented JSON\n"
    "  check  say whether the game would load a save file, and why not\n"
    "  pack   write a save file from a JSON profile (members it lacks take a new player's values)\n";

int usage(const char* why) {
  std::fprintf(stderr, "huoyan-save: %s\n%s", why, kUsage);
  return 2;
}

int bad(const std::string& why) {
  std::fprintf(stderr, "huoyan-save: %s\n", why.c_str());
  return 1;
}

// The file's bytes, or a reason.
bool readSave(const std::string& path, std::string& bytes, std::string& why) {
  eng::io::ReadResult r = eng::io::readFile(path, savefile::kMaxFileBytes);
  if (r.status == eng::io::ReadStatus::missing) {
    why = path + ": no such file";
    return false;
  }
  if (r.status != eng::io::ReadStatus::ok) {
    why = r.error;
    return false;
  }
  bytes = std::move(r.bytes);
  return true;
}

void printNotes(const game::ReadNotes& notes) {
  if (notes.unmatchedReferences > 0)
    std::fprintf(stderr, "huoyan-save: note: %d {\"instanceID\"} references matched no catalogue entry (shown as \"%s\")\n",
                 notes.unmatchedReferences, game::kMissingSprite);
  if (notes.unknownLooks > 0)
    std::fprintf(stderr, "huoyan-save: note: %d look references name no template (first: \"%s\"); kept as they are\n",
                 notes.unknownLooks, notes.firstUnknownLook.c_str());
}

// How deeply the document nests (a scalar is 0, [] is 1), counted without recursion.
std::size_t depthOf(const eng::json::OrderedJson& doc) {
  std::size_t deepest = 0;
  std::vector<std::pair<const eng::json::OrderedJson*, std::size_t>> todo{{&doc, 0}};
  while (!todo.empty()) {
    auto [value, depth] = todo.back();
    todo.pop_back();
    if (!value->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    if (deepest > kMaxDumpDepth) return deepest;  // enough to refuse
    for (const auto& child : *value) todo.emplace_back(&child, depth + 1);
  }
  return deepest;
}

int dump(const std::string& path) {
  std::string bytes, why;
  if (!readSave(path, bytes, why)) return bad(why);
  const savefile::TextResult t = savefile::textOf(bytes);
  if (!t.ok) return bad(path + ": " + t.error);
  eng::json::OrderedJson doc;
  if (!eng::json::parseOrdered(t.text, doc, why)) return bad(path + ": not valid JSON: " + why);
  if (depthOf(doc) > kMaxDumpDepth)
    return bad(path + ": the JSON nests more than " + std::to_string(kMaxDumpDepth) +
               " levels deep, too deep to print (a profile nests 4); \"check\" says whether the game loads it");
  const std::string out = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::printf("%s\n", out.c_str());
  return 0;
}

int check(eng::World& world, const std::string& path) {
  std::string bytes, why;
  if (!readSave(path, bytes, why)) return bad(why);
  game::zb profile = *world.assets().load<game::zb>(game::records::kProfile);
  game::SaveRefs refs(world);
  const savefile::LoadResult r = savefile::decodeOver(bytes, profile, refs);
  if (!r.ok) return bad(path + ": the game would not load it: " + r.error);
  printNotes(r.notes);
  std::printf("%s: ok: level %d, gold %d, stamina %d, bag items %zu, bag runes %zu\n", path.c_str(), profile.lv,
              profile.金币, profile.体力, profile.a.size(), profile.FWFK.size());
  return 0;
}

int pack(eng::World& world, const std::string& jsonPath, const std::string& path) {
  eng::json::Json doc;
  std::string why;
  if (!game::readJsonFile(jsonPath, doc, why)) return bad(jsonPath + ": " + why);
  // Read over a new player's profile, exactly as the game reads a file over its defaults.
  game::zb profile = *world.assets().load<game::zb>(game::records::kProfile);
  game::SaveRefs refs(world);
  game::ReadNotes notes;
  if (!game::readJsonOver(doc, profile, refs, notes, why)) return bad(jsonPath + ": " + why);
  printNotes(notes);
  std::string bytes;
  savefile::encode(profile, bytes);
  // The game's own lock on the folder: a running game keeps it, and then its file is left alone.
  const std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
  eng::io::FolderLock lock;
  if (lock.take(folder) == eng::io::FolderLock::Result::busy)
    return bad("a game is using " + folder + "; " + path + " was not written");
  const game::zb& defaults = *world.assets().load<game::zb>(game::records::kProfile);
  const savefile::Replaced r = savefile::replace(path, bytes, true, defaults, refs);
  if (!r.movedTo.empty())
    std::fprintf(stderr, "huoyan-save: note: %s did not load (%s); moved to %s\n", path.c_str(), r.refusedBy.c_str(),
                 r.movedTo.c_str());
  if (!r.error.empty()) return bad(path + ": " + r.error);
  std::printf("wrote %s (%zu bytes)\n", path.c_str(), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command given");
  const std::string& cmd = args[0];
  const bool known = cmd == "dump" || cmd == "check" || cmd == "pack";
  if (!known) return usage(("unknown command \"" + cmd + "\"").c_str());
  const std::size_t want = cmd == "pack" ? 3 : 2;
  if (args.size() != want)
    return usage(("\"" + cmd + "\" takes " + (want == 3 ? "two file names" : "one file name")).c_str());

  if (cmd == "dump") return dump(args[1]);
  eng::World world;
  world.log().setEcho(false);  // asset notes are not the tool's business; it reports its own
  content::registerAll(world);
  if (cmd == "check") return check(world, args[1]);
  return pack(world, args[1], args[2]);
}
