#pragma once
// Small pieces shared by the animation tests: a renderer that draws nothing, a component that records the
// animation events it hears, clips whose x position shows their time, and a world to run them in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/render/renderer.h"
#include "support/fixture.h"

namespace animtest {

struct Paint : eng::RendererOf<Paint> {
  void draw(eng::RenderContext&) override {}
};

// Records every event; `on` runs after recording.
struct Ears : eng::ComponentOf<Ears> {
  std::vector<std::pair<std::string, float>> heard;
  std::function<void(std::string_view, float)> on;
  bool message(std::string_view name, float arg) override {
    heard.emplace_back(std::string(name), arg);
    if (on) on(name, arg);
    return true;
  }
  std::string names() const {
    std::string out;
    for (auto& [n, a] : heard) out += (out.empty() ? "" : " ") + n;
    return out;
  }
};

// A clip of `length` seconds whose curve moves the entity's x from 0 to length: x shows the clip time.
inline std::shared_ptr<eng::AnimationClip> timeClip(std::string name, bool loop, float length = 1.0f) {
  auto c = std::make_shared<eng::AnimationClip>(std::move(name), loop);
  c->curve(eng::AnimProperty::PositionX, eng::AnimationCurve::linear(0, 0, length, length));
  return c;
}

class AnimTest : public test::WorldTest {
 protected:
  // An exact binary fraction, so that sums of frames land on key times exactly.
  static constexpr float kDt = 0.125f;

  eng::Animator& animate(eng::Entity& e, std::shared_ptr<eng::AnimatorController> c) {
    auto& a = e.add<eng::Animator>();
    a.controller = std::move(c);
    return a;
  }
  void step(int n = 1, float dt = kDt) { frames(n, dt); }
};

}  // namespace animtest
