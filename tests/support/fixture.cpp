/*
 * Gives each test a quiet world with a fixed clock, a fixed seed and its own data folder, so runs
 * repeat.
 */
#include "support/fixture.h"

#include <atomic>
#include <random>

#include <unistd.h>

namespace test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("huoyan-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A process that had the same pid earlier may have left its folder behind.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // File errors go to ec, because an exception leaving a destructor would end the program.
  std::filesystem::remove_all(path_, ec);
}

WorldTest::WorldTest() : worldPtr(std::make_unique<eng::World>()), world(*worldPtr) {
  world.log().setEcho(false);
  world.setDataDir(dir.str());
  world.setClock(std::make_unique<eng::FixedClock>(eng::LocalDateTime{2026, 12, 22, 12, 0, 0}));
  world.random().setSeed(1);
}

void WorldTest::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) world.step(dt);
}

void WorldTest::scene(const std::string& name, std::function<void(eng::World&)> fn) {
  world.scenes().add(name, std::move(fn));
  world.loadScene(name);
}

}  // namespace test
