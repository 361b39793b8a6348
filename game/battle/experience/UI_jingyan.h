#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The experience bar on "Canvas": gems fill it; a full bar pauses the game and deals three upgrade cards.
struct UI_jingyan : eng::ComponentOf<UI_jingyan> {
  eng::Ref<eng::Entity> a;             // the bar image ("_cull" fill)
  eng::Ref<eng::Entity> b;             // the level-up panel
  MyData* c = nullptr;
  eng::Ref<eng::Entity> e, f, f1;      // text elements of cards 1, 2, 3
  std::string r, r1, r2;               // names last dealt to cards 1, 2, 3
  std::int32_t pc = 0;
  std::vector<eng::Entity*> gems;  // reused by the gems' merge (see mergeFarGems)

  void jy();
  void 刷新();
  void start() override;
  void update() override;

 private:
  std::array<std::string, 3> skillup();
  void deal(const std::array<std::string, 3>& cards);
  std::vector<std::string> open_;
};

}  // namespace game
