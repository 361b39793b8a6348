// The layers hold in the source tree: app -> content -> game -> engine, and inside the engine each module
// includes only itself and the modules below it (the same order CMakeLists.txt links them in). Engine tests
// and tests/support include only the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// Each engine module and the modules it builds on directly (as linked in CMakeLists.txt).
const std::map<std::string, std::vector<std::string>> kEngineModules = {
    {"core", {}},
    {"scene", {"core", "assets"}},
    {"assets", {"scene"}},
    {"io", {"core"}},
    {"platform", {"scene"}},
    {"render", {"assets", "platform"}},
    {"physics", {"scene"}},
    {"particles", {"physics", "render"}},
    {"anim", {"render"}},
    {"ui", {"render"}},
    {"gui", {"render", "ui"}},
    {"audio", {"assets"}},
};

// The modules a module may include: itself and everything it builds on, directly or not.
std::set<std::string> below(const std::string& module) {
  std::set<std::string> out{module};
  std::vector<std::string> todo{module};
  while (!todo.empty()) {
    std::string m = todo.back();
    todo.pop_back();
    auto it = kEngineModules.find(m);
    if (it == kEngineModules.end()) continue;
    for (auto& d : it->second)
      if (out.insert(d).second) todo.push_back(d);
  }
  return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Every wrong include under root, as "file:line: include".
std::vector<std::string> wrongIncludes(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> out;
  for (const char* top : {"engine", "game", "content", "tests"}) {
    if (!fs::is_directory(root / top)) continue;
    for (auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
      std::string rel = fs::relative(entry.path(), root).generic_string();
      // What this file may not include, by where it lives.
      std::vector<std::string> banned;
      std::string engineModule;
      if (startsWith(rel, "engine/")) {
        banned = {"game/", "content/", "app/", "tools/"};
        std::string rest = rel.substr(7);
        if (rest.find('/') != std::string::npos) engineModule = rest.substr(0, rest.find('/'));
      } else if (startsWith(rel, "game/")) {
        banned = {"content/", "app/", "tools/"};
      } else if (startsWith(rel, "content/")) {
        banned = {"app/", "tools/"};
      } else if (startsWith(rel, "tests/engine/") || startsWith(rel, "tests/support/")) {
        banned = {"game/", "content/", "app/", "tools/"};
      } else {
        continue;
      }
      std::ifstream in(entry.path());
      std::string line;
      int n = 0;
      while (std::getline(in, line)) {
        ++n;
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        std::string inc = m[1].str();
        bool wrong = false;
        for (auto& b : banned) wrong = wrong || startsWith(inc, b);
        if (!wrong && !engineModule.empty() && startsWith(inc, "engine/")) {
          std::string target = inc.substr(7);
          if (target.find('/') != std::string::npos) {
            target = target.substr(0, target.find('/'));
            wrong = !below(engineModule).count(target);
          }
        }
        if (wrong) out.push_back(rel + ":" + std::to_string(n) + ": " + inc);
      }
    }
  }
  return out;
}

TEST(Layers, TheSourceTreeHoldsItsLayers) {
  fs::path root = HUOYAN_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(root / "engine")) << root;
  ASSERT_TRUE(fs::is_directory(root / "game")) << root;
  // Every engine folder is a module in the table, so a new one cannot slip past.
  for (auto& entry : fs::directory_iterator(root / "engine")) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(kEngineModules.count(entry.path().filename().string())) << entry.path();
  }
  std::vector<std::string> wrong = wrongIncludes(root);
  std::string list;
  for (auto& w : wrong) list += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << "includes that cross a layer the wrong way:" << list;
}

// The scan itself, on a small tree with one wrong include of each kind and some right ones.
TEST(Layers, TheScanFindsEachKindOfWrongInclude) {
  test::TempDir dir;
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((dir.path() / rel).parent_path());
    std::ofstream(dir.path() / rel) << text;
  };
  write("engine/core/math.h", "#pragma once\n#include <cmath>\n");
  write("engine/render/a.cpp", "#include \"engine/core/math.h\"\n#include \"engine/scene/world.h\"\n");  // fine
  write("engine/render/b.cpp", "#include \"engine/render/a.h\"\n  #  include \"content/art/sprite_keys.h\"\n");
  write("engine/core/c.cpp", "#include \"engine/render/art.h\"\n");  // core is below render
  write("engine/audio/d.h", "#include <game/battle/hero/hero.h>\n");
  write("game/battle/e.cpp", "#include \"game/data/zb.h\"\n#include \"engine/scene/world.h\"\n");  // fine
  write("game/meta/f.cpp", "#include \"content/records.h\"\n");
  write("content/g.cpp", "#include \"game/data/zb.h\"\n#include \"engine/core/log.h\"\n");  // fine
  write("tests/engine/render/h_test.cpp", "#include \"content/art/art.h\"\n");
  write("tests/game/i_test.cpp", "#include \"content/content.h\"\n");  // fine
  write("engine/render/notes.txt", "#include \"game/x.h\"\n");  // not a source file
  std::vector<std::string> wrong = wrongIncludes(dir.path());
  std::set<std::string> got(wrong.begin(), wrong.end());
  std::set<std::string> want = {"engine/render/b.cpp:2: content/art/sprite_keys.h",
                                "engine/core/c.cpp:1: engine/render/art.h",
                                "engine/audio/d.h:1: game/battle/hero/hero.h",
                                "game/meta/f.cpp:1: content/records.h",
                                "tests/engine/render/h_test.cpp:1: content/art/art.h"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(wrong.size(), want.size());
}

}  // namespace
