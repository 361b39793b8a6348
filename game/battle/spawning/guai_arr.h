#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/kept_find.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace game {

// The monster registry on the entity "guai_arr": finds the live monsters by tag, keeps them sorted by
// distance from the hero (farthest first, nearest last) and answers the nearest-monster query.
struct guai_arr : eng::ComponentOf<guai_arr> {
  std::vector<eng::Ref<eng::Entity>> s;
  eng::Ref<eng::Entity> aaa;
  eng::Ref<eng::Entity> tr;  // whose transform the last query returned
  std::int32_t num = 1;
  std::int32_t start = -5;

  // Rebuilds and sorts s, aims the registry's own entity from the source at the target, and returns the
  // target's transform (the registry's own when there is no monster).
  eng::Transform* ssccz();
  void update() override { ssccz(); }

  // The k-th nearest live monster of the last query (1 = nearest), or null.
  eng::Entity* nearest(int k = 1) const;

 private:
  std::vector<eng::Entity*> found_;
  struct Ranked {
    // Farther first, then the place in the tag search, as one number: the distance's bits inverted above
    // the place (a distance is never negative, so its bits rise with it).
    std::uint64_t key;
    eng::Entity* entity;
  };
  std::vector<Ranked> byDistance_;
  // What the last ranking was made from (the monsters in tag order, where each stood, the hero's place): a
  // second query in the same frame with nothing moved in between gives the same ranking without sorting.
  std::vector<eng::Entity*> rankedFrom_;
  std::vector<eng::Vec3> rankedAt_;
  eng::Vec3 rankedHero_{0.0f};
  bool ranked_ = false;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

// The scene's registry (on the entity "guai_arr"), or null.
guai_arr* findRegistry(eng::World& world);
// The same, through a kept lookup (for callers that ask every frame).
guai_arr* findRegistry(eng::World& world, eng::KeptFind& kept);

}  // namespace game
