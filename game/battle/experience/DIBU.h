#pragma once
#include <array>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// One slot of the held-weapons bar: shows the f-th held weapon's icon.
struct DIBU : eng::ComponentOf<DIBU> {
  enum class s { a = 0, b, c, d, e, f, g };
  std::array<eng::SpriteRef, 7> img{};
  MyData* md = nullptr;
  std::vector<eng::SpriteRef> li;
  s f = s::a;
  const void* aaa = nullptr;  // the entry list last read
  void a();
  void update() override;
};

}  // namespace game
