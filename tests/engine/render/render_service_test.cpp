// The render phase with the null backend: what is drawn, in which order, and when nothing is.
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "support/fixture.h"
#include "support/test_art.h"

namespace {

// Runs whole frames of a test world against a null backend, then reads what that backend recorded:
// sprite order, frame and effect counts, last background and view. The constructor registers the
// test art, attaches the backend and enables rendering; each test then builds entities, calls
// frames() and checks the records. Cameras are created explicitly, because without one no sprites
// are drawn.
class RenderPhase : public test::WorldTest {
 protected:
  RenderPhase() {
    test::art::registerTestArt();
    rs().setBackend(&backend);
    world.setRenderEnabled(true);
  }
  // The backend is a member here and is destroyed before the base fixture, so the service must let
  // go of its pointer first.
  ~RenderPhase() override { rs().setBackend(nullptr); }
  eng::RenderService& rs() { return world.service<eng::RenderService>(); }
  eng::SpriteRenderer& sprite(const std::string& key, int order) {
    auto& r = world.create(key).add<eng::SpriteRenderer>();
    // One string serves as both the entity's name and its sprite key, which is what lets
    // drawnKeys() tell the renderers apart.
    r.sprite = world.assets().sprite(key);
    r.sortingOrder = order;
    return r;
  }
  eng::Camera& camera(int depth = 0) {
    auto& c = world.create("camera").add<eng::Camera>();
    c.depth = depth;
    return c;
  }
  std::vector<std::string> drawnKeys() {
    std::vector<std::string> out;
    for (auto* s : backend.context().spriteOrder) out.push_back(s->key);
    return out;
  }
  eng::NullBackend backend;
};

TEST_F(RenderPhase, RenderersDrawBySortingOrderThenCreation) {
  camera();
  sprite("c", 2);
  sprite("a", -1);
  sprite("d", 2);
  // Hidden, so it is missing from the drawn keys and from the renderer count: five are created,
  // four counted. Sorted, the rest give a (-1), e (0), then c and d (both 2) in creation order.
  sprite("b", 0).visible = false;
  sprite("e", 0);
  frames(1);
  EXPECT_EQ(drawnKeys(), (std::vector<std::string>{"a", "e", "c", "d"}));
  EXPECT_EQ(rs().lastRendererCount(), 4);
}

TEST_F(RenderPhase, OverlaysRunAfterTheWorldByOrder) {
  std::vector<std::string> ran;
  camera();
  // Registered first yet expected last, so the order value decides; the two canvas passes share a
  // value and keep their registration order.
  rs().addOverlay(eng::RenderService::kGuiOrder, [&](eng::ScreenDraw&) { ran.push_back("gui"); });
  int canvas = rs().addOverlay(eng::RenderService::kCanvasOrder, [&](eng::ScreenDraw&) { ran.push_back("canvas"); });
  rs().addOverlay(eng::RenderService::kCanvasOrder, [&](eng::ScreenDraw&) { ran.push_back("canvas2"); });
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"canvas", "canvas2", "gui"}));
  ran.clear();
  // Removal goes by token, not by order: canvas2 has the same order value and must keep running.
  rs().removeOverlay(canvas);
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"canvas2", "gui"}));
}

TEST_F(RenderPhase, APassMayRemoveItselfOrAddAnother) {
  int runs = 0, added = 0;
  // Declared ahead of the call because the lambda captures it by reference and reads it only when
  // the pass runs, after addOverlay has returned the token.
  int token = 0;
  token = rs().addOverlay(0, [&](eng::ScreenDraw&) {
    ++runs;
    rs().removeOverlay(token);
    rs().addOverlay(1, [&](eng::ScreenDraw&) { ++added; });
  });
  frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(added, 1);  // not run in the frame that added it, then once
}

TEST_F(RenderPhase, HeadlessAndDetachedDrawNothing) {
  camera();
  sprite("a", 0);
  world.setRenderEnabled(false);
  frames(3);
  EXPECT_EQ(backend.frames, 0);
  world.setRenderEnabled(true);
  // Rendering is enabled again here, so the missing backend alone must stop the drawing.
  rs().setBackend(nullptr);
  frames(1);
  EXPECT_EQ(backend.frames, 0);
  EXPECT_EQ(rs().viewport().areaW, eng::kCanvasWidth);  // with no backend the canvas is the window
}

