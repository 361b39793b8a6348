// Emitters, aimers, beams, the loadout and the experience bar with its cards.
#include <set>

#include "../battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics.h"
#include "game/battle/experience/experience.h"
#include "game/battle/hero/play.h"
#include "game/battle/skills/skill_parts.h"
#include "game/battle/skills/skilll.h"

namespace {

using eng::Vec3;

class SkillTest : public test::BattleTest {
 protected:
  // A template tagged so the test can count its copies.
  eng::Entity& shot(const std::string& tag = "shot") {
    auto& t = world.assets().templates().make(tag);
    t.setTag(tag);
    return t;
  }
  int count(const std::string& tag) { return int(world.findWithTag(tag).size()); }
  void setCooldown(int level) { md->cccc[game::MyData::冷却].lv = level; }
};

TEST_F(SkillTest, JigIntervalShrinksWithCooldownDownToHalfASecond) {
  struct Case {
    int level;
    float want;
  };
  // Level 1 takes 0.2 s off. Three such steps would leave 0.4 s, so level 3 already shows the 0.5
  // s floor, and higher levels stay on it.
  for (auto c : {Case{0, 1.0f}, Case{1, 0.8f}, Case{3, 0.5f}, Case{4, 0.5f}, Case{9, 0.5f}}) {
    eng::World w;
    w.log().setEcho(false);
    // Each case gets its own world whose run state is a copy of the fixture's, so a level set for
    // one case does not leak into the next.
    w.assets().addRecord<game::MyData>(game::records::kRunState, [&](eng::World&) {
      auto m = std::make_unique<game::MyData>(*md);
      m->cccc[game::MyData::冷却].lv = c.level;
      return m;
    });
    auto& e = w.create("flame");
    auto& j = e.add<game::jig>();
    // The base interval has to be in place before the first step: that step overwrites time itself
    // with the shortened value, which is what the check reads.
    j.time = 1.0f;
    w.step(0.01f);
    EXPECT_FLOAT_EQ(j.time, c.want) << "level " << c.level;
  }
}

TEST_F(SkillTest, JigFiresWhenElapsedExceedsTheInterval) {
  battle(Vec3(0), [this](eng::World& w) {
    auto& j = w.create("emitter").add<game::jig>();
    j.b = shot();
    j.time = 1.0f;
  });
  frames(10, 0.1f);  // exactly 1.0 s (give or take rounding): not yet past it
  // Ten float steps of 0.1 may land a hair under or over 1.0, so none or one is accepted here. Two
  // more steps reach 1.2 s, past the first shot and well short of a second.
  int atOne = count("shot");
  frames(2, 0.1f);
  EXPECT_LE(atOne, 1);
  EXPECT_EQ(count("shot"), 1);
}

TEST_F(SkillTest, IrregularEmitterNeverWaitsPastItsFlooredInterval) {
  battle(Vec3(0), [this](eng::World& w) {
    auto& f = w.create("darts").add<game::ffire_skill>();
    f.b = shot();
    f.time = 2.0f;
  });
  // Fires at most 2 s apart, and now and then as soon as 1 s has passed.
  std::vector<int> gaps;
  int last = 0;
  // Shots are never removed here, so a rise in the count marks a firing frame. Gaps are measured
  // in frames of 1/60 s, the first one from the start of the battle.
  for (int i = 1; i <= 6000; ++i) {
    int before = count("shot");
    frames(1);
    if (count("shot") > before) {
      gaps.push_back(i - last);
      last = i;
    }
  }
  // With at most about 2 s between shots, 6000 frames (100 s) give far more than 20 gaps, enough
  // for the early shots to turn up.
  ASSERT_GT(gaps.size(), 20u);
  for (int g : gaps) {
    // 2 s is 120 frames, and one more allows for the frame on which the interval is passed; 1 s is
    // 60 frames. The check after the loop proves that the wait really varies, as a fixed 2 s
    // interval would pass these two bounds but the second alone would not show it.
    EXPECT_LE(g, 121);
    EXPECT_GE(g, 60);
  }
  EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 80);
}

