// Stage 1 as built: the camera's framing of the arena, and the first-move hint.
#include "../stage_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class StageLayoutTest : public test::StageFixture {
 protected:
  eng::Camera* lens() {
    eng::Camera* found = nullptr;
    world.forEachActiveComponent([&](eng::Component& c) {
      if (!found) found = dynamic_cast<eng::Camera*>(&c);
    });
    return found;
  }
  // The lowest canvas y (y up, 0..1920) that the clock, the experience bar and the weapon slots reach.
  float hudBottom() {
    float bottom = 1920;
    eng::Entity* canvas = world.find("Canvas");
    for (const char* name : {"clock", "exp_bar", "weapons"}) {
      eng::Entity* e = canvas ? canvas->child(name) : nullptr;
      EXPECT_NE(e, nullptr) << name;
      if (e) bottom = std::min(bottom, e->get<eng::ui::Element>()->screenRect().y);
    }
    return bottom;
  }
  struct Box {
    float left, right, bottom, top;
  };
  // Everything the hero draws, in world units.
  Box heroBox() {
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    std::function<void(eng::Entity&)> walk = [&](eng::Entity& e) {
      if (auto* r = e.get<eng::SpriteRenderer>(); r && e.activeInHierarchy()) {
        Vec2 size = r->drawSize();
        Vec3 s = e.transform().lossyScale();
        Vec3 p = e.transform().position();
        float hw = size.x * std::abs(s.x) / 2, hh = size.y * std::abs(s.y) / 2;
        b = {std::min(b.left, p.x - hw), std::max(b.right, p.x + hw), std::min(b.bottom, p.y - hh), std::max(b.top, p.y + hh)};
      }
      for (auto* t : e.transform().children()) walk(t->entity());
    };
    walk(*hero);
    return b;
  }
};

// Walked into each corner of the arena (and held there while the run bobs it), the hero is drawn wholly
// inside the view, and below the clock and the skill bar; the walls at that corner are in view too.
TEST_F(StageLayoutTest, AtEveryCornerTheHeroIsInViewAndBelowTheHud) {
  const auto& arena = content::tuning::arena;
  ASSERT_NE(lens(), nullptr);
  for (Vec2 corner : {Vec2(20, 10), Vec2(-20, 10), Vec2(20, -10), Vec2(-20, -10), Vec2(0, 10), Vec2(0, -10)}) {
    placeHero(Vec3(corner, 0));
    // The worst of 40 frames (the run's bob moves the body): how far inside each edge the hero stays.
    float inside = 1e9f, belowHud = 1e9f, wallsShown = 1e9f;
    for (int i = 0; i < 40; ++i) {
      frames(1);
      eng::Camera* cam = lens();
      Vec3 c = cam->transform().position();
      const float h = cam->orthographicSize, w = h * 9.0f / 16.0f;
      const float hudLine = c.y + h - (1920.0f - hudBottom()) / 1920.0f * 2 * h;
      Box b = heroBox();
      ASSERT_LT(b.left, b.right);
      inside = std::min({inside, b.left - (c.x - w), c.x + w - b.right, b.bottom - (c.y - h)});
      belowHud = std::min(belowHud, hudLine - b.top);
      // The wall beside the hero shows at the edge of the view (its middle line at least).
      if (corner.x != 0) wallsShown = std::min(wallsShown, std::abs(c.x) + w - (arena.halfWidth + arena.wallThickness / 2));
      if (corner.y > 0) wallsShown = std::min(wallsShown, hudLine - (arena.halfHeight + arena.wallThickness / 2));
      if (corner.y < 0) wallsShown = std::min(wallsShown, (c.y - h) * -1 - (arena.halfHeight + arena.wallThickness / 2));
    }
    EXPECT_GE(inside, 0.0f) << "hero at " << corner.x << "," << corner.y;
    EXPECT_GE(belowHud, 0.0f) << "hero at " << corner.x << "," << corner.y;
    EXPECT_GT(wallsShown, 0.0f) << "hero at " << corner.x << "," << corner.y;
  }
}

// A fresh profile's first stage shows how to steer until the first drag; then the hint is gone for good.
TEST_F(StageLayoutTest, TheMoveHintShowsOnAFreshProfileUntilTheFirstDrag) {
  auto hint = [&] { return world.find("move_hint"); };
  ASSERT_EQ(profile->lv, 0);
  ASSERT_NE(hint(), nullptr);
  EXPECT_EQ(hint()->get<eng::ui::Text>()->text, "按住屏幕下方拖动");
  frames(30);
  ASSERT_NE(hint(), nullptr) << "it waits for the player";
  auto& ui = eng::ui::ui(world);
  ui.pointerDown(Vec2(540, 400));
  frames(1);
  ASSERT_NE(hint(), nullptr) << "a press is not yet a drag";
  ui.pointerMove(Vec2(640, 400));
  frames(1);
  ui.pointerMove(Vec2(700, 420));
  frames(1);
  EXPECT_EQ(hint(), nullptr);
  ui.pointerUp(Vec2(700, 420));
  frames(5);
  EXPECT_EQ(hint(), nullptr);

  // A profile that has played before never sees it.
  profile->lvint = 40;
  world.loadScene("stage1");
  frames(2);
  EXPECT_EQ(hint(), nullptr);
}

}  // namespace
