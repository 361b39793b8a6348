// What each readability setting does on the real screens and in the real stage: quality marks on item
// frames, damage numbers (and a run that goes the same way whatever they show), and the focus highlight
// driven through the UI's key events on the start screen and the pause panel.
#include <set>

#include "content/battle/battle_content.h"
#include "content/content.h"
#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/anim/animator.h"
#include "game/battle/damage_numbers.h"
#include "game/data/MyData.h"
#include "game/battle/paths.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/equipment/zz.h"
#include "game/meta/settings/quality_mark.h"
#include "game/meta/settings/readability_settings.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"
#include "support/fixture.h"

namespace {

using game::Readability;
using eng::ui::Key;

// Changes readability settings through their service, runs real scenes and looks at what follows:
// recorded draw calls, label entities, an animator flag or the name of the highlighted button. Key
// presses go through the UI system with two frames after each, so a test can read the highlight
// straight away. The damage-number comparison stands apart from the fixture: it builds a new world
// for each setting and compares whole runs.
class EffectsTest : public test::WorldTest {
 protected:
  void SetUp() override { content::registerAll(world); }
  // Starts from the current settings, so fields the callback leaves alone keep their values. The
  // parameter is a plain function pointer, which means a lambda passed here cannot capture
  // anything.
  void setting(void (*change)(Readability&)) {
    auto& s = world.service<game::ReadabilitySettings>();
    Readability r = s.get();
    change(r);
    ASSERT_TRUE(s.set(r));
  }
  void key(Key k) {
    eng::ui::ui(world).pressKey(k);
    frames(2);
  }
  // No highlight gives an empty name, so tests can compare with "" instead of handling null.
  std::string lit() {
    eng::Entity* e = eng::ui::ui(world).focusedButton();
    return e ? e->name() : "";
  }
};

TEST_F(EffectsTest, TheQualityLetterAndPatternShowOnEachItemsFrameOnlyWithMarksOn) {
  auto* p = world.assets().load<game::zb>(game::records::kProfile);
  auto* catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
  // Takes the first catalogue item of each quality from 0 to 3. The order matters: the last check
  // expects the letters in the same sequence.
  for (int q = 0; q < 4; ++q)
    for (const auto& e : catalogue->zb)
      if (int(e.品质) == q) {
        p->a.push_back(e);
        break;
      }
  // Holds only if the bag started empty and the catalogue has an item of each of the four
  // qualities.
  ASSERT_EQ(p->a.size(), 4u);
  eng::NullBackend backend;
  world.service<eng::RenderService>().setBackend(&backend);
  world.setRenderEnabled(true);
  world.loadScene("meta_equipment");
  frames(3);

  // Marks can sit on other frames too, so only those whose parent carries a zz are kept.
  auto cellMarks = [this] {
    std::vector<const game::quality_mark*> out;
    world.forEachActiveComponent([&out](eng::Component& c) {
      if (auto* m = dynamic_cast<game::quality_mark*>(&c); m && m->entity().parent()->get<game::zz>())
        out.push_back(m);
    });
    return out;
  };
  // The length test is needed because find also accepts longer pieces such as "BP". A multiset
  // keeps repeats, so a letter drawn twice would not pass for one drawn once.
  auto lettersDrawn = [&backend] {
    std::multiset<std::string> out;
    for (const auto& c : backend.screenCalls().calls())
      if (c.kind == eng::NullScreenDraw::Call::Text && c.text.size() == 1 && std::string("BPOR").find(c.text) != std::string::npos)
        out.insert(c.text);
    return out;
  };
  // Drops the calls recorded while the scene loaded, leaving one frame to examine.
  backend.screenCalls().clear();
  frames(1);
  EXPECT_TRUE(lettersDrawn().empty()) << "marks are off at first";
  for (auto* m : cellMarks()) EXPECT_STREQ(m->letter(), "");

  setting([](Readability& r) { r.qualityMarks = true; });
  frames(1);
  // The setting has had a frame to take effect; clearing now leaves exactly one frame of calls.
  // Two frames would record each letter twice and break the comparison with shown.
  backend.screenCalls().clear();
  frames(1);
  std::multiset<std::string> shown;
  for (auto* m : cellMarks())
    if (*m->letter()) shown.insert(m->letter());
  EXPECT_EQ(shown, (std::multiset<std::string>{"B", "P", "O", "R"})) << "one cell of each quality";
  EXPECT_EQ(lettersDrawn(), shown);
  // Each letter is drawn inside its own cell's frame, with the pattern's lines.
  int lines = 0;
  for (const auto& c : backend.screenCalls().calls()) lines += c.kind == eng::NullScreenDraw::Call::Line;
  // Four marks with at least four lines each make 16.
  EXPECT_GE(lines, 4 * 4);
  for (auto* m : cellMarks()) {
    if (!*m->letter()) continue;
    auto frame = m->entity().parent()->get<eng::ui::Element>()->screenRect();
    bool inFrame = false;
    // One matching letter that lies wholly within the frame is enough.
    for (const auto& c : backend.screenCalls().calls())
      if (c.kind == eng::NullScreenDraw::Call::Text && c.text == m->letter())
        inFrame = inFrame || (c.rect.x >= frame.x && c.rect.y >= frame.y && c.rect.x + c.rect.w <= frame.x + frame.w &&
                              c.rect.y + c.rect.h <= frame.y + frame.h);
    EXPECT_TRUE(inFrame) << m->letter();
  }
  // The cells' letters follow the items' qualities in the bag's order.
  std::vector<std::string> byCell;
  for (auto* m : cellMarks()) byCell.push_back(m->letter());
  // Cells without a letter are taken out; the rest keep their order.
  byCell.erase(std::remove(byCell.begin(), byCell.end(), ""), byCell.end());
  EXPECT_EQ(byCell, (std::vector<std::string>{"B", "P", "O", "R"}));
  // The backend is a local and the world outlives it, so the service has to let go of the pointer
  // before this function returns.
  world.service<eng::RenderService>().setBackend(nullptr);
}

// The bot plays a minute of stage 1 with each damage-number setting; every damage number made is seen.
struct Seen {
  int numbers = 0;
  std::string summary;
};

// Folder, world and seed are the same kind of fresh start for each call, so two runs differ only
// in the damage-number setting. The setting is stored before the stage loads.
Seen playStage(Readability::DamageNumbers numbers) {
  // Declared before the world so that it is destroyed after it, while the data folder is still in
  // use until then.
  test::TempDir dir;
  eng::World world;
  world.setDataDir(dir.str());
  content::registerAll(world);
  Readability r;
  r.damageNumbers = numbers;
  EXPECT_TRUE(world.service<game::ReadabilitySettings>().set(r));
  world.random().setSeed(7);
  world.service<game::RunStats>();
  world.service<game::AutoplayBot>();
  world.loadScene("stage1");
  std::set<std::uint64_t> ids;
  // 3600 steps of 1/60 s are the 60 seconds of play.
  for (int f = 0; f < 3600; ++f) {
    world.step(1.0f / 60.0f);
    world.forEachActiveComponent([&ids](eng::Component& c) {
      // A damage number is recognised by shape: a text renderer on an entity called "label" under
      // a cloned parent. The set holds entity ids, so a number on screen for 30 frames counts
      // once. The parent is tested before its name is read.
      if (dynamic_cast<eng::TextRenderer*>(&c) && c.entity().name() == "label" && c.entity().parent() &&
          c.entity().parent()->name().find("(Clone)") != std::string::npos)
        ids.insert(c.entity().id().key());
    });
  }
  return {int(ids.size()), world.service<game::RunStats>().summary(world, 7)};
}

TEST(DamageNumbers, OffMakesNoNumberLargeHitsFewerAndTheRunGoesTheSameWay) {
  const Seen all = playStage(Readability::DamageNumbers::all);
  const Seen large = playStage(Readability::DamageNumbers::largeHits);
  const Seen off = playStage(Readability::DamageNumbers::off);
  EXPECT_GT(all.numbers, 20) << all.summary;
  EXPECT_EQ(off.numbers, 0);
  EXPECT_LT(large.numbers, all.numbers);
  EXPECT_GT(large.numbers, 0) << "the first hits stand out";
  // The summaries are compared as whole strings. A random draw made only when a number is shown
  // would shift the later draws and could make the runs part.
  EXPECT_EQ(off.summary, all.summary) << "what the numbers show changes nothing in the run";
  EXPECT_EQ(large.summary, all.summary);
}

// Large text makes the floating numbers larger by the labels' factor; normal text leaves them as made.
TEST_F(EffectsTest, LargeTextEnlargesTheDamageNumbers) {
  for (auto size : {Readability::TextSize::normal, Readability::TextSize::large}) {
    SCOPED_TRACE(int(size));
    auto& s = world.service<game::ReadabilitySettings>();
    Readability r = s.get();
    r.textSize = size;
    ASSERT_TRUE(s.set(r));
    world.loadScene("stage1");
    frames(2);
    eng::Entity* number = world.assets().templates().get(content::paths::kDamageNumber);
    ASSERT_NE(number, nullptr);
    eng::Entity* copy = game::showDamageNumber(world, number, 123, 1.0f, eng::Vec3(0.0f));
    ASSERT_NE(copy, nullptr);
    // The expected scale starts from the template's own, so this holds whatever size the template
    // has.
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, number->transform().localScale().x * r.textScale());
  }
}

