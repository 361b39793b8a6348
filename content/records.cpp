// The shared records, each read from its JSON file under assets/records/ the first time its path is
// loaded. The files are written by assets/generate_records.py from its design tables.
#include "content/records.h"

#include <unistd.h>

#include <filesystem>

#include "content/parts.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/FWk1.h"
#include "game/data/MyData.h"
#include "game/data/TIanFuData.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/data/record_file.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"

namespace content {

namespace {

std::string executableDir() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buf, static_cast<std::size_t>(n))).parent_path().string();
}

std::string findAssetsDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string beside = executableDir() + "/assets";
  if (fs::is_directory(beside + "/records", ec)) return beside;
#ifdef HUOYAN_ASSETS_DIR
  if (fs::is_directory(HUOYAN_ASSETS_DIR "/records", ec)) return HUOYAN_ASSETS_DIR;
#endif
  // This file sits in content/ of the source tree; the build compiles it by its full path.
  const fs::path source(__FILE__);
  if (source.is_absolute()) return (source.parent_path().parent_path() / "assets").string();
  return beside;
}

template <class R>
void addFileRecord(eng::World& world, const char* path, const char* file) {
  world.assets().addRecord<R>(path, [file](eng::World& w) {
    return game::loadRecordFile<R>(w, assetsDir() + "/records/" + file);
  });
}

}  // namespace

const std::string& assetsDir() {
  static const std::string dir = findAssetsDir();
  return dir;
}

void registerRecords(eng::World& world) {
  namespace p = game::records;
  addFileRecord<game::zb>(world, p::kProfile, "zb.json");
  addFileRecord<game::zb>(world, p::kDefaultProfile, "zb.json");  // a second instance, never saved
  addFileRecord<game::MyData>(world, p::kRunState, "SKill.json");
  addFileRecord<game::lv>(world, p::kLevelTable, "LV.json");
  addFileRecord<game::zbk>(world, p::kCatalogue, "zbk.json");
  addFileRecord<game::FWk1>(world, p::kRuneCatalogue, "FWk1.json");
  addFileRecord<game::TIanFuData>(world, p::kTalents, "TIanFuData.json");
}

}  // namespace content
