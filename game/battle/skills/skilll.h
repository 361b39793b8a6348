#pragma once
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The skill loadout on the entity "skill": for each of the seven weapon skills a template per level 1 to 6;
// a refresh replaces every live skill object with the templates of the current levels.
struct skilll : eng::ComponentOf<skilll> {
  using Row = std::array<eng::Ref<eng::Entity>, 6>;  // levels 1..6

  MyData* sklll = nullptr;
  Row huo, FB, DD, 轮子, 光圈, 毒, 石;  // flame, missile, darts, wheel, halo, poison, stone
  eng::Ref<eng::Entity> N;             // the placeholder of an inactive skill
  eng::Ref<eng::Entity> f, B, D, 轮子pos, 光圈pos, 毒pos, 石pos;

  eng::Ref<eng::Entity> Fire() const { return pick(huo, 0); }
  eng::Ref<eng::Entity> FeiBiao() const { return pick(DD, 1); }
  eng::Ref<eng::Entity> DaoDan() const { return pick(FB, 2); }
  eng::Ref<eng::Entity> LZ() const { return pick(轮子, 3); }
  eng::Ref<eng::Entity> GQ() const { return pick(光圈, 4); }
  eng::Ref<eng::Entity> Du() const { return pick(毒, 5); }
  eng::Ref<eng::Entity> shi() const { return pick(石, 6); }

  void ffaa();
  void start() override;

 private:
  eng::Ref<eng::Entity> pick(const Row& row, int entry) const;
};

}  // namespace game
