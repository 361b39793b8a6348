// The run's figures through the real stage 1: the weapons' damage adds up to what the monsters lost, the
// result panel and the pause panel show it, a defeat's recap names what hurt the hero, and a held weapon's
// slot opens its note.
#include <cmath>
#include <string>
#include <vector>

#include "../stage_fixture.h"
#include "content/battle/hazards/hazard_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "content/battle/boss/boss_content.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/experience/DIBU.h"
#include "game/battle/experience/weapon_tip.h"
#include "game/battle/hero/hit.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/shown_text.h"
#include "game/battle/skills/jig.h"
#include "game/battle/skills/weapon_book.h"

namespace {

using eng::Vec3;
using game::MyData;

class SummaryTest : public test::StageFixture {
 protected:
  game::RunTally& tally() { return *world.findService<game::RunTally>(); }
  // What a label under `root` shows, by its path of names.
  std::string shown(eng::Entity* root, std::initializer_list<const char*> path) {
    eng::Entity* e = root;
    for (const char* name : path) e = e ? e->child(name) : nullptr;
    EXPECT_NE(e, nullptr) << *(path.end() - 1);
    return game::getShownText(e);
  }
  eng::Entity* plate() { return world.find("打榜") ? world.find("打榜")->child("plate") : nullptr; }
  // Monsters that stand still and do not die: what they lose is all the damage dealt.
  std::vector<eng::Ref<eng::Entity>> targets(int n, Vec3 around) {
    std::vector<eng::Ref<eng::Entity>> out;
    for (int i = 0; i < n; ++i) {
      float a = 6.2832f * float(i) / float(n);
      // Every other one within the wheel's blades, the rest a little farther out.
      eng::Entity& m = spawn(content::tuning::slime.path, around + Vec3(std::cos(a), std::sin(a), 0) * (i % 2 ? 2.6f : 1.5f));
      out.emplace_back(m);
    }
    frames(1);  // their starts have set their life
    for (auto& m : out) {
      auto* g = m->get<game::guai>();
      g->speed = 0;
      g->life = kLife;
    }
    return out;
  }
  // Life well below 2^24, so every whole hit is counted exactly.
  static constexpr float kLife = 1.0e6f;
};

TEST_F(SummaryTest, EveryWeaponsDamageAddsUpToWhatTheMonstersLost) {
  const Vec3 at(0, 0, 0);
  placeHero(at);
  for (int e = 0; e < 7; ++e) md->cccc[e].lv = 3;
  world.find("skill")->get<game::skilll>()->ffaa();
  auto crowd = targets(6, at);
  md->生命 = 1e6f;  // the hero outlives the ten seconds
  tally().startRun(world.time().time);
  for (int i = 0; i < 600; ++i) frames(1);
  double lost = 0;
  for (auto& m : crowd) {
    ASSERT_TRUE(m);
    lost += double(kLife - m->get<game::guai>()->life);
  }
  long long byWeapons = 0;
  for (int e = 0; e < 7; ++e) {
    EXPECT_GT(tally().dealtBy(e), 0) << "weapon " << game::kEntryWords[e] << " dealt nothing";
    byWeapons += tally().dealtBy(e);
  }
  EXPECT_GT(lost, 0);
  EXPECT_EQ(byWeapons, tally().dealtTotal()) << "a hit counted for no weapon";
  EXPECT_EQ(double(tally().dealtTotal()), lost);

  // The run ends: the result panel's table shows each weapon's damage and share, in the bar too.
  md->生命 = 0;
  frames(2);
  eng::Entity* p = plate();
  ASSERT_TRUE(p && p->activeInHierarchy());
  const long long total = tally().dealtTotal();
  for (int e = 0; e < 7; ++e) {
    const std::string row = "weapon" + std::to_string(e);
    EXPECT_EQ(shown(p, {row.c_str(), "name"}), std::string(game::kEntryWords[e]) + " 3级");
    long long d = tally().dealtBy(e);
    EXPECT_EQ(shown(p, {row.c_str(), "figure"}), std::to_string(d) + " · " + std::to_string(d * 100 / total) + "%");
    auto* fill = p->child(row.c_str())->child("share")->child("fill")->get<eng::ui::Image>();
    EXPECT_NEAR(fill->fillAmount, double(d) / double(total), 1e-4);
  }
  EXPECT_EQ(shown(p, {"time", "value"}), "0:10");
  // One minute begun: its rate so far is the best.
  const double seconds = tally().seconds(world.time().time);
  EXPECT_EQ(shown(p, {"chart_peak"}), "最高 " + std::to_string(std::llround(double(total) * 60 / seconds)) + " / 分");
  EXPECT_EQ(p->child("chart_frame")->child("chart")->get<eng::ui::Polyline>()->points.size(), 1u);
}

// The bosses take their hits through their own intake: those count for the weapon too.
TEST_F(SummaryTest, ABossesHitsCountForTheWeaponThatDealtThem) {
  const char* kinds[] = {content::boss_paths::kBrute, content::boss_paths::kDasher, content::boss_paths::kCaster};
  for (const char* kind : kinds) {
    quietSpawners();
    placeHero(Vec3(0, 0, 0));
    only(MyData::石弹, 3);
    md->生命 = 1e6f;
    eng::Entity& b = spawn(kind, Vec3(-3, 0, 0));
    eng::Ref<eng::Entity> boss(b);
    frames(1);
    float* life = nullptr;
    world.forEachActiveComponent([&](eng::Component& c) {
      if (&c.entity() != boss.get()) return;
      if (auto* x = dynamic_cast<game::boss*>(&c)) life = &x->life;
      if (auto* x = dynamic_cast<game::boss1*>(&c)) life = &x->life;
      if (auto* x = dynamic_cast<game::boss2*>(&c)) life = &x->life;
    });
    ASSERT_NE(life, nullptr) << kind;
    *life = kLife;
    tally().startRun(world.time().time);
    for (int i = 0; i < 300 && boss; ++i) frames(1);
    ASSERT_TRUE(boss) << kind;
    EXPECT_GT(tally().dealtBy(MyData::石弹), 0) << kind;
    EXPECT_EQ(double(tally().dealtBy(MyData::石弹)), double(kLife - *life)) << kind;
    EXPECT_EQ(tally().dealtTotal(), tally().dealtBy(MyData::石弹)) << kind;
    world.destroy(*boss);
    frames(1);
  }
}

// A foe that hurts by touch, and the name the recap gives it.
struct Hurter {
  const char* what;
  const char* named;
};

class RecapTest : public SummaryTest, public ::testing::WithParamInterface<Hurter> {};

// The hero stands still with little life left and one foe on it (a shot made anew every quarter second, as
// it flies on): when the hero falls, the recap's first line names that foe.
TEST_P(RecapTest, ADefeatsRecapNamesWhatHurtTheHero) {
  const Hurter c = GetParam();
  only(-1, 0);
  const Vec3 at(4, 2, 0);
  placeHero(at);
  frames(1);
  md->生命 = 12;
  for (int i = 0; i < 900 && md->生命 > 0; ++i) {
    if (i % 15 == 0) {
      eng::Entity& foe = spawn(c.what, at);
      if (auto* g = foe.get<game::guai>()) g->speed = 0;
    }
    frames(1);
  }
  ASSERT_LE(md->生命, 0) << c.what;
  frames(2);
  eng::Entity* p = plate();
  ASSERT_TRUE(p && p->child("recap")->activeInHierarchy()) << c.what;
  EXPECT_EQ(shown(p, {"recap", "source0", "name"}), c.named);
  EXPECT_FALSE(shown(p, {"recap", "source0", "value"}).empty());
  EXPECT_FALSE(p->child("recap")->child("none")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Foes, RecapTest,
                         ::testing::Values(Hurter{content::tuning::skeleton.path, "骷髅"},
                                           Hurter{content::paths::kCasterBolt, "法师·法球"},
                                           Hurter{content::boss_paths::kSlam, "首领·重击"},
                                           Hurter{content::tuning::kVent, "地火"}));

TEST_F(SummaryTest, AVictoryShowsNoRecap) {
  md->生命 = 100;
  spawn(content::tuning::skeleton.path, hero->transform().position());
  frames(60);
  md->boss生命 = 0;
  frames(2);
  eng::Entity* p = plate();
  ASSERT_TRUE(p && p->activeInHierarchy());
  EXPECT_FALSE(p->child("recap")->activeSelf());
}

TEST_F(SummaryTest, ThePausePanelSaysWhatEachHeldWeaponDoesNow) {
  only(MyData::火焰, 2, 2);
  md->cccc[MyData::攻击力].lv = 3;
  placeHero(Vec3(0, 0, 0));
  spawn(content::tuning::slime.path, Vec3(-2.5f, 0, 0)).get<game::guai>()->speed = 0;
  frames(90);  // a burst has flown: its hit holds the damage of one hit now
  int perHit = 0;
  float interval = 0;
  world.forEachActiveComponent([&](eng::Component& c) {
    if (auto* h = dynamic_cast<game::hit*>(&c)) perHit = h->hit1;
    if (auto* j = dynamic_cast<game::jig*>(&c)) interval = j->time;
  });
  ASSERT_GT(perHit, 0);
  eng::Entity* pause = world.find("PauseCanvas")->child("pause");
  pause->setActive(true);
  frames(1);
  eng::Entity* box = pause->child("panel")->child("weapons");
  EXPECT_EQ(shown(box, {"weapon0", "name"}), "火焰 2级");
  EXPECT_EQ(shown(box, {"weapon0", "detail"}),
            "每击 " + std::to_string(perHit) + " · 冷却 " + game::shortSeconds(interval) + " 秒");
  EXPECT_EQ(shown(box, {"weapon0", "next"}).rfind("下一级：", 0), 0u);
  EXPECT_FALSE(box->child("weapon1")->activeSelf());
  // A weapon at the top card level has no next level to name.
  md->cccc[MyData::火焰].lv = game::WeaponBook::kTopCardLevel;
  frames(1);
  EXPECT_EQ(shown(box, {"weapon0", "next"}), "已满级");
}

TEST_F(SummaryTest, AHeldWeaponsSlotOpensItsNoteAndASecondTapClosesIt) {
  only(MyData::飞轮, 2);
  md->cccc[MyData::火焰].lv = 1;
  frames(1);
  eng::Entity* row = world.find("Canvas")->child("weapons");
  eng::Entity* tip = world.find("Canvas")->child("weapon_tip");
  auto tap = [&](int slot) {
    row->child(("slot" + std::to_string(slot)).c_str())->get<eng::ui::Button>()->onPointerClick(eng::ui::PointerEvent{});
    frames(1);
  };
  tap(1);  // held in entry order: flame, then the wheel
  ASSERT_TRUE(tip->activeSelf());
  EXPECT_EQ(shown(tip, {"title"}), "飞轮 2级");
  EXPECT_EQ(shown(tip, {"next"}).rfind("下一级：", 0), 0u);
  EXPECT_EQ(shown(tip, {"detail"}).rfind("每击 ", 0), 0u);
  tap(0);
  EXPECT_EQ(shown(tip, {"title"}), "火焰 1级");
  tap(0);
  EXPECT_FALSE(tip->activeSelf());
  tap(4);  // an empty slot
  EXPECT_FALSE(tip->activeSelf());
  tap(1);
  frames(int(game::weapon_tip::kShownSeconds * 60) + 5);
  EXPECT_FALSE(tip->activeSelf()) << "the note closes by itself";
}

}  // namespace
