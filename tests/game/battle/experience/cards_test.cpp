// The level-up panel as the stage builds it: its cards' icons and stars, its title, and which presses pick.
#include "../stage_fixture.h"
#include "content/art/sprite_keys.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "game/battle/experience/experience.h"
#include "game/battle/shown_text.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class CardsTest : public test::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    only(-1, 0);
    md->cccc[game::MyData::火焰].lv = 1;
  }
  eng::Entity* panel() { return world.find("levelup"); }
  eng::Entity* card(int i) { return panel() ? panel()->child("card" + std::to_string(i + 1)) : nullptr; }
  std::string word(int i) { return game::getShownText(card(i)->child("text")); }
  eng::Vec2 centre(eng::Entity* e) { return e->get<eng::ui::Element>()->screenRect().center(); }
  int levels() {
    int sum = 0;
    for (auto& e : md->cccc) sum += e.lv;
    return sum;
  }
  // Five gems dropped on the hero fill the bar; the panel opens a frame or two later.
  void levelUp() {
    for (int i = 0; i < 5; ++i) spawn(content::paths::kGem, hero->transform().position());
    for (int i = 0; i < 5 && !panel(); ++i) frames(1);
    ASSERT_NE(panel(), nullptr);
  }
  void tap(Vec2 at) {
    auto& ui = eng::ui::ui(world);
    ui.pointerDown(at);
    frames(1);
    ui.pointerUp(at);
    frames(1);
  }
};

// Whatever a card offers, weapon or stat, it shows that upgrade's own icon and stars that follow that
// upgrade's own level, over many deals (the re-roll deals again without closing the panel).
TEST_F(CardsTest, EachCardShowsItsOwnIconAndItsOwnLevelInStars) {
  md->cccc[game::MyData::击退].lv = 0;
  md->cccc[game::MyData::冷却].lv = 2;
  md->cccc[game::MyData::移动速度].lv = 1;
  md->cccc[game::MyData::飞轮].lv = 3;
  levelUp();
  frames(1);  // the icons and stars follow the text on the next frame
  auto* bar = world.find("Canvas")->get<game::UI_jingyan>();
  std::set<int> seen;
  for (int deal = 0; deal < 60; ++deal) {
    for (int i = 0; i < 3; ++i) {
      int entry = game::entryOfCardWord(word(i));
      ASSERT_GE(entry, 0) << word(i);
      seen.insert(entry);
      auto* icon = card(i)->child("icon")->get<eng::ui::Image>();
      EXPECT_EQ(icon->sprite, world.assets().sprite(content::keys::upgradeIcon(entry))) << word(i) << " on card " << i + 1;
      const int lv = md->cccc[entry].lv;
      for (int s = 0; s < 3; ++s) {
        eng::Color c = card(i)->child("star" + std::to_string(s + 1))->get<eng::ui::Image>()->color;
        EXPECT_EQ(c.r, lv > s ? 1.0f : 0.0f) << word(i) << " at level " << lv << ", star " << s + 1;
      }
    }
    bar->刷新();
    frames(1);
  }
  EXPECT_EQ(seen.size(), 12u) << "every upgrade was dealt at least once";
}

TEST_F(CardsTest, TheTitleSitsClearOfTheClockAndTheFirstCard) {
  levelUp();
  auto rect = [](eng::Entity* e) { return e->get<eng::ui::Element>()->screenRect(); };
  auto title = rect(panel()->child("title"));
  auto clock = rect(world.find("Canvas")->child("clock"));
  auto first = rect(card(0));
  EXPECT_GE(clock.y, title.y + title.h) << "the title reaches into the clock";
  EXPECT_GE(title.y, first.y + first.h) << "the title reaches into the first card";
}

// A tap in the first 0.3 s after the panel opens picks nothing; a tap after it picks that card.
TEST_F(CardsTest, AQuickTapIsIgnoredAndAReadTapPicks) {
  levelUp();
  const int before = levels();
  const std::string third = word(2);
  tap(centre(card(2)));
  ASSERT_NE(panel(), nullptr) << "a tap at once picked " << third;
  EXPECT_EQ(levels(), before);
  frames(18);
  const int entry = game::entryOfCardWord(word(2));
  const int was = md->cccc[entry].lv;
  tap(centre(card(2)));
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(md->cccc[entry].lv, was + 1);
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
