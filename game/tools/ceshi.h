#pragma once
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The test panel in a stage: while active it holds the hero's and the boss's life at 100 and the minute at
// 0, and its seven dropdowns set the seven weapon skills' levels; `ssss` rebuilds the skills from them, and
// fourteen buttons drop prepared entities under the panel.
struct ceshi : eng::ComponentOf<ceshi> {
  static constexpr int kSpawns = 14;
  static constexpr int kSkills = 7;

  MyData* mmd = nullptr;
  std::array<eng::Ref<eng::Entity>, kSpawns> g{};  // templates
  eng::Ref<eng::Entity> a;                         // carries the loadout
  std::array<eng::Ref<eng::Entity>, kSkills> u1{};  // carry the dropdowns

  void update() override;
  // The dropdown of skill k changed (the Part's OnDropdownValueChange, ...1 to ...6).
  void OnDropdownValueChange(eng::Entity* dropdown) { setSkill(0, dropdown); }
  void OnDropdownValueChange1(eng::Entity* dropdown) { setSkill(1, dropdown); }
  void OnDropdownValueChange2(eng::Entity* dropdown) { setSkill(2, dropdown); }
  void OnDropdownValueChange3(eng::Entity* dropdown) { setSkill(3, dropdown); }
  void OnDropdownValueChange4(eng::Entity* dropdown) { setSkill(4, dropdown); }
  void OnDropdownValueChange5(eng::Entity* dropdown) { setSkill(5, dropdown); }
  void OnDropdownValueChange6(eng::Entity* dropdown) { setSkill(6, dropdown); }
  // a0 .. a13: one copy of g[k] under the panel.
  void spawn(int k);
  void ssss();

 private:
  void setSkill(int k, eng::Entity* dropdown);
};

}  // namespace game