TEST_F(EffectsTest, ScreenFlashesOffLeaveTheRedEdgesDarkWhenMonstersTouchTheHero) {
  // The pass with flashes on is the control: it shows that a touch does light the edges, which
  // gives the dark result of the second pass its meaning.
  for (bool flashes : {true, false}) {
    SCOPED_TRACE(flashes);
    auto& s = world.service<game::ReadabilitySettings>();
    Readability r = s.get();
    r.flashAndShake = flashes;
    ASSERT_TRUE(s.set(r));
    world.loadScene("stage1");
    frames(3);
    auto* md = world.assets().load<game::MyData>(game::records::kRunState);
    eng::Entity* edges = world.find(game::names::kHitFlash);
    ASSERT_TRUE(md && edges);
    // The hero stands still until the monsters have reached it.
    bool lit = false;
    // The frame limit ends the wait if no monster arrives, and the health check after the loops
    // then fails. The flag is latched with ||, so a flash that has already ended still counts.
    for (int f = 0; f < 3600 && md->生命 >= 300; ++f) {
      frames(1);
      lit = lit || edges->get<eng::Animator>()->getBool("New Bool");
    }
    // Watches a little longer, in case the flag rises some frames after the health drops.
    for (int f = 0; f < 30; ++f) {
      frames(1);
      lit = lit || edges->get<eng::Animator>()->getBool("New Bool");
    }
    ASSERT_LT(md->生命, 300.0f) << "touched";
    EXPECT_EQ(lit, flashes);
  }
}

