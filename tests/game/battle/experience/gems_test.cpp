// Gems: they fly to the hero and fill the bar; past the field's cap the farthest merge into one that fills
// the bar as all of them would have.
#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/experience/JingYan.h"
#include "game/battle/experience/UI_jingyan.h"
#include "game/battle/hero/play.h"
#include "game/battle/looks.h"
#include "../battle_fixture.h"

namespace {

using eng::Entity;
using eng::Vec3;
using game::JingYan;

class GemTest : public test::BattleTest {
 protected:
  void SetUp() override {
    battle(Vec3(0.0f), [this](eng::World& w) {
      auto& canvas = w.create("Canvas");
      bar = &canvas.add<game::UI_jingyan>();
      auto& fill = w.create("fill", &canvas);
      fill.add<eng::SpriteRenderer>().material.setFloat("_cull", 0);
      bar->a = fill;
      bar->c = md;
    });
    hero = &world.find(game::names::kHero)->add<game::play>();
    gem = &world.assets().templates().make("gem");
    gem->setTag("gem");
    gem->add<JingYan>();
    frames(1);
    md->经验上线 = 0.001f;  // far from a level-up, however many gems come in
    md->经验值 = 0;
  }
  void drop(int n, float radius) {
    for (int i = 0; i < n; ++i) {
      float a = float(i) * 0.7f, r = radius + float(i % 7);
      world.instantiate(gem, Vec3(std::cos(a) * r, std::sin(a) * r, 0), eng::identityQuat());
    }
  }
  int worthOnField() {
    int sum = 0;
    for (Entity* g : world.findWithTag("gem")) sum += g->get<JingYan>()->worth;
    return sum;
  }
  // The bar after n gems collected together, one after another, as jy() adds them.
  float barAfter(int n) {
    float v = 0;
    for (int i = 0; i < n; ++i) v += md->经验上线 * 0.23f;
    return v;
  }

  game::UI_jingyan* bar = nullptr;
  game::play* hero = nullptr;
  Entity* gem = nullptr;
};

TEST_F(GemTest, ANearGemFliesInAndFillsTheBarAFarOneWaits) {
  world.instantiate(gem, Vec3(1.2f, 0, 0), eng::identityQuat());
  world.instantiate(gem, Vec3(6, 0, 0), eng::identityQuat());
  frames(30);
  EXPECT_EQ(world.findWithTag("gem").size(), 1u);
  EXPECT_EQ(md->经验值, barAfter(1));
}

TEST_F(GemTest, GemsBobInStep) {
  drop(3, 8);
  frames(7);
  auto gems = world.findWithTag("gem");
  ASSERT_EQ(gems.size(), 3u);
  float x = gems[0]->transform().localScale().x;
  EXPECT_GT(x, 1.0f);
  EXPECT_LE(x, 1.0f + JingYan::kBobAmount);
  for (Entity* g : gems) EXPECT_EQ(g->transform().localScale().x, x);
  EXPECT_EQ(game::gemBob(0), 1.0f);
  EXPECT_FLOAT_EQ(game::gemBob(JingYan::kBobPeriod / 2), 1.0f + JingYan::kBobAmount);
}

TEST_F(GemTest, PastTheCapTheFarthestMergeAndTheBarFillsAsItWouldHave) {
  const int n = JingYan::kFieldCap + 40;
  drop(n, 4);
  frames(1);
  frames(1);
  EXPECT_EQ(int(world.findWithTag("gem").size()), JingYan::kFieldCap);
  EXPECT_EQ(worthOnField(), n) << "no gem's worth is lost in a merge";
  // The merged ones are the far ones: every gem inside the nearest ring still stands for one.
  for (Entity* g : world.findWithTag("gem"))
    if (glm::length(g->transform().position()) < 4.5f) {
      EXPECT_EQ(g->get<JingYan>()->worth, 1);
    }
  hero->自动吸经验 = true;
  for (int i = 0; i < 200 && !world.findWithTag("gem").empty(); ++i) frames(1);
  EXPECT_TRUE(world.findWithTag("gem").empty());
  EXPECT_EQ(md->经验值, barAfter(n));
}

TEST_F(GemTest, UnderTheCapNothingMerges) {
  drop(JingYan::kFieldCap, 4);
  frames(2);
  EXPECT_EQ(int(world.findWithTag("gem").size()), JingYan::kFieldCap);
  for (Entity* g : world.findWithTag("gem")) EXPECT_EQ(g->get<JingYan>()->worth, 1);
}

}  // namespace
