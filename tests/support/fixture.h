#pragma once
// A tiny headless World for tests: no window, fixed frames, a temporary data folder, a fixed clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"

namespace test {

// A fresh folder under the system temp dir, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  // Runs n frames of dt seconds each (unscaled).
  void frames(int n, float dt = 1.0f / 60.0f);
  // Registers a scene built by fn and loads it at once.
  void scene(const std::string& name, std::function<void(eng::World&)> fn);

  TempDir dir;
  std::unique_ptr<eng::World> worldPtr;
  eng::World& world;
};

}  // namespace test
