#include "game/battle/spawning/guai_arr.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

eng::Transform* guai_arr::ssccz() {
  tr = entity();
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  world().findWithTag(names::kMonsterTag, found_);

  // Farthest first; equal distances keep the tag search's order, as a stable exchange sort would. The
  // search position breaks ties, so an in-place sort gives the same order without a merge buffer.
  eng::Vec3 from = hero ? hero->transform().position() : eng::Vec3(0.0f);
  // The ranking depends only on the monsters found, where they stand and where the hero stands.
  bool unchanged = ranked_ && from == rankedHero_ && found_ == rankedFrom_;
  for (std::size_t i = 0; unchanged && i < found_.size(); ++i)
    unchanged = found_[i]->transform().position() == rankedAt_[i];
  if (!unchanged) {
    byDistance_.clear();
    rankedAt_.clear();
    bool undefined = false;
    for (std::size_t i = 0; i < found_.size(); ++i) {
      eng::Vec3 at = found_[i]->transform().position();
      rankedAt_.push_back(at);
      const float d = glm::distance(at, from);
      undefined = undefined || std::isnan(d);
      const auto inverted = std::uint64_t(~std::bit_cast<std::uint32_t>(d));
      byDistance_.push_back({inverted << 32 | std::uint64_t(i), found_[i]});
    }
    if (!undefined) {
      std::sort(byDistance_.begin(), byDistance_.end(), [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
    } else {
      // A monster somewhere undefined (NaN) has no place by number: the ranking compares distances as ever.
      struct ByFloat {
        float distance;
        std::uint32_t order;
      };
      std::vector<ByFloat> all;
      for (std::size_t i = 0; i < found_.size(); ++i) all.push_back({glm::distance(rankedAt_[i], from), std::uint32_t(i)});
      std::sort(all.begin(), all.end(), [](const ByFloat& a, const ByFloat& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
      });
      for (std::size_t j = 0; j < all.size(); ++j) byDistance_[j] = {0, found_[all[j].order]};
    }
    rankedFrom_ = found_;
    rankedHero_ = from;
    ranked_ = true;
  }
  s.resize(byDistance_.size());
  for (std::size_t i = 0; i < byDistance_.size(); ++i) s[i] = byDistance_[i].entity;
  if (s.empty()) return &transform();

  // num and start outside the list have no meaning of their own: clamp to the nearest sensible entry.
  int n = int(s.size());
  int k = std::clamp(int(num), 1, n);
  eng::Entity* target = s[n - k].get();
  aaa = target;
  tr = target;

  eng::Entity* source = hero;
  if (start >= 0 && start < n) {
    source = s[start].get();
    transform().setPosition(source->transform().position());
  } else if (hero) {
    transform().setPosition(hero->transform().position() + eng::Vec3(0, 0.4f, 0));
  }
  eng::Vec3 targetPos = target->transform().position();
  transform().lookAt(targetPos, eng::Vec3(1, 0, 0));
  eng::Vec3 sourcePos = source ? source->transform().position() : transform().position();
  transform().setLocalScale(eng::Vec3(1, 1, glm::distance(sourcePos, targetPos)));
  return &target->transform();
}

guai_arr* findRegistry(eng::World& world) {
  eng::Entity* e = world.find(names::kRegistry);
  return e ? e->get<guai_arr>() : nullptr;
}

guai_arr* findRegistry(eng::World& world, eng::KeptFind& kept) {
  eng::Entity* e = kept.get(world, names::kRegistry);
  return e ? e->get<guai_arr>() : nullptr;
}

eng::Entity* guai_arr::nearest(int k) const {
  int n = int(s.size());
  if (k < 1 || k > n) return nullptr;
  return s[n - k].get();
}

}  // namespace game
