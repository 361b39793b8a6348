// Large text on the real screens, drawn by the SDL renderer at 1080 x 1920 and at 720 x 1280: every label
// is at least its own size and most are bigger, and none that sat inside its rectangle and its panel at
// normal size leaves them at large size.
#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "game/battle/experience/experience.h"
#include "game/meta/settings/readability_settings.h"
#include "support/render_fixture.h"

namespace {

using eng::ScreenRect;

struct Screen {
  const char* scene;
  bool levelUp;  // open the level-up cards in it
};

struct Size {
  int w, h;
};

class LargeTextTest : public test::RenderTest, public ::testing::WithParamInterface<std::tuple<Screen, Size>> {
 protected:
  LargeTextTest() : test::RenderTest(std::get<1>(GetParam()).w, std::get<1>(GetParam()).h) {}

  // The box text takes in rect by its alignment (the size's own measure, no wrapping).
  static ScreenRect boxOf(eng::ScreenDraw& d, const eng::ui::Text& t, const ScreenRect& r, float size) {
    eng::Vec2 m = d.measureText(t.text, size);
    float x = t.alignH == eng::HAlign::Left ? r.x : t.alignH == eng::HAlign::Right ? r.x + r.w - m.x : r.center().x - m.x / 2;
    float y = t.alignV == eng::VAlign::Bottom ? r.y : t.alignV == eng::VAlign::Top ? r.y + r.h - m.y : r.center().y - m.y / 2;
    return {x, y, m.x, m.y};
  }
  static bool inside(const ScreenRect& a, const ScreenRect& b) {
    const float e = 0.5f;
    return a.x >= b.x - e && a.y >= b.y - e && a.x + a.w <= b.x + b.w + e && a.y + a.h <= b.y + b.h + e;
  }
  // The nearest ancestor drawn as a panel or a sliced frame: what a label must stay inside.
  static const eng::ui::Element* panelOf(const eng::Entity& e) {
    for (const eng::Entity* p = e.parent(); p; p = p->parent()) {
      const auto* el = p->get<eng::ui::Element>();
      const auto* img = p->get<eng::ui::Image>();
      if (el && (p->get<eng::ui::Panel>() || (img && img->type == eng::ui::Image::Type::Sliced))) return el;
    }
    return nullptr;
  }
};

TEST_P(LargeTextTest, LabelsGrowAndStayInsideTheirPanels) {
  const Screen screen = std::get<0>(GetParam());
  content::registerAll(world);
  game::Readability large;
  large.textSize = game::Readability::TextSize::large;
  ASSERT_TRUE(world.service<game::ReadabilitySettings>().set(large));
  world.loadScene(screen.scene);
  frames(3);
  if (screen.levelUp) {
    auto* bar = world.find("Canvas")->get<game::UI_jingyan>();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 5; ++i) bar->jy();
    frames(30);
    ASSERT_NE(world.find("levelup"), nullptr);
  }
  EXPECT_FLOAT_EQ(eng::ui::ui(world).textScale, game::Readability::kLargeText);

  int labels = 0, grown = 0;
  std::vector<std::string> faults;
  const int token = world.service<eng::RenderService>().addOverlay(eng::RenderService::kCanvasOrder + 1, [&](eng::ScreenDraw& d) {
    world.forEachActiveComponent([&](eng::Component& c) {
      auto* t = dynamic_cast<eng::ui::Text*>(&c);
      const auto* el = t ? t->entity().get<eng::ui::Element>() : nullptr;
      if (!el || t->text.empty() || !t->enabled()) return;
      const ScreenRect r = el->screenRect();
      const float size = t->drawnSize(d, r, game::Readability::kLargeText);
      ++labels;
      if (size < t->fontSize) faults.push_back(t->text + ": smaller than its own size");
      if (size > t->fontSize + 0.5f) ++grown;
      if (t->wrap) return;  // wrapped lines: their height is checked by the engine's own test
      const ScreenRect before = boxOf(d, *t, r, t->fontSize), after = boxOf(d, *t, r, size);
      if (inside(before, r) && !inside(after, r)) faults.push_back(t->text + ": leaves its rectangle");
      if (const auto* panel = panelOf(t->entity()); panel && inside(before, panel->screenRect()) &&
                                                    !inside(after, panel->screenRect()))
        faults.push_back(t->text + ": leaves its panel");
    });
  });
  draw();
  world.service<eng::RenderService>().removeOverlay(token);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_GT(labels, 5);
  EXPECT_GE(grown * 2, labels) << "most labels have room to grow (" << grown << " of " << labels << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, LargeTextTest,
                         ::testing::Combine(::testing::Values(Screen{"star", false}, Screen{"stage1", true},
                                                              Screen{"meta_settings", false}, Screen{"meta_equipment", false}),
                                            ::testing::Values(Size{1080, 1920}, Size{720, 1280})),
                         [](const auto& info) {
                           std::string s = std::get<0>(info.param).scene;
                           return s + (std::get<0>(info.param).levelUp ? "_levelup_" : "_") +
                                  std::to_string(std::get<1>(info.param).w);
                         });

}  // namespace