TEST_F(EffectsTest, ArrowsAndEnterReachTheSettingsButtonOnTheStartScreen) {
  world.loadScene("star");
  frames(3);
  eng::Entity* page = world.find("Canvas")->child("page_settings");
  ASSERT_TRUE(page);
  ASSERT_FALSE(page->activeSelf());
  for (int i = 0; i < 8; ++i) key(Key::Up);
  for (int i = 0; i < 8; ++i) key(Key::Right);
  // The single presses are not checked, only that the highlight rests here after eight up and
  // eight right.
  EXPECT_EQ(lit(), "settings");
  key(Key::Enter);
  EXPECT_TRUE(page->activeInHierarchy()) << "Enter pressed 设置 as a tap would";
  // The settings card covers the page: the highlight goes only to its buttons now.
  key(Key::Down);
  std::vector<std::string> names;
  for (eng::Entity* e : eng::ui::ui(world).focusableButtons()) names.push_back(e->name());
  EXPECT_NE(std::find(names.begin(), names.end(), "文字大小:大"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "start_battle"), names.end()) << "covered by the card";
  // Down to the text size row and press 大.
  for (int i = 0; i < 12 && lit() != "文字大小:大"; ++i) key(lit().rfind("文字大小", 0) == 0 ? Key::Right : Key::Down);
  // The loop above goes Down until the name begins with 文字大小, then Right along that row. It gives
  // up after 12 keys, so an unreachable button fails here instead of hanging.
  ASSERT_EQ(lit(), "文字大小:大");
  key(Key::Enter);
  EXPECT_EQ(game::readability(world).textSize, Readability::TextSize::large);
}

TEST_F(EffectsTest, InARunningBattleTheArrowsLightNothingButOnThePausePanelTheyDo) {
  world.loadScene("stage1");
  frames(30);
  key(Key::Right);
  key(Key::Up);
  EXPECT_EQ(lit(), "") << "the arrows steer";
  key(Key::Escape);
  // Keys must still work at time scale 0, since the panel is left by key below.
  ASSERT_EQ(world.time().timeScale, 0.0f) << "paused";
  key(Key::Down);
  ASSERT_NE(lit(), "");
  // The pause panel's buttons: find 继续 and press it.
  for (int i = 0; i < 6 && lit() != "continue"; ++i) key(Key::Up);
  ASSERT_EQ(lit(), "continue");
  key(Key::Enter);
  EXPECT_EQ(world.time().timeScale, 1.0f) << "Enter pressed 继续";
}

TEST_F(EffectsTest, AfterAGiveUpTheResultPanelsButtonsTakeTheHighlight) {
  world.loadScene("stage1");
  frames(30);
  key(Key::Escape);
  // The first Down brings up a highlight; Right then moves along the buttons, six keys at most.
  for (int i = 0; i < 6 && lit() != "give_up"; ++i) key(i == 0 ? Key::Down : Key::Right);
  ASSERT_EQ(lit(), "give_up");
  key(Key::Enter);
  // Gives the result panel time to appear before a key is sent to it.
  frames(120);
  key(Key::Down);
  std::vector<std::string> names;
  for (eng::Entity* e : eng::ui::ui(world).focusableButtons()) names.push_back(e->name());
  EXPECT_NE(lit(), "") << ::testing::PrintToString(names);
  EXPECT_NE(std::find(names.begin(), names.end(), "back"), names.end()) << ::testing::PrintToString(names);
}

// The item a victory drops shows its mark on the result panel too.
TEST_F(EffectsTest, TheDroppedItemOnTheResultPanelCarriesItsMark) {
  setting([](Readability& r) { r.qualityMarks = true; });
  world.loadScene("stage1");
  frames(2);
  // Writing the run state directly brings on the victory without a fight.
  world.assets().load<game::MyData>(game::records::kRunState)->boss生命 = 0;  // the boss is down
  frames(5);
  const game::quality_mark* mark = nullptr;
  world.forEachActiveComponent([&mark](eng::Component& c) {
    // The parent's name picks out the dropped item's mark; if several matched, the last one
    // visited would be kept.
    if (auto* m = dynamic_cast<game::quality_mark*>(&c); m && m->entity().parent()->name() == "item") mark = m;
  });
  ASSERT_NE(mark, nullptr) << "the dropped item is shown with a mark";
  EXPECT_STREQ(mark->letter(), "B") << "a victory drops a blue item";
}

}  // namespace
