/*
 * Picks the folder for persistent data and returns it without trailing slashes. An override is
 * final: if it cannot be created or is not a folder, the result is empty and SDL's per-user folder
 * is not tried.
 */
#include "engine/platform/datadir.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace eng::platform {

std::string resolveDataDir(const std::optional<std::string>& overrideDir, std::string* error) {
  if (overrideDir) {
    std::error_code ec;
    std::filesystem::create_directories(*overrideDir, ec);
    if (ec || !std::filesystem::is_directory(*overrideDir)) {
      if (error) *error = "cannot use data directory " + *overrideDir + ": " + (ec ? ec.message() : "not a folder");
      return {};
    }
    // A lone "/" survives the trimming, so the root never turns into the empty failure value.
    std::string dir = *overrideDir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }
  char* pref = SDL_GetPrefPath("huoyan", "huoyan");
  if (!pref) {
    if (error) *error = std::string("no per-user data folder (set HOME or XDG_DATA_HOME): ") + SDL_GetError();
    return {};
  }
  std::string dir(pref);
  // SDL allocated the path, so it is copied first and then released with SDL's own free.
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace eng::platform