TEST_F(SkillTest, ScatterEmitterMakesCeilRCopiesAndOneAtStart) {
  struct Case {
    float r;
    int perWave;
  };
  // A wave makes r copies rounded up: 2.5 gives 3, a whole 1.0 stays 1, and 0 gives none, though
  // the copy made at the start still appears.
  for (auto c : {Case{2.5f, 3}, Case{1.0f, 1}, Case{0.0f, 0}}) {
    eng::World w;
    w.log().setEcho(false);
    w.assets().addRecord<game::MyData>(game::records::kRunState, [&](eng::World&) { return std::make_unique<game::MyData>(*md); });
    auto& tpl = w.assets().templates().make("pool");
    tpl.setTag("pool");
    auto& d = w.create("poison").add<game::du>();
    d.a = tpl;
    d.r = c.r;
    d.r1 = 2;
    d.ins = 1.0f;
    w.step(0.01f);
    EXPECT_EQ(w.findWithTag("pool").size(), 1u) << c.r;  // the start's own copy, up and to the left
    // Together with the first step this is 0.01 + 1.05 = 1.06 s: past one interval of 1 s and
    // short of the second, so exactly one wave is added.
    for (int i = 0; i < 100; ++i) w.step(0.0105f);      // a little over one interval
    EXPECT_EQ(int(w.findWithTag("pool").size()), 1 + c.perWave) << c.r;
  }
}

TEST_F(SkillTest, ChainLightningNeedsMonstersForEachBeam) {
  auto& a = shot("beam1");
  auto& b = shot("beam2");
  auto& c = shot("beam3");
  battle(Vec3(0), [&](eng::World& w) {
    auto& s = w.create("halo").add<game::ShanDian>();
    s.a = a;
    s.b = b;
    s.c = c;
    s.daley = 0.5f;
  });
  // One second is twice the 0.5 s delay, so the counter is already past it when the monsters
  // appear.
  frames(60);
  EXPECT_EQ(count("beam1"), 0);  // none present: nothing, and the counter keeps going
  monster(Vec3(1, 0, 0));
  monster(Vec3(2, 0, 0));
  frames(1);  // the counter is long past the interval: the strike comes at once
  EXPECT_EQ(count("beam1"), 1);
  EXPECT_EQ(count("beam2"), 1);
  // Two monsters serve the first two beams; the third has no monster left to strike and must not
  // be made.
  EXPECT_EQ(count("beam3"), 0);
}

TEST_F(SkillTest, HeroBeamSpansFromTheLiftedHeroToItsTargetAndDiesWithIt) {
  battle(Vec3(0));
  auto& m = monster(Vec3(3, 0, 0));
  frames(1);
  auto& beam = world.create("beam");
  beam.add<game::Shandian1>();
  frames(2);
  ASSERT_TRUE(world.find("beam"));
  EXPECT_NEAR(beam.transform().position().y, 0.4f, 1e-5f);
  // The z scale is the beam's length. It is 3.0, the plain distance from hero to monster; from the
  // lifted point down to y = 0 it would be about 3.013, which the tolerance would reject.
  EXPECT_NEAR(beam.transform().localScale().z, 3.0f, 1e-4f);
  world.destroy(m);
  frames(2);
  // The beam is looked up by name because its reference is no longer valid once the beam has gone
  // with its target.
  EXPECT_EQ(world.find("beam"), nullptr);
}

