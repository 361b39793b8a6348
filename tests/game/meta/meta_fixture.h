#pragma once
// A tiny between-runs scene: the profile, the entity named "save", and helpers to read the save
// file back and to make items and runes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/data/data_fixture.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"

namespace test {

class MetaTest : public DataTest {
 protected:
  void SetUp() override {
    scene("meta", [](eng::World& w) {
      auto& e = w.create("save");
      e.add<game::save>().a = w.assets().load<game::zb>(game::records::kProfile);
    });
    p = &profile();
    saveEntity = world.find("save");
    ASSERT_NE(saveEntity, nullptr);
  }

  std::string file() const { return dir.str() + "/gamesave/inventory.txt"; }
  bool fileExists() const { return std::filesystem::exists(file()); }
  void removeFile() { std::filesystem::remove(file()); }
  // The profile as the save file holds it, or nothing when there is no readable file.
  std::optional<game::zb> saved() {
    std::ifstream in(file(), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    game::zb out = *p;
    game::SaveRefs refs(world);
    if (!game::savefile::decodeOver(bytes, out, refs).ok) return std::nullopt;
    return out;
  }
  eng::Entity& child(const char* name, bool active = true) {
    auto& e = world.create(name);
    e.setActive(active);
    return e;
  }

  game::zb* p = nullptr;
  eng::Entity* saveEntity = nullptr;
};

}  // namespace test
