#include "game/battle/experience/JingYan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "game/battle/experience/UI_jingyan.h"
#include "game/battle/hero/play.h"
#include "game/battle/paths.h"
#include "game/presentation/sound_board.h"
#include "game/presentation/sound_keys.h"

namespace game {
namespace {
constexpr const char* kGemTag = "gem";
constexpr const char* kCanvas = "Canvas";

UI_jingyan* findBar(eng::World& w) {
  eng::Entity* canvas = w.find(kCanvas);
  return canvas ? canvas->get<UI_jingyan>() : nullptr;
}
}  // namespace

float gemBob(double time) {
  // Every gem asks at the same time each frame: the last answer is kept.
  static thread_local double askedAt = std::numeric_limits<double>::quiet_NaN();
  static thread_local float answer = 1.0f;
  if (time == askedAt) return answer;
  askedAt = time;
  // Up over the first half of the period and back over the second, eased at both ends.
  double phase = std::fmod(time, double(JingYan::kBobPeriod)) / JingYan::kBobPeriod;
  float half = float(phase < 0.5 ? phase * 2 : 2 - phase * 2);
  float eased = half * half * (3 - 2 * half);
  return answer = 1.0f + JingYan::kBobAmount * eased;
}

void mergeFarGems(eng::World& world, eng::Vec3 from, int cap, std::vector<eng::Entity*>& scratch) {
  // Every new gem asks: while the field holds no more gems than the cap, none can merge, and the list is
  // not built.
  if (world.tagCount(kGemTag) <= std::size_t(std::max(cap, 0))) return;
  world.findWithTag(kGemTag, scratch);
  std::erase_if(scratch, [](eng::Entity* g) { return g->destroyPending() || !g->get<JingYan>(); });
  while (int(scratch.size()) > cap) {
    // The farthest two, in the order the tag search gives (so the same field merges the same way).
    std::size_t far = 0, next = 1;
    auto d2 = [&](std::size_t i) {
      eng::Vec3 d = scratch[i]->transform().position() - from;
      return d.x * d.x + d.y * d.y;
    };
    float dFar = d2(far), dNext = d2(next);
    if (dNext > dFar) {
      std::swap(far, next);
      std::swap(dFar, dNext);
    }
    for (std::size_t i = 2; i < scratch.size(); ++i) {
      float di = d2(i);
      if (di > dFar) {
        next = far;
        dNext = dFar;
        far = i;
        dFar = di;
      } else if (di > dNext) {
        next = i;
        dNext = di;
      }
    }
    scratch[far]->get<JingYan>()->worth += scratch[next]->get<JingYan>()->worth;
    world.destroy(*scratch[next]);
    scratch.erase(scratch.begin() + std::ptrdiff_t(next));
  }
}

bool JingYan::findHero() {
  // Found once, then held: a Ref is cheaper than a lookup by name for every gem every frame. A hero that is
  // hidden counts as not found, as the lookup by name would have it.
  if (hero_) return hero_->activeInHierarchy();
  eng::Entity* hero = world().find(names::kHero);
  if (!hero) return false;
  hero_ = hero;
  heroPlay_ = hero->get<play>();
  return true;
}

void JingYan::start() {
  if (!findHero()) return;
  if (UI_jingyan* bar = findBar(world()))
    mergeFarGems(world(), hero_->transform().position(), kFieldCap, bar->gems);
}

void JingYan::update() {
  if (entity().destroyPending()) return;
  transform().setLocalScale(eng::Vec3(gemBob(world().time().time), 1, 1));
  if (!findHero()) return;
  eng::Vec3 h = hero_->transform().position();
  eng::Vec3 p = transform().position();
  play* hp = heroPlay_.get();
  bool fromAnywhere = hp && hp->自动吸经验;
  if (fromAnywhere || glm::distance(h, p) < kPullRange) {
    p += eng::normalizedOrZero(h - p) * kSpeed * world().time().deltaTime;
    transform().setPosition(p);
  }
  if (glm::distance(h, p) < kPickupRange) {
    if (UI_jingyan* bar = findBar(world()))
      for (int i = 0; i < worth; ++i) bar->jy();
    sounds::play(world(), sounds::kGem);
    world().destroy(entity());
  }
}

}  // namespace game
