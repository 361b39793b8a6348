// The scene flow: the stage start's checks and saves, the selector's bounds, the pause panel, the consent,
// the pause on focus loss and the ways back to the start screen.
#include <filesystem>
#include <functional>

#include "content/art/sprite_keys.h"
#include "content/content.h"
#include "engine/anim/animator.h"
#include "engine/assets/scenes.h"
#include "engine/io/file.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"
#include "game/meta/flow/focus_pause.h"
#include "game/meta/flow/home.h"
#include "game/meta/flow/ifscene.h"
#include "game/meta/flow/jhggg.h"
#include "game/meta/flow/loadingsence.h"
#include "game/meta/flow/yinsi.h"
#include "game/meta/flow/zhantinv.h"
#include "support/fixture.h"

namespace {

using game::zb;

// Runs a function once inside the next frame, as a button's handler would run.
struct Once : eng::ComponentOf<Once> {
  std::function<void()> fn;
  void update() override {
    if (!fn) return;
    auto f = std::move(fn);
    fn = nullptr;
    f();
  }
};

class FlowTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    profile = world.assets().load<zb>(game::records::kProfile);
    ASSERT_TRUE(profile);
  }
  zb saved() {
    zb out;
    auto read = eng::io::readFile(dir.str() + game::savefile::kFile, game::savefile::kMaxFileBytes);
    EXPECT_EQ(read.status, eng::io::ReadStatus::ok);
    game::SaveRefs refs(world);
    EXPECT_TRUE(game::savefile::decodeOver(read.bytes, out, refs).ok);
    return out;
  }
  // A screen with the loader, its two panels and the save entity, as the start screen has them.
  game::loadingsence& loaderScreen() {
    scene("loader", [this](eng::World& w) {
      auto& save = w.create("save");
      save.add<game::save>().a = profile;
      auto& l = w.create("loading").add<game::loadingsence>();
      for (int k = 1; k <= 50; ++k) l.a.push_back("stage" + std::to_string(k));
      l.saveA = save;
      auto& low = w.create("level_low");
      low.setActive(false);
      l.等级不足 = low;
      auto& none = w.create("no_stamina");
      none.setActive(false);
      l.sddd = none;
    });
    frames(1);
    return *world.find("loading")->get<game::loadingsence>();
  }
  void during(std::function<void()> fn) {
    world.create("once").add<Once>().fn = std::move(fn);
    frames(1);
  }
  zb* profile = nullptr;
};

struct StageStart {
  const char* what;
  int level, stamina, stage;
  bool starts;
  int staminaAfter;
  bool levelPanel, staminaPanel;
};

// Stage k needs level k - 1; a start spends one point; every path caps at 10 and saves.
TEST_F(FlowTest, StageStartTable) {
  const StageStart cases[] = {
      {"level 0, stage 1", 0, 10, 1, true, 9, false, false},
      {"level 0, stage 2", 0, 10, 2, false, 10, true, false},
      {"level 5, stage 6", 5, 4, 6, true, 3, false, false},
      {"level 5, stage 7", 5, 4, 7, false, 4, true, false},
      {"the last point", 0, 1, 1, true, 0, false, false},
      {"no stamina", 0, 0, 1, false, 0, false, true},
      {"stamina below zero", 0, -3, 1, false, -3, false, true},
      {"15 after bonuses: a start leaves 10", 3, 15, 2, true, 10, false, false},
      {"15 and the level too low: 10 too", 0, 15, 9, false, 10, true, false},
  };
  // Stages 2 to 9 have no scene of their own in this build: give them one so that they can start.
  for (int k = 2; k <= 9; ++k) world.scenes().add("stage" + std::to_string(k), [](eng::World&) {});
  for (const StageStart& c : cases) {
    SCOPED_TRACE(c.what);
    auto& l = loaderScreen();
    profile->lv = c.level;
    profile->体力 = c.stamina;
    profile->year = 2024, profile->month = 5, profile->day = 1, profile->hour = 13;
    profile->syear = 2024, profile->smonth = 5, profile->sday = 1, profile->shour = 9;
    world.time().timeScale = 0;
    l.sc = c.stage;
    bool pending = false, levelPanel = false, staminaPanel = false;
    std::string ss;
    float scale = -1;
    int shour = -1;
    during([&] {
      l.bu();
      pending = world.sceneLoadPending();
      levelPanel = world.find("level_low") != nullptr;
      staminaPanel = world.find("no_stamina") != nullptr;
      ss = l.ss;
      scale = world.time().timeScale;
      shour = profile->shour;
    });
    EXPECT_EQ(profile->体力, c.staminaAfter);
    EXPECT_EQ(saved().体力, c.staminaAfter) << "saved on every path";
    EXPECT_EQ(levelPanel, c.levelPanel);
    EXPECT_EQ(staminaPanel, c.staminaPanel);
    EXPECT_EQ(pending, c.starts);
    if (c.starts) {
      EXPECT_EQ(ss, "stage" + std::to_string(c.stage));
      EXPECT_EQ(scale, 1.0f);
      EXPECT_EQ(shour, 13) << "the start stamps the clock";
      EXPECT_EQ(world.sceneName(), "stage" + std::to_string(c.stage));
    } else {
      EXPECT_EQ(scale, 0.0f);
      EXPECT_EQ(shour, 9);
      EXPECT_EQ(world.sceneName(), "loader");
    }
  }
}

