// A steady frame of colliding particles touches no heap: counted by replacing the global allocator in this
// program.
#include <cmath>

#include "support/alloc_counter.h"

#include "particle_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

// Sits on both the monsters and the emitters, so messages to either side are part of what is
// measured. Adding to a plain number allocates nothing itself.
struct Counter : eng::ComponentOf<Counter> {
  long n = 0;
  void onParticleCollision(Entity&) override { ++n; }
};

// Counts sprites and drops the rest without touching the heap, so an allocation seen while drawing
// comes from elsewhere.
struct Draws : eng::RenderContext {
  long n = 0;
  void drawSprite(eng::SpriteRef, const eng::Mat4&, Vec2, eng::Color, const eng::Material&) override { ++n; }
  void drawLine(Vec3, Vec3, float, eng::Color, const eng::Material&) override {}
  void drawTexturedLine(eng::SpriteRef, Vec3, Vec3, float, eng::Color, const eng::Material&) override {}
  void drawTiled(eng::SpriteRef, const eng::Mat4&, Vec2, Vec2, eng::Color, const eng::Material&) override {}
  void drawText(std::string_view, const eng::Mat4&, const eng::WorldTextStyle&) override {}
};

class ParticleAllocationTest : public test::ParticleTest {};

TEST_F(ParticleAllocationTest, SteadyFramesOfCollidingParticlesAllocateNothing) {
  int monsterLayer = physics().addLayer("monster");
  std::vector<Counter*> monsters;
  for (int i = 0; i < 60; ++i) {
    // A grid of ten columns and six rows, two units apart: i = 0 stands at (-9, -5) and i = 59 at
    // (9, 5).
    Entity& m = monster("guai", Vec2(-9 + 18 * (i % 10) / 9.0f, -5 + 10 * (i / 10) / 5.0f), 0.4f, monsterLayer);
    monsters.push_back(&m.add<Counter>());
  }
  std::vector<eng::ParticleRenderer*> renderers;
  for (int i = 0; i < 20; ++i) {
    auto& ps = emitter("skill", Vec2(std::cos(i * 0.9f) * 4, std::sin(i * 0.9f) * 3));
    ps.transform().setRotation(eng::quatFromZDegrees(i * 47.0f));
    ps.main.startLifetime = eng::FloatRange(0.8f, 1.5f);
    ps.main.maxParticles = 200;
    ps.main.duration = 0.7f;
    ps.shape.enabled = true;
    ps.shape.radius = 0.2f;
    ps.emission.rateOverTime = 100;
    ps.emission.bursts = {eng::Burst{0, 20}};
    ps.velocityOverLifetime.enabled = true;
    ps.velocityOverLifetime.orbital = 30;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = eng::Curve::linear(1, 0.2f);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = eng::Gradient::fadeOut();
    ps.collision.enabled = true;
    ps.collision.collidesWith = eng::layerBit(monsterLayer);
    // Odd emitters lose a particle on its first hit, while on even ones a hit costs 0.2, so the
    // run has both kinds.
    ps.collision.lifetimeLoss = i % 2 ? 1.0f : 0.2f;
    ps.entity().add<Counter>();
    renderers.push_back(&ps.entity().add<eng::ParticleRenderer>());
  }
  Draws ctx;
  // Lets storage grow to its working size before counting begins. Nothing is drawn in this
  // warm-up, so even the first draw has to do without the heap.
  frames(300);
  EXPECT_EQ(test::alloc::countedDuring([&] {
              for (int i = 0; i < 300; ++i) {
                frames(1);
                for (auto* r : renderers) r->draw(ctx);
              }
            }),
            0);
  // A count of zero would prove little if nothing happened. Hits are summed over all 600 frames,
  // sprites over the 300 counted ones, where 100000 is about 17 per emitter and frame.
  long hits = 0;
  for (Counter* c : monsters) hits += c->n;
  EXPECT_GT(hits, 500) << "the particles really hit";
  EXPECT_GT(ctx.n, 100000);
}

}  // namespace
