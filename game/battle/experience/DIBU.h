#pragma once
#include <array>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct weapon_tip;

// One slot of the held-weapons bar: shows the f-th held weapon's icon; a tap on it opens the weapon's note.
struct DIBU : eng::ComponentOf<DIBU> {
  enum class s { a = 0, b, c, d, e, f, g };
  std::array<eng::SpriteRef, 7> img{};
  MyData* md = nullptr;
  std::vector<eng::SpriteRef> li;
  s f = s::a;
  const void* aaa = nullptr;  // the entry list last read
  eng::Ref<weapon_tip> tip;   // the note a tap opens
  void a();
  // The slot was tapped: the note of the weapon it shows (an empty slot shows none).
  void tap();
  void update() override;
};

}  // namespace game
