// The level-up cards in the real stage, pressed through pointer events as a finger would.
#include "content/content.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "game/battle/experience/experience.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "support/fixture.h"

namespace {

class LevelUpTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.loadScene("stage1");
    frames(2);
    md = world.assets().load<game::MyData>(game::records::kRunState);
    bar = world.find("Canvas")->get<game::UI_jingyan>();
    ASSERT_TRUE(md && bar);
  }
  void levelUp() {
    for (int i = 0; i < 5; ++i) bar->jy();
    frames(2);
    ASSERT_EQ(world.time().timeScale, 0.0f);
  }
  eng::Vec2 centreOf(const char* path) {
    auto r = world.find("levelup")->child(path)->get<eng::ui::Element>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  int levels() {
    int sum = 0;
    for (auto& e : md->cccc) sum += e.lv;
    return sum;
  }
  game::MyData* md = nullptr;
  game::UI_jingyan* bar = nullptr;
};

TEST_F(LevelUpTest, ATapOnACardPicksIt) {
  levelUp();
  frames(20);  // a third of a second to read the cards: quicker presses are ignored
  int before = levels();
  auto& ui = eng::ui::ui(world);
  ui.pointerDown(centreOf("card2"));
  frames(1);
  ui.pointerUp(centreOf("card2"));
  frames(1);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(levels(), before + 1);
  EXPECT_FALSE(world.find("levelup"));
}

TEST_F(LevelUpTest, AFingerMidSwipeWhenThePanelOpensPicksNothing) {
  auto& ui = eng::ui::ui(world);
  ui.pointerDown({540, 500});  // on the joystick's area
  frames(1);
  ui.pointerMove({600, 520});
  frames(1);
  levelUp();
  int before = levels();
  ui.pointerMove(centreOf("card1"));
  frames(1);
  ui.pointerUp(centreOf("card1"));
  frames(2);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_EQ(levels(), before);
  // The next tap, started on the card once it could be read, does pick.
  frames(20);
  ui.pointerDown(centreOf("card1"));
  frames(1);
  ui.pointerUp(centreOf("card1"));
  frames(1);
  EXPECT_EQ(levels(), before + 1);
}

TEST_F(LevelUpTest, CardsAreBigEnoughForAThumb) {
  levelUp();
  for (const char* c : {"card1", "card2", "card3"}) {
    auto r = world.find("levelup")->child(c)->get<eng::ui::Element>()->screenRect();
    EXPECT_GE(r.h, 120.0f) << c;
    EXPECT_GE(r.w, 120.0f) << c;
  }
}

}  // namespace