TEST_F(RenderPhase, TheActiveCameraWithTheLowestDepthDraws) {
  auto& far = camera(5);
  far.background = eng::Color::hex(0x111111);
  // Depth -1 beats 5 although this camera was created second. The view centre is the x and y of
  // its position; z = -10 plays no part in it.
  auto& near = camera(-1);
  near.background = eng::Color::hex(0x222222);
  near.transform().setPosition({3, 4, -10});
  near.orthographicSize = 5;
  frames(1);
  EXPECT_EQ(backend.lastBackground, eng::Color::hex(0x222222));
  EXPECT_EQ(backend.lastView.center, eng::Vec2(3, 4));
  EXPECT_EQ(backend.lastView.orthographicSize, 5.0f);
  // An inactive entity takes its camera out of the choice, so the next frame falls back to the one
  // at depth 5.
  near.entity().setActive(false);
  frames(1);
  EXPECT_EQ(backend.lastBackground, eng::Color::hex(0x111111));
}

TEST_F(RenderPhase, WithoutACameraOnlyOverlaysDraw) {
  sprite("a", 0);
  int ran = 0;
  rs().addOverlay(0, [&](eng::ScreenDraw&) { ++ran; });
  frames(1);
  // A frame is still presented to the backend, cleared to black, so overlays work before any
  // camera exists.
  EXPECT_EQ(backend.frames, 1);
  EXPECT_TRUE(drawnKeys().empty());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(backend.lastBackground, eng::Color::hex(0x000000));
}

// Counts its own calls and passes the image on through a screen-effect material, so a test can
// compare the effect's count with the backend's.
struct CountingEffect : eng::ImageEffectOf<CountingEffect> {
  eng::Material mat{eng::ShaderKind::ScreenEffect};
  int calls = 0;
  void onRenderImage(eng::ImageBlit& image) override {
    ++calls;
    image.blit(mat);
  }
};

TEST_F(RenderPhase, ImageEffectsOnTheCameraRunUnlessPostEffectsAreOff) {
  auto& cam = camera();
  auto& a = cam.entity().add<CountingEffect>();
  auto& b = cam.entity().add<CountingEffect>();
  b.setEnabled(false);
  world.create("elsewhere").add<CountingEffect>();  // not on the camera: ignored
  frames(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 0);
  EXPECT_EQ(backend.screenEffects, 1);
  // Both counters accumulate over frames, so staying at 1 after a second frame shows that the
  // effect was skipped.
  rs().postEffects = false;
  frames(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(backend.screenEffects, 1);
}

// Lines in local space follow their entity; text renderers draw their string.
TEST_F(RenderPhase, LineEndsInLocalOrWorldSpace) {
  auto& e = world.create("beam");
  e.transform().setPosition({10, 0, 0});
  auto& line = e.add<eng::LineRenderer>();
  line.positions[0] = {1, 2, 0};
  line.positions[1] = {3, 4, 0};
  EXPECT_EQ(line.worldPosition(0), eng::Vec3(1, 2, 0));
  // The entity's position is now added to each end: x becomes 10 + 1 = 11 and 10 + 3 = 13. Before
  // this the stored points were returned unchanged.
  line.useWorldSpace = false;
  EXPECT_EQ(line.worldPosition(0), eng::Vec3(11, 2, 0));
  EXPECT_EQ(line.worldPosition(1), eng::Vec3(13, 4, 0));
  e.add<eng::TextRenderer>().text = "128";
  camera();
  frames(1);
  EXPECT_EQ(backend.context().lines, 1);
  EXPECT_EQ(backend.context().texts, 1);
}

TEST_F(RenderPhase, SpriteSizeZeroMeansTheArtsOwnSize) {
  auto& r = sprite(test::art::big, 0);
  EXPECT_NEAR(r.drawSize().x, 3.2f, 1e-5f);
  // A non-zero size replaces the art's own 3.2 width exactly, without keeping its proportions.
  r.size = {1, 2};
  EXPECT_EQ(r.drawSize(), eng::Vec2(1, 2));
}

// Copies made from a template keep the renderer's state, material included, and own it separately.
TEST_F(RenderPhase, TemplateCopiesOwnTheirMaterial) {
  auto& tpl = world.assets().templates().make("bar");
  auto& r = tpl.add<eng::SpriteRenderer>();
  r.sprite = world.assets().sprite(test::art::bar);
  r.material = eng::Material(eng::ShaderKind::Cull);
  r.material.setFloat("_cull", 1.0f);
  eng::Entity* a = world.instantiate(&tpl);
  eng::Entity* b = world.instantiate(&tpl);
  // Changing one copy must not reach its sibling: b still reads the template's 1.0, while the
  // sprite reference stays equal to the template's.
  a->get<eng::SpriteRenderer>()->material.setFloat("_cull", 0.25f);
  EXPECT_EQ(b->get<eng::SpriteRenderer>()->material.getFloat("_cull"), 1.0f);
  EXPECT_EQ(b->get<eng::SpriteRenderer>()->sprite, r.sprite);
  EXPECT_EQ(b->get<eng::SpriteRenderer>()->material.kind(), eng::ShaderKind::Cull);
}

}  // namespace