TEST_F(SkillTest, BeamsOutOfReachOrWithoutTargetsDoNotStrike) {
  struct Case {
    const char* what;
    float monsterX;
    int link;  // 0: hero beam; else the link beam's source rank
    bool survives;
  };
  // The two hero beams put the reach between 4 and 5.5 units. The link beam starts from the second
  // monster, which does not exist when only one is present, so it ends although that one is close.
  const Case cases[] = {{"hero beam at 5.5", 5.5f, 0, false},
                        {"hero beam at 4", 4.0f, 0, true},
                        {"link beam with one monster", 2.0f, 2, false}};
  for (auto& c : cases) {
    battle(Vec3(0));
    monster(Vec3(c.monsterX, 0, 0));
    frames(1);
    auto& beam = world.create("beam");
    if (c.link == 0) {
      beam.add<game::Shandian1>();
    } else {
      auto& l = beam.add<game::Shandian2>();
      l.start_ = c.link;
    }
    frames(2);
    EXPECT_EQ(world.find("beam") != nullptr, c.survives) << c.what;
  }
}

TEST_F(SkillTest, LinkBeamJoinsTheNearestToTheNext) {
  battle(Vec3(0));
  monster(Vec3(1, 0, 0));
  monster(Vec3(3, 0, 0));
  frames(1);
  auto& beam = world.create("beam");
  auto& l = beam.add<game::Shandian2>();
  l.num = 2;
  l.start_ = 1;
  frames(2);
  ASSERT_TRUE(world.find("beam"));
  // Rank 1 is the monster nearest the hero, at x = 1. The beam starts there and reaches the next
  // one at x = 3, hence a length of 2.
  EXPECT_NEAR(beam.transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(beam.transform().localScale().z, 2.0f, 1e-4f);
}

TEST_F(SkillTest, StraightMoverFliesFromItselfTowardAMonster) {
  battle(Vec3(5, 5, 0));
  monster(Vec3(5, 9, 0));
  frames(1);
  auto& dart = world.create("dart");
  dart.transform().setPosition(Vec3(5, 5, 0));
  auto& x = dart.add<game::xfff>();
  x.speed = 2;
  // Half a second at speed 2 moves the dart one unit, from y = 5 to 6. Aimed from the world's
  // origin, the direction would be about (0.49, 0.87) instead of (0, 1).
  frames(30);
  EXPECT_NEAR(x.ss.x, 0.0f, 1e-6f);  // from the dart, not from (0, 0): straight up
  EXPECT_NEAR(x.ss.y, 1.0f, 1e-6f);
  EXPECT_NEAR(dart.transform().position().y, 6.0f, 1e-3f);
  // A monster right where the dart is made gives no direction.
  battle(Vec3(5, 5, 0));
  monster(Vec3(2, 2, 0));
  frames(1);
  auto& still = world.create("dart");
  still.transform().setPosition(Vec3(2, 2, 0));
  still.add<game::xfff>().speed = 3;
  frames(10);
  // Exact equality also rules out NaN, which dividing a zero-length direction by its length would
  // bring into the position.
  EXPECT_EQ(still.transform().position(), Vec3(2, 2, 0));
}

TEST_F(SkillTest, AimersTurnTheirRightAxisAtTheNearest) {
  battle(Vec3(0));
  monster(Vec3(0, 3, 0));
  frames(1);
  // The launcher and the one-time aimer sit at the origin with the monster straight above, so a
  // right axis that points at it must turn from (1, 0) to (0, 1). The drop does not turn: it moves
  // onto the monster.
  auto& launcher = world.create("launcher");
  launcher.add<game::lookat2d>();
  auto& once = world.create("once");
  once.add<game::jig1>();
  auto& drop = world.create("drop");
  drop.add<game::jianyu>();
  auto& side = world.create("side");
  side.transform().setPosition(Vec3(0, 1, 0));  // level with the hero: stays (1, 1, 1)
  side.add<game::skillsize>();
  frames(1);
  for (auto* e : {&launcher, &once}) {
    EXPECT_NEAR(e->transform().right().x, 0.0f, 1e-5f);
    EXPECT_NEAR(e->transform().right().y, 1.0f, 1e-5f);
  }
  EXPECT_EQ(drop.transform().position(), Vec3(0, 3, 0));
  EXPECT_EQ(side.transform().localScale(), Vec3(1, 1, 1));
}

// Builds a loadout from named templates. All of them share the tag "skill", so live() can tell by
// name which copies a refresh has left in the world.
class LoadoutTest : public SkillTest {
 protected:
  void SetUp() override {
    battle(Vec3(0), [this](eng::World& w) {
      auto& e = w.create("skill");
      loadout = &e.add<game::skilll>();
      loadout->sklll = md;
      auto row = [&](game::skilll::Row& r, const std::string& name) {
        // Names count from 1 as levels do, while the row counts from 0: level 1 is r[0] and level
        // 6 is r[5].
        for (int i = 0; i < 6; ++i) {
          auto& t = w.assets().templates().make(name + std::to_string(i + 1));
          t.setTag("skill");
          r[i] = t;
        }
      };
      row(loadout->huo, "huo");
      row(loadout->DD, "DD");
      row(loadout->FB, "FB");
      row(loadout->轮子, "wheel");
      row(loadout->光圈, "halo");
      row(loadout->毒, "poison");
      row(loadout->石, "stone");
      auto& n = w.assets().templates().make("N");
      n.setTag("skill");
      loadout->N = n;
    });
    // Levels as a former run could leave them. They are set before the first frame, so that the
    // loadout's start has something to reset.
    for (auto& e : md->cccc) e.lv = 3;
    frames(1);
  }
  // A multiset keeps duplicates, which matters for the placeholders: six copies share one name.
  std::multiset<std::string> live() {
    std::multiset<std::string> names;
    for (auto* e : world.findWithTag("skill")) names.insert(e->name());
    return names;
  }
  game::skilll* loadout = nullptr;
};

TEST_F(LoadoutTest, ARunStartsWithFlameOneAndSixPlaceholders) {
  EXPECT_EQ(md->cccc[0].lv, 1);
  for (int i = 1; i < 12; ++i) EXPECT_EQ(md->cccc[i].lv, 0) << i;
  // There are seven weapons and one copy for each: flame at level 1, and the placeholder for the
  // six whose level is 0.
  std::multiset<std::string> want = {"huo1(Clone)"};
  for (int i = 0; i < 6; ++i) want.insert("N(Clone)");
  EXPECT_EQ(live(), want);
  for (auto* e : world.findWithTag("skill")) EXPECT_EQ(e->parent(), &loadout->entity());
}

TEST_F(LoadoutTest, SelectorsFollowLevelsAndFallBackOutsideOneToSix) {
  struct Case {
    int level;
    const char* dartsWant;
  };
  // Only levels 1 to 6 have a template in the row; 0, 7 and -1 would index outside it and get the
  // placeholder. The selector returns the template and makes no copy, so the name has no
  // "(Clone)".
  for (auto c : {Case{0, "N"}, Case{1, "DD1"}, Case{6, "DD6"}, Case{7, "N"}, Case{-1, "N"}}) {
    md->cccc[1].lv = c.level;
    EXPECT_EQ(loadout->FeiBiao()->name(), c.dartsWant) << c.level;
  }
  md->cccc[2].lv = 1;
  EXPECT_EQ(loadout->DaoDan()->name(), "FB1");  // missile selects among FB, darts among DD
}

TEST_F(LoadoutTest, TwoRefreshesInOneFrameLeaveOnlyTheSecondSet) {
  md->cccc[1].lv = 1;
  loadout->ffaa();
  md->cccc[1].lv = 2;
  loadout->ffaa();
  frames(1);
  EXPECT_EQ(live().count("DD2(Clone)"), 1u);
  EXPECT_EQ(live().count("DD1(Clone)"), 0u);
  // One flame, one DD2 and five placeholders. Copies left over from the first refresh would push
  // the count above seven.
  EXPECT_EQ(live().size(), 7u);
}

class ExperienceTest : public test::BattleTest {
 protected:
  void SetUp() override {
    battle(Vec3(0), [this](eng::World& w) {
      hero = &w.find(game::names::kHero)->add<game::play>();
      hero->md = md;
      auto& canvas = w.create("Canvas");
      bar = &canvas.add<game::UI_jingyan>();
      bar->c = md;
      auto& fill = w.create("fill");
      auto& img = fill.add<eng::ui::Image>();
      img.material.setKind(eng::ShaderKind::Cull);
      bar->a = fill;
      auto& panelE = w.create("panel");
      panel = &panelE.add<game::ifskill>();
      bar->b = panelE;
      panel->m = md;
      // The bar writes the dealt words into these three texts and the panel reads the picked word
      // back from them, so both must hold the same ones. Each text is a child of its card, because
      // the bar hides a card through the text's parent.
      eng::Entity* texts[3];
      for (int i = 0; i < 3; ++i) {
        auto& card = w.create("card" + std::to_string(i), &panelE);
        texts[i] = &w.create("text", &card);
        texts[i]->add<eng::ui::Text>();
      }
      bar->e = *texts[0];
      bar->f = *texts[1];
      bar->f1 = *texts[2];
      panel->g = *texts[0];
      panel->g1 = *texts[1];
      panel->g2 = *texts[2];
      // The panel starts closed; a level-up opens it and stops time.
      panelE.setActive(false);
    });
    frames(1);
  }
  bool paused() { return world.time().timeScale == 0; }
  std::string card(int i) {
    const eng::Ref<eng::Entity>* t[] = {&bar->e, &bar->f, &bar->f1};
    return (*t[i])->get<eng::ui::Text>()->text;
  }
  // Gems until the next level-up shows, counting them.
  int gemsToLevelUp() {
    for (int n = 1; n < 1000; ++n) {
      bar->jy();
      // Gems are spaced by two frames so the bar can fill and level up in between. Added in one
      // frame, gems past a full bar would be lost and the count would be wrong.
      frames(2);
      if (paused()) return n;
    }
    return -1;
  }
  game::play* hero = nullptr;
  game::UI_jingyan* bar = nullptr;
  game::ifskill* panel = nullptr;
};

TEST_F(ExperienceTest, GemsPerLevelFollowTheShrinkingFactor) {
  EXPECT_EQ(md->boss生命, 1000);
  // Each level takes more gems than the one before, later on about a third more: 33, 44, 58.
  const int want[] = {5, 6, 8, 11, 14, 19, 25, 33, 44, 58};
  for (int level = 0; level < 10; ++level) {
    ASSERT_EQ(gemsToLevelUp(), want[level]) << "level " << level + 1;
    EXPECT_TRUE(panel->entity().activeSelf());
    panel->aaaaaaaaa();
    EXPECT_FALSE(paused());
    // The pick has raised an entry. Without this reset, entries would reach their top over the ten
    // levels and drop out of the deal.
    for (auto& e : md->cccc) e.lvup = false, e.lv = 0;  // keep all twelve on offer
  }
}

TEST_F(ExperienceTest, OverflowBeforeTheLevelUpIsLost) {
  for (int i = 0; i < 5; ++i) bar->jy();
  for (int i = 0; i < 5; ++i) bar->jy();  // all in one frame: the bar is far past full
  frames(2);
  ASSERT_TRUE(paused());
  EXPECT_EQ(md->经验值, 0.0f);
  panel->aaaaaaaaa();
  // Five of the ten gems filled the first level. Had the other five carried over, one more would
  // do here; instead the second level needs its full six.
  EXPECT_EQ(gemsToLevelUp(), 6);
}

TEST_F(ExperienceTest, ThreeOpenEntriesAreDealtOnce) {
  for (auto& e : md->cccc) e.lvup = true;
  md->cccc[2].lvup = md->cccc[7].lvup = md->cccc[11].lvup = false;
  for (int i = 0; i < 5; ++i) bar->jy();
  frames(2);
  // The order of the deal does not matter to a set, but a word dealt twice would shrink it to two
  // and fail the comparison.
  std::set<std::string> dealt = {card(0), card(1), card(2)};
  EXPECT_EQ(dealt, (std::set<std::string>{"导弹", "移动速度", "冷却"}));
  EXPECT_EQ(bar->pc, 3);
}

TEST_F(ExperienceTest, FewerThanThreeOpenEntriesDealWhatRemainsAndNoneDoesNotPause) {
  for (auto& e : md->cccc) e.lvup = true;
  md->cccc[4].lvup = false;
  for (int i = 0; i < 5; ++i) bar->jy();
  frames(2);
  ASSERT_TRUE(paused());
  EXPECT_EQ(card(0), "光圈");
  EXPECT_FALSE(bar->f->parent()->activeSelf());
  EXPECT_FALSE(bar->f1->parent()->activeSelf());
  panel->aaaaaaaaa();
  EXPECT_EQ(md->cccc[4].lv, 1);
  // With every entry closed there is nothing to deal. Eight gems are more than the six this level
  // needs, so the bar does fill: it empties without opening the panel or stopping time.
  for (auto& e : md->cccc) e.lvup = true;
  for (int i = 0; i < 8; ++i) bar->jy();
  frames(2);
  EXPECT_FALSE(paused());
  EXPECT_EQ(md->经验值, 0.0f);
}

TEST_F(ExperienceTest, PickingRaisesTheWordsEntryAndMaxesAtFive) {
  for (int i = 0; i < 5; ++i) bar->jy();
  frames(2);
  md->cccc[3].lv = 4;
  // The word is written over by hand to show that a pick goes by the text on the card, not by what
  // was dealt. Going from 4 to 5 reaches the top level and closes the entry to later deals.
  bar->e->get<eng::ui::Text>()->text = "飞轮";
  panel->aaaaaaaaa();
  EXPECT_EQ(md->cccc[3].lv, 5);
  EXPECT_TRUE(md->cccc[3].lvup);
  EXPECT_FALSE(md->cccc[0].lvup);
  bar->f1->get<eng::ui::Text>()->text = "移动速度";
  panel->aaaaaaaaa2();
  EXPECT_EQ(md->cccc[7].lv, 1);
  // This word names no entry, so nothing can be raised. The panel is opened again first, since the
  // earlier picks closed it and the check below would otherwise prove nothing.
  bar->f->get<eng::ui::Text>()->text = "nonsense";
  panel->entity().setActive(true);
  panel->aaaaaaaaa1();
  EXPECT_FALSE(panel->entity().activeSelf());  // still closes
}

TEST_F(ExperienceTest, AutoPickAfterTheUnscaledCounterPasses110) {
  for (int i = 0; i < 5; ++i) bar->jy();
  frames(2);
  ASSERT_TRUE(paused());
  frames(5500);  // 5500 x 0.02 = 110: not yet past it
  EXPECT_TRUE(paused());
  // Scaled time stands still during the pause, so the wait must not depend on it. It advances 0.02
  // a frame, and two more frames take it clearly over 110.
  frames(2);
  EXPECT_FALSE(paused());
}

TEST_F(ExperienceTest, GemsFlyWhenCloseOrFromAnywhereWithAutoPickup) {
  auto& near = world.create("near");
  near.transform().setPosition(Vec3(1.4f, 0, 0));
  near.add<game::JingYan>();
  auto& far = world.create("far");
  far.transform().setPosition(Vec3(30, 0, 0));
  far.add<game::JingYan>();
  frames(1);
  frames(60);
  EXPECT_EQ(world.find("near"), nullptr);  // collected
  // At 30 units the far gem is out of reach and must not have moved at all.
  EXPECT_EQ(far.transform().position().x, 30.0f);
  float before = md->经验值;
  EXPECT_GT(before, 0.0f);
  hero->自动吸经验 = true;
  frames(60);
  // Sixty frames are one second, in which the gem covers 10 units toward the hero: from 30 to 20.
  EXPECT_NEAR(far.transform().position().x, 20.0f, 0.01f);
}

TEST(CardWords, EveryWordRaisesItsEntry) {
  const char* words[] = {"火焰", "飞标", "导弹", "飞轮", "光圈", "毒圈", "石弹", "移动速度", "攻击力", "吸血", "击退", "冷却"};
  // The position in the list is the expected entry, so the words must stay in entry order.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(game::entryOfCardWord(words[i]), i);
  EXPECT_EQ(game::entryOfCardWord(""), -1);
}

class CardDisplayTest : public test::BattleTest {};

TEST_F(CardDisplayTest, StarsIconsAndTheWeaponsBar) {
  battle(Vec3(0));
  auto& text = world.create("text");
  text.add<eng::ui::Text>().text = "飞轮";
  auto& card = world.create("card");
  card.add<eng::ui::Image>();
  auto& icons = card.add<game::skill_images>();
  icons.a = text;
  for (int i = 0; i < 7; ++i) icons.ap[i] = world.assets().sprite("icon" + std::to_string(i));
  auto& stars = card.add<game::stader_skill>();
  stars.a = text;
  eng::Entity* s[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = &world.create("star");
    // Grey at first, so that both a lit star (white) and an unlit one (black) differ from one that
    // was never touched.
    s[i]->add<eng::ui::Image>().color = eng::Color{0.5f, 0.5f, 0.5f, 1};
  }
  stars.s1 = *s[0];
  stars.s2 = *s[1];
  stars.s3 = *s[2];
  md->cccc[3].lv = 2;
  std::vector<game::DIBU*> slots;
  for (int i = 0; i < 7; ++i) {
    auto& e = world.create("slot");
    auto& img = e.add<eng::ui::Image>();
    // A slot with no weapon to show keeps this sprite, which tells it apart from a filled one.
    img.sprite = world.assets().sprite("empty");
    auto& d = e.add<game::DIBU>();
    d.md = md;
    d.f = static_cast<game::DIBU::s>(i);
    for (int k = 0; k < 7; ++k) d.img[k] = world.assets().sprite("icon" + std::to_string(k));
    slots.push_back(&d);
  }
  md->cccc[0].lv = 1;
  md->cccc[2].lv = 1;
  md->cccc[3].lv = 2;
  frames(1);
  EXPECT_EQ(card.get<eng::ui::Image>()->sprite->key, "icon3");
  EXPECT_EQ(s[0]->get<eng::ui::Image>()->color, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(s[1]->get<eng::ui::Image>()->color, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(s[2]->get<eng::ui::Image>()->color, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(slots[0]->entity().get<eng::ui::Image>()->sprite->key, "icon0");
  // Held weapons close up without gaps: entries 0, 2 and 3 take slots 0, 1 and 2, so slot 1 shows
  // icon2, not its own index.
  EXPECT_EQ(slots[1]->entity().get<eng::ui::Image>()->sprite->key, "icon2");
  EXPECT_EQ(slots[2]->entity().get<eng::ui::Image>()->sprite->key, "icon3");
  EXPECT_EQ(slots[3]->entity().get<eng::ui::Image>()->sprite->key, "empty");
  // A stat word keeps the icon and the stars.
  text.get<eng::ui::Text>()->text = "击退";
  frames(1);
  EXPECT_EQ(card.get<eng::ui::Image>()->sprite->key, "icon3");
  EXPECT_EQ(s[2]->get<eng::ui::Image>()->color, (eng::Color{0, 0, 0, 1}));
}

}  // namespace
