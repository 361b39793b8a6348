// Animation: 300 animated monsters, each playing a clip of three curves, stepping one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

struct Body : eng::RendererOf<Body> {
  void draw(eng::RenderContext&) override {}
};
struct Feet : eng::ComponentOf<Feet> {
  int steps = 0;
  bool message(std::string_view name, float) override { return name == "step" && ++steps; }
};

// A walk cycle that bobs the body, squashes it and fades its flash, with a footstep event; a hit state the
// monsters fade into now and then.
std::shared_ptr<eng::AnimatorController> monsterController() {
  using eng::AnimationCurve;
  using eng::AnimProperty;
  auto walk = std::make_shared<eng::AnimationClip>("walk", true);
  AnimationCurve bob{{0, 0, 0, 0}, {0.25f, 0.1f, 0, 0}, {0.5f, 0, 0, 0}};
  walk->curve(AnimProperty::PositionY, bob, "body")
      .curve(AnimProperty::ScaleY, AnimationCurve::easeInOut(0, 1, 0.5f, 0.9f), "body")
      .materialFloat("_int", AnimationCurve::linear(0, 0.2f, 0.5f, 0), "body")
      .event(0.25f, "step");
  auto hit = std::make_shared<eng::AnimationClip>("hit");
  hit->curve(AnimProperty::ScaleX, AnimationCurve::easeInOut(0, 1.2f, 0.2f, 1), "body")
      .curve(AnimProperty::ColorG, AnimationCurve::linear(0, 0, 0.2f, 1), "body")
      .materialFloat("_int", AnimationCurve::linear(0, 1, 0.2f, 0), "body");
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->addTrigger("hit");
  ctl->addBool("idle");
  ctl->addState("walk", walk);
  ctl->addState("hit", hit);
  ctl->addAnyStateTransition("hit").trigger("hit").duration(0.05f);
  ctl->addTransition("hit", "walk").exitTime(1).duration(0.05f);
  return ctl;
}

struct Herd {
  eng::World world;
  std::vector<eng::Animator*> animators;
  explicit Herd(int count) {
    world.log().setEcho(false);
    auto ctl = monsterController();
    for (int i = 0; i < count; ++i) {
      auto& e = world.create("monster");
      e.add<Feet>();
      world.create("body", &e).add<Body>();
      auto& a = e.add<eng::Animator>();
      a.controller = ctl;
      animators.push_back(&a);
    }
    // Spread the herd over the cycle, as monsters spawned at different times are.
    for (int f = 0; f < 60; ++f) {
      animators[static_cast<std::size_t>(f * 5 % count)]->setTrigger("hit");
      world.step(1.0f / 60);
    }
  }
};

// The whole World frame with 300 animators; nothing else runs in it.
void BM_AnimFrame300(benchmark::State& state) {
  Herd herd(300);
  int f = 0;
  for (auto _ : state) {
    herd.animators[static_cast<std::size_t>(f++ * 7 % 300)]->setTrigger("hit");  // a hit or so a frame
    herd.world.step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_AnimFrame300)->Unit(benchmark::kMicrosecond);

// The animation phase alone.
void BM_AnimPhase300(benchmark::State& state) {
  Herd herd(300);
  auto& service = herd.world.service<eng::AnimationService>();
  for (auto _ : state) service.animation(herd.world, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_AnimPhase300)->Unit(benchmark::kMicrosecond);

// 300 rigs each playing a looping three-part animation.
void BM_SkeletonPhase300(benchmark::State& state) {
  eng::World world;
  world.log().setEcho(false);
  auto data = std::make_shared<eng::SkeletonData>();
  auto idle = std::make_shared<eng::AnimationClip>("idle", true);
  idle->tween("head", eng::AnimProperty::RotationZ, -5, 5, 0, 0.5f)
      .tween("head", eng::AnimProperty::RotationZ, 5, -5, 0.5f, 0.5f)
      .tween("arm", eng::AnimProperty::PositionY, 0, 0.1f, 0, 1)
      .tween("tail", eng::AnimProperty::ScaleX, 1, 1.1f, 0, 1);
  data->add(idle);
  for (int i = 0; i < 300; ++i) {
    auto& e = world.create("rig");
    for (const char* part : {"head", "arm", "tail"}) world.create(part, &e);
    auto& s = e.add<eng::SkeletonAnimation>();
    s.skeleton = data;
    s.setAnimation(0, "idle", true);
  }
  world.step(1.0f / 60);
  auto& service = world.service<eng::AnimationService>();
  for (auto _ : state) service.animation(world, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_SkeletonPhase300)->Unit(benchmark::kMicrosecond);

}  // namespace
