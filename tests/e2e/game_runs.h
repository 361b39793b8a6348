#pragma once
// What the end-to-end tests share: running the game's own binaries as a player's shell would, the run's
// summary line, and the save file read back as the game would read it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"

namespace e2e {

struct Ran {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;  // what the command printed on standard output (and whatever the line redirects there)
};

// Runs a shell command line and waits for it.
inline Ran shell(const std::string& commandLine) {
  Ran r;
  FILE* p = popen(commandLine.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A program built beside the test programs (the game, huoyan-save).
inline std::filesystem::path besideTheTests(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// The last summary line ("run: ...") of a run's output, or "".
inline std::string summaryLine(const std::string& out) {
  auto at = out.rfind("run: ");
  return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

// The profile the save file under dataDir holds, decoded as the game decodes it.
inline game::zb savedProfile(const std::string& dataDir) {
  game::zb out;
  auto read = eng::io::readFile(dataDir + game::savefile::kFile, game::savefile::kMaxFileBytes);
  EXPECT_EQ(read.status, eng::io::ReadStatus::ok) << "no save file";
  eng::World w;
  game::SaveRefs refs(w);
  EXPECT_TRUE(game::savefile::decodeOver(read.bytes, out, refs).ok);
  return out;
}

// Writes profile into dataDir's save file through huoyan-save pack, as a person with the tool would.
inline void packProfile(const game::zb& profile, const std::filesystem::path& dataDir) {
  std::string text;
  game::savefile::writeText(profile, text);
  const std::string json = (dataDir / "profile.json").string();
  std::ofstream(json) << text;
  std::filesystem::create_directories(dataDir / "gamesave");
  const Ran packed = shell(besideTheTests("huoyan-save").string() + " pack " + json + " " + dataDir.string() +
                           game::savefile::kFile + " 2>&1");
  ASSERT_EQ(packed.status, 0) << packed.out;
}

}  // namespace e2e
