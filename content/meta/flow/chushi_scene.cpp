// The title screen: the game's name over a lit meadow, the hero standing on it (the joystick walks it, and
// nothing hurts it here), and the button to the start screen.
#include <memory>

#include "content/meta/meta_content.h"
#include "content/sounds/sounds.h"
#include "content/meta/ui_kit.h"
#include "content/sprites.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/hero/play.h"
#include "game/battle/paths.h"
#include "game/battle/stage/Cameras.h"
#include "game/data/MyData.h"
#include "game/meta/flow/jhggg.h"
#include "game/presentation/sound_keys.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace ui = eng::ui;
using namespace kit;

// Builds the title screen: a tiled meadow with the hero, a camera, and a canvas with the name, the
// joystick and the start button. buildTitle creates the world objects first, then the canvas, and
// adds the hero's play_dat last, because it needs the joystick, the body and the run state record.
// The half sizes match tuning::arena.
constexpr float kFloorHalfWidth = 20, kFloorHalfHeight = 10;

eng::ControllerPtr heroController() {
  // Both clips end on the value they began with, so a repeat shows no jump: idle breathes 5% over
  // 1.4 s, run bounces 0.12 units in 0.28 s.
  auto idle = std::make_shared<eng::AnimationClip>("idle", true);
  idle->tween("", AnimProperty::ScaleY, 1.0f, 1.05f, 0, 0.7f).tween("", AnimProperty::ScaleY, 1.05f, 1.0f, 0.7f, 0.7f);
  auto run = std::make_shared<eng::AnimationClip>("run", true);
  run->tween("", AnimProperty::PositionY, 0.0f, 0.12f, 0, 0.14f, eng::Ease::Out)
      .tween("", AnimProperty::PositionY, 0.12f, 0.0f, 0.14f, 0.14f, eng::Ease::In);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addBool("idle", true);
  c->addState("idle", idle);
  c->addState("run", run);
  // The two transitions test the same flag with opposite answers, so its value alone settles which
  // state the hero rests in.
  c->addTransition("idle", "run").ifFalse("idle").duration(0.08f);
  c->addTransition("run", "idle").ifTrue("idle").duration(0.12f);
  return c;
}

eng::Entity& buildJoystick(eng::World& w, eng::Entity& canvas) {
  auto& area = canvas.addChild("joystick");
  area.add<ui::Element>().stretch(0, 0, 0, 1100);
  // Invisible, but it gives the whole area a graphic that can take the touch.
  area.add<ui::Image>().color = Color{0, 0, 0, 0};
  auto& base = element(area, "base", Vec2(0.5f, 0.0f), Vec2(0, 300), Vec2(200, 200));
  auto& bi = image(w, base, keys::joystickBase);
  // Base and knob let touches through to the area, where the YaoGan component sits.
  bi.raycastTarget = false;
  bi.color = Color{1, 1, 1, 0.6f};
  auto& knob = element(base, "handle", Vec2(0.5f), Vec2(0.0f), Vec2(100, 100));
  image(w, knob, keys::joystickKnob).raycastTarget = false;
  auto& stick = area.add<game::YaoGan>();
  stick.a = knob;
  stick.c = base;
  return area;
}

void buildTitle(eng::World& w) {
  sounds::addSceneSound(w, game::sounds::kMusicCalm);
  auto& floor = w.create("floor");
  // 40 x 20 units at order -100, below the shadow (-20) and the body (5).
  auto& f = sprite(w, floor, keys::floorMeadow, -100, Vec2(2 * kFloorHalfWidth, 2 * kFloorHalfHeight));
  f.tile = Vec2(2.0f);

  auto& hero = w.create(game::names::kHero);
  auto& shadow = hero.addChild("shadow");
  shadow.transform().setLocalPosition(Vec3(0, -0.6f, 0));
  sprite(w, shadow, keys::shadow, -20).color = Color{0, 0, 0, 0.5f};
  auto& body = hero.addChild("body");
  sprite(w, body, keys::hero, 5);
  // The animator sits on the body and the shadow is its sibling, so the bounce lifts the drawing
  // while the shadow stays on the ground.
  body.add<eng::Animator>().controller = heroController();

  auto& cam = w.create("Main Camera");
  cam.transform().setPosition(Vec3(0, 0, -10));
  // Half the view's height: 14 units are visible from top to bottom.
  cam.add<eng::Camera>().orthographicSize = 7.0f;
  cam.add<game::Cameras>();

  auto& canvas = w.create("Canvas");
  canvas.add<ui::Canvas>();
  auto& logo = element(canvas, "logo", Vec2(0.5f, 1.0f), Vec2(0, -330), Vec2(300, 300));
  image(w, logo, keys::logo).raycastTarget = false;
  auto& ribbon = element(canvas, "ribbon", Vec2(0.5f, 1.0f), Vec2(0, -580), Vec2(880, 220));
  image(w, ribbon, keys::ribbon).raycastTarget = false;
  auto& name = element(ribbon, "name", Vec2(0.5f), Vec2(0, 10), Vec2(800, 180));
  label(name, "火焰", 150, kGold, 8);
  auto& tag = element(canvas, "tagline", Vec2(0.5f, 1.0f), Vec2(0, -740), Vec2(900, 80));
  label(tag, "拖动屏幕移动英雄", 48, kTextLight, 3);

  // Built before the start button, so that the button lies over the touch area.
  auto& stick = buildJoystick(w, canvas);
  auto& go = canvas.add<game::jhggg>();
  // The click handler checks this ref first, so it does nothing once the component is gone.
  eng::Ref<game::jhggg> j(go);
  button(w, canvas, "start", "开始游戏", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 640), Vec2(560, 170),
         [j] { if (j) j->k(); }, 72);

  auto& p = hero.add<game::play_dat>();
  p.ss = stick;
  p.spine = body;
  p.md = w.assets().load<game::MyData>(game::records::kRunState);
}

}  // namespace

// Only hands over the builder. registerAll registers the consent scene before this one, so the
// game does not open here.
void registerTitleScene(eng::World& world) { world.scenes().add(kTitleScene, buildTitle); }

}  // namespace content
