// The ground beyond the walls lies round the arena's floor, not beneath it, and looks as one piece would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/fixture.h"

namespace {

struct Box {
  float x0, y0, x1, y1;
  float area() const { return (x1 - x0) * (y1 - y0); }
  bool overlaps(const Box& o) const { return x0 < o.x1 - 1e-4f && o.x0 < x1 - 1e-4f && y0 < o.y1 - 1e-4f && o.y0 < y1 - 1e-4f; }
};

Box boxOf(eng::Entity& e) {
  auto* s = e.get<eng::SpriteRenderer>();
  EXPECT_NE(s, nullptr) << e.name();
  eng::Vec3 at = e.transform().position();
  eng::Vec2 half = s ? s->size * 0.5f : eng::Vec2(0.0f);
  return Box{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

class StageGround : public test::WorldTest {};

TEST_F(StageGround, TheOutsideFramesTheFloorTileForTile) {
  content::registerAll(world);
  world.loadScene("stage1");
  world.step(1.0f / 60);
  eng::Entity* arena = world.find("arena");
  ASSERT_NE(arena, nullptr);
  eng::Entity* floor = arena->child("floor");
  eng::Entity* outside = arena->child("outside");
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(outside, nullptr);
  const Box f = boxOf(*floor);
  const float m = content::tuning::camera.outsideMargin;
  const Box outer{f.x0 - m, f.y0 - m, f.x1 + m, f.y1 + m};
  std::vector<Box> strips;
  for (auto* t : outside->transform().children()) {
    Box b = boxOf(t->entity());
    auto* s = t->entity().get<eng::SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_LT(s->sortingOrder, floor->get<eng::SpriteRenderer>()->sortingOrder) << t->entity().name();
    // Tiles run from a strip's bottom-left corner and every other column is mirrored: the corner sits a whole
    // number of tile pairs across and of tiles up from the outer corner, as one piece's tiles would.
    const float cols = (b.x0 - outer.x0) / (2 * s->tile.x), rows = (b.y0 - outer.y0) / s->tile.y;
    EXPECT_NEAR(cols, std::round(cols), 1e-4f) << t->entity().name();
    EXPECT_NEAR(rows, std::round(rows), 1e-4f) << t->entity().name();
    EXPECT_FALSE(b.overlaps(f)) << t->entity().name() << " lies under the floor";
    EXPECT_GE(b.x0, outer.x0 - 1e-4f);
    EXPECT_GE(b.y0, outer.y0 - 1e-4f);
    EXPECT_LE(b.x1, outer.x1 + 1e-4f);
    EXPECT_LE(b.y1, outer.y1 + 1e-4f);
    strips.push_back(b);
  }
  ASSERT_FALSE(strips.empty());
  float covered = 0;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    covered += strips[i].area();
    for (std::size_t j = i + 1; j < strips.size(); ++j) EXPECT_FALSE(strips[i].overlaps(strips[j])) << i << ", " << j;
  }
  // Apart, inside the outer edge and off the floor: together they cover all of the ring.
  EXPECT_NEAR(covered, outer.area() - f.area(), 1e-2f);
}

}  // namespace