// A stage with no scene starts nothing, keeps the point and says so, rather than replaying another stage.
TEST_F(FlowTest, AStageWithoutASceneStartsNothing) {
  for (int stage : {0, 51, 40}) {
    SCOPED_TRACE(stage);
    auto& l = loaderScreen();
    world.log().clearRecent();
    profile->lv = 60;
    profile->体力 = 5;
    l.ss = "stage1";
    l.sc = stage;
    if (stage == 40) l.a[39] = "stage40_unbuilt";  // in the table, but no scene of that name
    during([&] { l.bu(); });
    EXPECT_EQ(world.sceneName(), "loader");
    EXPECT_EQ(profile->体力, 5);
    EXPECT_EQ(l.ss, "stage1");
    EXPECT_TRUE(world.log().contains("STAGE: stage " + std::to_string(stage)));
  }
}

TEST_F(FlowTest, TheWaysBackToTheStartScreen) {
  auto& l = loaderScreen();
  world.time().timeScale = 0;
  during([&] { l.Dt(); });
  EXPECT_EQ(world.sceneName(), "star");
  EXPECT_EQ(world.time().timeScale, 1.0f);
  scene("x", [](eng::World& w) { w.create("k").add<game::jhggg>(); });
  frames(1);
  world.time().timeScale = 0;
  auto* k = world.find("k")->get<game::jhggg>();
  during([k] { k->k(); });
  EXPECT_EQ(world.sceneName(), "star");
  EXPECT_EQ(world.time().timeScale, 0.0f) << "this button leaves the time scale alone";
}

struct Selector {
  const char* what;
  int level;
  int presses;  // > 0 next, < 0 previous
  int shown;
};

TEST_F(FlowTest, SelectorBounds) {
  const Selector cases[] = {
      {"level 0 starts at stage 1", 0, 0, 1},        {"level 4 starts at stage 5", 4, 0, 5},
      {"next from 47", 46, 1, 48},                   {"next at 48 stays", 47, 1, 48},
      {"previous at 1 stays", 0, -1, 1},              {"previous from 2", 1, -1, 1},
      {"level 50 starts above 48", 50, 0, 51},        {"next from above 48 goes to 48", 50, 1, 48},
      {"previous from above 48", 50, -1, 50},
  };
  for (const Selector& c : cases) {
    SCOPED_TRACE(c.what);
    profile->lv = c.level;
    scene("selector", [](eng::World& w) {
      auto& e = w.create("selector");
      auto ctl = std::make_shared<eng::AnimatorController>();
      ctl->addInteger("num", 0);
      e.add<eng::Animator>().controller = ctl;
      e.add<game::ifscene>();
    });
    frames(1);
    auto* s = world.find("selector")->get<game::ifscene>();
    for (int i = 0; i < c.presses; ++i) s->Transformoffect();
    for (int i = 0; i > c.presses; --i) s->Transformoffect1();
    EXPECT_EQ(s->num, c.shown);
    EXPECT_EQ(world.find("selector")->get<eng::Animator>()->getInteger("num"), c.shown);
  }
}

