#pragma once
// The note a tap on a held weapon's slot opens under the held-weapons bar: the weapon's name and level, what
// one hit does and the time between two shots now, and what the next level adds. It closes by itself after a
// few seconds, or at a second tap on the same slot.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct zb;

struct weapon_tip : eng::ComponentOf<weapon_tip> {
  static constexpr float kShownSeconds = 3.0f;  // of unscaled time: the note reads the same over a pause

  MyData* md = nullptr;
  game::zb* profile = nullptr;
  eng::Ref<eng::Entity> title;   // "火焰 2级"
  eng::Ref<eng::Entity> detail;  // "每击 3 · 冷却 1.2 秒"
  eng::Ref<eng::Entity> next;    // "下一级：..."

  // Shows weapon `entry` (0 to 6); the weapon already shown closes instead. No held weapon: nothing.
  void show(int entry);
  void update() override;

  int shown() const { return shown_; }

 private:
  int shown_ = -1;
  float open_ = 0;
};

// "1.05", "1.1", "2": seconds as the panels show them.
std::string shortSeconds(float s);

}  // namespace game
