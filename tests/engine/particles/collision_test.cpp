// Particles hitting colliders: who hears of it, how often, and what a hit costs the particle.
#include "particle_fixture.h"

namespace {

using eng::Burst;
using eng::Entity;
using eng::ParticleSystem;
using eng::Vec2;
using eng::Vec3;

// Emitters come from gun and targets from monster. An entity passed to listen logs what it hears
// in hits as "hearer<-other", so tests can compare whole histories, order included.
class CollisionTest : public test::ParticleTest {};

// At 5 units a second and 60 frames a second the shot covers about 7.5 units in 90 frames and
// passes both monsters. The target hears before the emitter.
TEST_F(CollisionTest, AHitTellsTheTargetAndTheEmitterOncePerTouch) {
  // A slow shot goes right through a monster (inside it for about 12 frames), then through a second one.
  auto& shot = gun("fireball", Vec2(0, 0), 5);
  Entity& m1 = monster("slime", Vec2(2, 0));
  Entity& m2 = monster("bat", Vec2(4, 0));
  listen(shot.entity());
  listen(m1);
  listen(m2);
  frames(90);
  EXPECT_EQ(hits, (std::vector<std::string>{"slime<-fireball", "fireball<-slime", "bat<-fireball", "fireball<-bat"}));
}

// Listening twice gives the slime two listeners, and both hear of the hit before the emitter does.
TEST_F(CollisionTest, EveryComponentOfBothSidesHears) {
  auto& shot = gun("fireball");
  Entity& m = monster("slime", Vec2(1, 0));
  listen(m);
  listen(m);
  listen(shot.entity());
  frames(30);
  EXPECT_EQ(hits, (std::vector<std::string>{"slime<-fireball", "slime<-fireball", "fireball<-slime"}));
}

// Touches are kept apart per particle: three from one burst give three messages, though they share
// an emitter and a target.
TEST_F(CollisionTest, EachParticleHitsOnItsOwn) {
  auto& shot = gun("shotgun");
  shot.emission.bursts = {Burst{0, 3}};
  Entity& m = monster("slime", Vec2(1, 0));
  listen(m);
  frames(30);
  EXPECT_EQ(hits.size(), 3u);
}

TEST_F(CollisionTest, LeavingAndComingBackIsANewTouch) {
  auto& shot = gun("boomerang");
  shot.main.startSpeed = 0;
  shot.main.simulationSpace = eng::SimulationSpace::World;
  Entity& m = monster("slime", Vec2(0, 0));
  listen(m);
  frames(5);
  EXPECT_EQ(hits.size(), 1u) << "sitting inside is one touch";
  // Frames must run while the slime is away, or the end of the touch would go unseen and the
  // return would not count as new.
  m.transform().setPosition(Vec3(5, 0, 0));
  frames(5);
  m.transform().setPosition(Vec3(0, 0, 0));
  frames(5);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(CollisionTest, OnlyMaskedLayersAreHit) {
  auto& p = physics();
  int monsters = p.addLayer("monster"), gems = p.addLayer("gem");
  auto& shot = gun("fireball");
  shot.collision.collidesWith = p.maskOf({"monster"});
  // The gem stands nearer on the same path, so the shot passes through it before it reaches the
  // slime.
  Entity& gem = monster("gem", Vec2(1, 0), 0.3f, gems);
  Entity& slime = monster("slime", Vec2(2, 0), 0.3f, monsters);
  listen(gem);
  listen(slime);
  frames(40);
  EXPECT_EQ(hits, (std::vector<std::string>{"slime<-fireball"}));
}

TEST_F(CollisionTest, TriggersAndStaticShapesAreHitToo) {
  gun("fireball");
  Entity& totem = world.create("totem");
  totem.transform().setPosition(Vec3(1, 0, 0));
  totem.add<eng::BoxCollider2D>().isTrigger = true;
  Entity& wall = world.create("wall");
  // The shot flies along y = 0, through the point (3, 0) that both pieces share, and still the
  // wall hears once.
  wall.add<eng::EdgeCollider2D>().points = {Vec2(3, -1), Vec2(3, 0), Vec2(3, 1)};  // two pieces, one wall
  listen(totem);
  listen(wall);
  frames(60);
  EXPECT_EQ(hits, (std::vector<std::string>{"totem<-fireball", "wall<-fireball"}));
}

TEST_F(CollisionTest, LifetimeLossEndsAParticleOnItsFirstHit) {
  auto& shot = gun("arrow");
  shot.collision.lifetimeLoss = 1;
  Entity& m1 = monster("first", Vec2(1, 0));
  Entity& m2 = monster("second", Vec2(3, 0));
  listen(m1);
  listen(m2);
  frames(60);
  EXPECT_EQ(hits, (std::vector<std::string>{"first<-arrow"}));
  EXPECT_EQ(shot.particleCount(), 0u);
}

TEST_F(CollisionTest, PartialLossShortensTheLife) {
  auto& shot = gun("bolt");
  shot.main.startLifetime = 2;
  shot.collision.lifetimeLoss = 0.25f;
  shot.collision.dampen = 0.5f;
  monster("slime", Vec2(0.5f, 0));
  frames(10);
  ASSERT_EQ(shot.particleCount(), 1u);
  const eng::Particle& p = shot.particles()[0];
  // The loss is a share of the full starting life, 0.25 * 2 = 0.5, on top of ten frames of ageing:
  // 2 - 0.5 - 0.1667 = 1.3333.
  EXPECT_NEAR(p.remaining, 2.0f - 0.5f - 10.0f / 60, 1e-4f);
  EXPECT_NEAR(glm::length(p.velocity), 2.5f, 1e-4f);
}

TEST_F(CollisionTest, TheEmittersOwnCollidersAreNeverHit) {
  auto& shot = gun("aura");
  // The particle starts inside this circle, so a hit would be logged at once if the emitter's own
  // colliders counted.
  shot.entity().add<eng::CircleCollider2D>().radius = 3;
  listen(shot.entity());
  frames(30);
  EXPECT_TRUE(hits.empty());
}

TEST_F(CollisionTest, SilentCollisionsStillCostLifetime) {
  auto& shot = gun("arrow");
  shot.collision.lifetimeLoss = 1;
  shot.collision.sendCollisionMessages = false;
  Entity& m = monster("slime", Vec2(1, 0));
  listen(m);
  frames(30);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(shot.particleCount(), 0u);
}

TEST_F(CollisionTest, AFastParticleDoesNotTunnelThroughAThinTarget) {
  // Such a step can go from one side of the target to the other, so the path between two positions
  // has to be tested, not just the end points.
  gun("bullet", Vec2(0, 0), 120);  // 2 units a frame
  Entity& m = monster("imp", Vec2(3, 0), 0.1f);
  listen(m);
  frames(10);
  EXPECT_EQ(hits, (std::vector<std::string>{"imp<-bullet"}));
}

// Destroys the monster on its first hit, as a monster with 1 life would.
struct DiesOnHit : eng::ComponentOf<DiesOnHit> {
  bool deactivate = false;
  void onParticleCollision(Entity&) override {
    if (deactivate)
      entity().setActive(false);
    else
      world().destroy(entity());
  }
};

// Covers both ways of removing the target, destroy and setActive(false). The emitter must hear
// nothing either. hits.front() in the failure text is evaluated only when the check fails, so it
// never runs on an empty list.
TEST_F(CollisionTest, AKilledTargetHearsNoMoreHitsThatFrame) {
  for (bool deactivate : {false, true}) {
    hits.clear();
    auto& shot = gun(deactivate ? "shotgunD" : "shotgun");
    shot.emission.bursts = {Burst{0, 5}};
    Entity& m = monster("slime", Vec2(1, 0));
    m.add<DiesOnHit>().deactivate = deactivate;
    listen(m);
    listen(shot.entity());
    frames(30);
    // The killer comes before the log, so even the first hit goes no further than it.
    EXPECT_TRUE(hits.empty()) << hits.front();
    EXPECT_EQ(particles().lastFrameHits(), 0u);
    // The old gun still has a listener, so it must be gone before the next round puts up a new
    // slime.
    world.destroy(shot.entity());
    frames(1);
  }
}

TEST_F(CollisionTest, InactiveOrDestroyedTargetsAreNotHit) {
  auto& shot = gun("fireball");
  // Slow enough that the first frame covers about 0.03 units: both targets are still untouched
  // when they go. The shot then travels about 2 units, past where they stood.
  shot.main.startSpeed = 2;
  Entity& asleep = monster("asleep", Vec2(1, 0));
  Entity& doomed = monster("doomed", Vec2(1.5f, 0.2f));
  listen(asleep);
  listen(doomed);
  frames(1);
  asleep.setActive(false);
  world.destroy(doomed);
  frames(60);
  EXPECT_TRUE(hits.empty());
}

TEST_F(CollisionTest, ParticlesStopWithTheTimeScale) {
  auto& shot = gun("fireball");
  Entity& m = monster("slime", Vec2(1, 0));
  listen(m);
  frames(5);
  world.time().timeScale = 0;
  m.transform().setPosition(shot.particles()[0].position);  // the monster walks onto the frozen shot
  frames(30);
  EXPECT_TRUE(hits.empty());
  world.time().timeScale = 1;
  // One running frame is enough, since the shot already lies inside the slime.
  frames(1);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(CollisionTest, MonstersMovedThisFrameAreHitWhereTheyNowStand) {
  // Monsters move in update; particles collide later in the same frame, against the new place.
  struct Mover : eng::ComponentOf<Mover> {
    void update() override {
      if (world().time().frameCount == 10) transform().setPosition(Vec3(0.2f, 0, 0));
    }
  };
  auto& shot = gun("mine");
  shot.main.startSpeed = 0;
  Entity& m = monster("slime", Vec2(5, 0), 0.2f);
  m.add<Mover>();
  listen(m);
  // The move comes in the tenth frame, so nine pass without a hit and the tenth must give one at
  // once, not a frame late.
  frames(9);
  EXPECT_TRUE(hits.empty());
  frames(1);
  EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