TEST_F(FlowTest, ThePausePanelPausesOnItsFirstAppearanceOnly) {
  eng::Entity* panel = nullptr;
  scene("pause", [&panel](eng::World& w) {
    auto& p = w.create("pause");
    p.add<game::zhantinv>();
    p.setActive(false);
    panel = &p;
  });
  frames(1);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  panel->setActive(true);
  frames(1);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  panel->get<game::zhantinv>()->anz();
  panel->setActive(false);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  frames(1);
  panel->setActive(true);
  frames(3);
  EXPECT_EQ(world.time().timeScale, 1.0f) << "shown again: no second pause";
}

TEST_F(FlowTest, LosingFocusPausesARunningStageAndNeverResumesByItself) {
  eng::Entity* panel = nullptr;
  scene("stage", [&panel](eng::World& w) {
    auto& p = w.create("pause");
    p.setActive(false);
    panel = &p;
    w.create("watch").add<game::focus_pause>().panel = p;
  });
  frames(1);
  world.setFocused(false);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_TRUE(panel->activeSelf());
  world.setFocused(true);
  frames(5);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_TRUE(panel->activeSelf());
  // Already frozen by another screen (a level-up choice): the pause panel stays away.
  panel->setActive(false);
  world.setFocused(false);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FlowTest, ConsentIsNeededOnceAndRemembered) {
  eng::Entity* row = nullptr;
  auto build = [&row](eng::World& w) {
    auto& r = w.create("row");
    r.add<eng::ui::Toggle>();
    auto ctl = std::make_shared<eng::AnimatorController>();
    ctl->addState("idle", std::make_shared<eng::AnimationClip>("idle", true));
    ctl->addState("1", std::make_shared<eng::AnimationClip>("1", true));
    r.add<eng::Animator>().controller = ctl;
    auto& y = w.create("consent").add<game::yinsi>();
    y.a = r;
    y.b = r;
    row = &r;
  };
  scene("consent_screen", build);
  frames(2);
  auto* consent = world.find("consent")->get<game::yinsi>();
  during([consent] { consent->Pd(); });
  frames(1);
  EXPECT_EQ(world.sceneName(), "consent_screen") << "toggle off: no way in";
  EXPECT_EQ(row->get<eng::Animator>()->currentStateName(), "1") << "the hint plays";
  EXPECT_FALSE(game::consentGiven(dir.str()));

  row->get<eng::ui::Toggle>()->setIsOn(true);
  world.time().timeScale = 0.5f;
  during([consent] { consent->Pd(); });
  EXPECT_EQ(world.sceneName(), "chushi");
  EXPECT_EQ(world.time().timeScale, 0.5f) << "consent leaves the time scale alone";
  EXPECT_TRUE(game::consentGiven(dir.str()));

  // A later launch: the consent screen hands over at once.
  scene("consent_screen", build);
  frames(2);
  EXPECT_EQ(world.sceneName(), "chushi");
}

TEST_F(FlowTest, AConsentFileThatSaysSomethingElseAsksAgain) {
  std::filesystem::create_directories(dir.path() / "gamesave");
  ASSERT_TRUE(eng::io::writeFileAtomic(game::consentFile(dir.str()), "no\n").empty());
  EXPECT_FALSE(game::consentGiven(dir.str()));
  EXPECT_FALSE(game::consentGiven(""));
  std::string why;
  EXPECT_FALSE(game::rememberConsent("", &why));
  EXPECT_FALSE(why.empty());
}

// The start screen reads the file over the profile each time it starts; its tabs hide the other pages.
TEST_F(FlowTest, TheStartScreenReadsTheSaveAndSwitchesPages) {
  profile->金币 = 777;
  auto& l = loaderScreen();
  l.sc = 1;
  during([&] { l.bu(); });  // saves 777 gold
  profile->金币 = 1;
  eng::Entity* pages[2] = {};
  scene("home", [&](eng::World& w) {
    auto& save = w.create("save");
    save.add<game::save>().a = profile;
    auto& battle = w.create("battle");
    auto& h = battle.add<game::home>();
    h.save = save;
    for (int i = 0; i < 2; ++i) {
      pages[i] = &w.create("page" + std::to_string(i));
      h.a.emplace_back(*pages[i]);
    }
  });
  frames(1);
  EXPECT_EQ(profile->金币, 777);
  auto* battle = world.find("battle");
  battle->setActive(false);
  pages[1]->setActive(true);
  battle->get<game::home>()->kaishi();
  EXPECT_TRUE(battle->activeSelf());
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_FALSE(pages[1]->activeSelf());
}

