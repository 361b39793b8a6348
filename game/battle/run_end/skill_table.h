#pragma once
// The held weapons' table on the result panel and the pause panel: for each held weapon, in entry order,
// its name and level, the damage it dealt in the run and its share of all damage dealt, as a bar. The pause
// panel's table also says what one hit does now, the time between two shots, and what the next level adds.
#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct zb;

struct skill_table : eng::ComponentOf<skill_table> {
  static constexpr int kRows = 7;
  struct Row {
    eng::Ref<eng::Entity> root;    // hidden while no weapon fills it
    eng::Ref<eng::Entity> icon;    // the weapon's icon
    eng::Ref<eng::Entity> name;    // "火焰 3级"
    eng::Ref<eng::Entity> figure;  // "1234 · 41%"
    eng::Ref<eng::Entity> bar;     // a filled image: the share
    eng::Ref<eng::Entity> detail;  // (pause panel) "每击 5 · 冷却 1.1 秒"
    eng::Ref<eng::Entity> next;    // (pause panel) "下一级：..."
  };
  std::array<Row, kRows> rows;
  std::array<eng::SpriteRef, kRows> icons{};
  eng::Ref<eng::Entity> empty;  // shown when no weapon dealt or is held
  eng::Ref<eng::Entity> total;  // all the damage dealt in the run, after `totalWords`: "共 8745"
  std::string totalWords = "共 ";
  MyData* md = nullptr;
  game::zb* profile = nullptr;

  void onEnable() override { shownStamp_ = ~0u; }
  void update() override;

 private:
  void show();
  std::uint32_t shownStamp_ = ~0u;
  std::uint32_t shownLevels_ = 0;
};

// "1234 · 41%": a weapon's damage and its share of the total, the share rounded down to a whole per cent.
std::string damageFigure(long long dealt, long long total);

}  // namespace game
