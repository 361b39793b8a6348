// The presentation hooks: a panel's draw order over its particle effects, the death panel, the monster
// counter, the skeletal starter and the battle's screen grade drawn through the real stage camera.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/clip.h"
#include "engine/particles/particle_renderer.h"
#include "engine/platform/quality.h"
#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/ui/canvas.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/presentation/P2_7_3.h"
#include "game/presentation/UIOrder.h"
#include "game/presentation/ifshgow.h"
#include "game/presentation/spineevent.h"
#include "support/fixture.h"

namespace {

using game::UIOrder;

class HooksTest : public test::WorldTest {};

// The two renderers differ in reach: "spark" hangs under an active panel, while "glow" is inactive
// only because its parent is. Both must take the panel's order, so the search for renderers has to
// include inactive children.
TEST_F(HooksTest, UIOrderSortsItsCanvasAndEveryParticleRendererBelowIt) {
  auto& panel = world.create("panel");
  auto& order = panel.add<UIOrder>();
  auto& shown = world.create("spark", &panel).add<eng::ParticleRenderer>();
  auto& hiddenParent = world.create("closed", &panel);
  hiddenParent.setActive(false);
  auto& hidden = world.create("glow", &hiddenParent).add<eng::ParticleRenderer>();
  ASSERT_FALSE(panel.get<eng::ui::Canvas>());

  order.sortingOrder(7);
  auto* canvas = panel.get<eng::ui::Canvas>();
  ASSERT_TRUE(canvas) << "a canvas is added on first use";
  EXPECT_EQ(canvas->hideFlags, eng::ui::Canvas::kNotEditable);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 7);
  EXPECT_EQ(shown.sortingOrder, 7);
  EXPECT_EQ(hidden.sortingOrder, 7) << "inactive children are sorted too";
  EXPECT_TRUE(world.log().contains("glow"));

  // The same value again refreshes nothing.
  shown.sortingOrder = 1;
  // The two ones are markers. A setter that did its work again for the unchanged value 7 would
  // write 7 over both, so finding them still at 1 proves the early return.
  canvas->sortingOrder = 1;
  order.sortingOrder(7);
  EXPECT_EQ(shown.sortingOrder, 1);
  EXPECT_EQ(canvas->sortingOrder, 1);
  EXPECT_EQ(&order.canvas(), canvas) << "the canvas is cached";
}

TEST_F(HooksTest, DeathPanelFollowsLifeThroughARevive) {
  content::registerAll(world);
  game::MyData* md = world.assets().load<game::MyData>(game::records::kRunState);
  auto& panel = world.create("death");
  // The watcher sits on its own entity, apart from the panel it switches, because it must keep
  // running while the panel is hidden in order to show it.
  world.create("watch").add<game::ifshgow>().a = panel;
  struct Step {
    float life;
    bool shown;
  };
  // The steps share one panel and run in order: 50 is alive, exactly 0 already counts as dead, -3
  // stays dead, and 300 is the revive that must hide the panel again.
  for (Step s : {Step{50, false}, Step{0, true}, Step{-3, true}, Step{300, false}}) {
    md->生命 = s.life;
    frames(1);
    EXPECT_EQ(panel.activeSelf(), s.shown) << "life " << s.life;
  }
}

TEST_F(HooksTest, SkeletonStarterPlaysItsAnimationOnceAtStart) {
  auto& e = world.create("victory");
  auto data = std::make_shared<eng::SkeletonData>();
  data->add(std::make_shared<eng::AnimationClip>("idle", true));
  // Both clips are built as looping, so the loop check below can only pass if the starter
  // overrides the clip's own setting.
  data->add(std::make_shared<eng::AnimationClip>("win", true));
  auto& sk = e.add<eng::SkeletonAnimation>();
  sk.skeleton = data;
  e.add<game::spineevent>().s = "win";
  frames(1);
  EXPECT_EQ(sk.animationName(), "win");
  EXPECT_FALSE(sk.loop()) << "played once, whatever the clip says";
}

TEST_F(HooksTest, TheStageCameraGradesThePicture) {
  content::registerAll(world);
  world.loadScene("stage1");
  eng::NullBackend render;
  world.service<eng::RenderService>().setBackend(&render);
  world.setRenderEnabled(true);
  frames(2);
  // One screen effect is counted for each rendered frame, so two frames give 2. The third frame,
  // run at quality level 0, must leave the count there.
  EXPECT_EQ(render.screenEffects, 2);
  auto* grade = world.find("Main Camera")->child("lens")->get<game::P2_7_3>();  // on the camera that draws
  ASSERT_TRUE(grade);
  EXPECT_GT(grade->Mat.getFloat(eng::screen_effect::kVignette), 0.0f);
  // The lowest graphics quality drops the pass.
  world.service<eng::platform::Quality>().set(0);
  frames(1);
  EXPECT_EQ(render.screenEffects, 2);
  // The backend is a local that dies before the fixture's world, so the service has to drop its
  // pointer first.
  world.service<eng::RenderService>().setBackend(nullptr);
}

}  // namespace