// The real start screen, pressed as a finger would: each tab shows its own page alone and wears the lit
// plate while it is open; the two corner pop-ups open over the page below and leave its tab lit.
TEST_F(FlowTest, TheTabBarLightsTheOpenTabAndShowsItsPageAlone) {
  world.loadScene("star");
  frames(3);
  auto tap = [&](eng::Entity* e) {
    ASSERT_NE(e, nullptr);
    auto r = e->get<eng::ui::Element>()->screenRect();
    const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    eng::ui::ui(world).pointerDown(at);
    frames(1);
    eng::ui::ui(world).pointerUp(at);
    frames(2);
  };
  auto* canvas = world.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* bar = canvas->child("tab_bar");
  ASSERT_NE(bar, nullptr);
  const char* tabs[] = {"tab_battle", "tab_equipment", "tab_runes", "tab_shop", "tab_talents"};
  const char* pages[] = {"page_battle", "page_equipment", "page_runes", "page_shop", "page_talents",
                         "page_settings", "page_gifts"};
  const auto lit = world.assets().sprite(content::keys::tabActive);
  const auto plain = world.assets().sprite(content::keys::tab);
  ASSERT_NE(lit, plain);
  auto expectOpen = [&](int tab, const char* why) {
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(bar->child(tabs[i])->get<eng::ui::Image>()->sprite, i == tab ? lit : plain) << why << ": " << tabs[i];
    for (int i = 0; i < 7; ++i) EXPECT_EQ(canvas->child(pages[i])->activeSelf(), i == tab) << why << ": " << pages[i];
  };
  expectOpen(0, "on arrival");
  for (int t : {1, 2, 3, 4, 2, 0, 4}) {
    tap(bar->child(tabs[t]));
    expectOpen(t, tabs[t]);
  }
  // 天赋 is open: the gift pop-up comes over it, its "关闭" goes back to it.
  tap(canvas->child("gifts"));
  EXPECT_TRUE(canvas->child("page_gifts")->activeSelf());
  EXPECT_TRUE(canvas->child("page_talents")->activeSelf()) << "the page under the pop-up stays";
  EXPECT_EQ(bar->child("tab_talents")->get<eng::ui::Image>()->sprite, lit);
  tap(canvas->child("page_gifts")->child("gift")->child("close"));
  expectOpen(4, "the gifts closed");
  // Settings over it, then a tab: the pop-up goes with the page.
  tap(canvas->child("settings"));
  EXPECT_TRUE(canvas->child("page_settings")->activeSelf());
  tap(bar->child("tab_equipment"));
  expectOpen(1, "a tab under the settings");
}

// The real consent screen: "进入游戏" with the toggle off lights the glow behind the toggle and turns the
// row for a moment, then both settle; nothing is loaded.
TEST_F(FlowTest, TheConsentHintIsSeenOnTheRealScreen) {
  world.loadScene("yinsi");
  frames(3);
  auto* canvas = world.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* row = canvas->child("consent");
  auto* glow = canvas->child("consent/glow");
  ASSERT_TRUE(row && glow);
  auto r = canvas->child("enter")->get<eng::ui::Element>()->screenRect();
  const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  eng::ui::ui(world).pointerDown(at);
  frames(1);
  eng::ui::ui(world).pointerUp(at);
  frames(8);
  EXPECT_EQ(world.sceneName(), "yinsi");
  EXPECT_TRUE(glow->activeSelf()) << "the glow shows while the hint plays";
  EXPECT_NE(row->transform().eulerAnglesDegrees().z, 0.0f) << "the row wiggles";
  frames(22);
  EXPECT_TRUE(glow->activeSelf()) << "still lit half a second on";
  frames(60);
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FLOAT_EQ(row->transform().eulerAnglesDegrees().z, 0.0f);
}

}  // namespace
