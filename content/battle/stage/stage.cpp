// The stage scenes: arena, hero, joystick, clock, camera, registry, spawners and the save entity.
#include <string>

#include "content/battle/battle_content.h"
#include "content/meta/rewards/rewarded_video.h"
#include "content/tools/test_panel.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/run_end/run_end_content.h"
#include "content/battle/stage/run_start.h"
#include "content/battle/stage/stage_spawning.h"
#include "content/battle/stage/stage_table.h"
#include "content/battle/tuning.h"
#include "content/sounds/sounds.h"
#include "content/sprites.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/stage/Cameras.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/stage/corridor.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/hero/life_label.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/stage/map.h"
#include "game/battle/stage/tishi.h"
#include "game/battle/paths.h"
#include "game/battle/hero/play.h"
#include "game/battle/hazards/line1.h"
#include "game/data/MyData.h"
#include "game/data/save.h"
#include "game/meta/settings/joystick_setting.h"
#include "game/presentation/P2_7_3.h"
#include "game/presentation/ainmtor.h"
#include "game/presentation/guan_num.h"
#include "game/meta/rewards/ggjiangli.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Vec2;
using eng::Vec3;
namespace ui = eng::ui;

// ---------------------------------------------------------------- the arena

// The screen grade passes the whole picture through a vignette and a colour tint; each stage sets its own.
struct ScreenGrade {
  float vignette = 0.35f;
  eng::Color tint{1, 1, 1, 1};
  eng::Color lift{0, 0, 0, 0};
};

struct StageLook {
  const char* floor;
  const char* edge;
  ScreenGrade grade{};
};

// The meadow: a touch of warm light and soft dark corners.
constexpr ScreenGrade kMeadowGrade{0.32f, eng::Color{1.0f, 0.97f, 0.9f, 1}, eng::Color{0.05f, 0.03f, 0.0f, 0.06f}};
// The crypt: cold and close; the lava fields: red light and deep corners; the ice: pale and bright.
constexpr ScreenGrade kCryptGrade{0.45f, eng::Color{0.88f, 0.92f, 1.0f, 1}, eng::Color{0.0f, 0.02f, 0.06f, 0.08f}};
constexpr ScreenGrade kLavaGrade{0.5f, eng::Color{1.0f, 0.88f, 0.8f, 1}, eng::Color{0.1f, 0.02f, 0.0f, 0.08f}};
constexpr ScreenGrade kIceGrade{0.3f, eng::Color{0.92f, 0.98f, 1.0f, 1}, eng::Color{0.02f, 0.04f, 0.08f, 0.05f}};

StageLook lookOf(Ground g) {
  switch (g) {
    case Ground::Crypt: return {keys::floorCrypt, keys::edgeCrypt, kCryptGrade};
    case Ground::Lava: return {keys::floorLava, keys::edgeLava, kLavaGrade};
    case Ground::Ice: return {keys::floorIce, keys::edgeIce, kIceGrade};
    default: return {keys::floorMeadow, keys::edgeMeadow, kMeadowGrade};
  }
}

void buildArena(eng::World& w, const StageLook& look, const tuning::Arena& a) {
  auto& arena = w.create("arena");
  // Unlit ground past the walls: the wide view shows a little beyond the side and bottom walls. Four strips
  // round the arena's floor rather than one piece beneath it, which the floor would cover (a whole screen of
  // pixels drawn for nothing). Each strip's tiles start a whole number of tile pairs from the outer corner,
  // as one piece's would (the margin and the arena are even in tiles, and every other column is mirrored),
  // so the ground looks the same.
  auto& outside = arena.addChild("outside");
  const float m = tuning::camera.outsideMargin;
  const float ow = a.halfWidth + m;
  struct Strip {
    const char* name;
    Vec3 at;
    Vec2 size;
  };
  const Strip strips[] = {{"outside_bottom", Vec3(0, -a.halfHeight - m / 2, 0), Vec2(2 * ow, m)},
                          {"outside_top", Vec3(0, a.halfHeight + m / 2, 0), Vec2(2 * ow, m)},
                          {"outside_left", Vec3(-a.halfWidth - m / 2, 0, 0), Vec2(m, 2 * a.halfHeight)},
                          {"outside_right", Vec3(a.halfWidth + m / 2, 0, 0), Vec2(m, 2 * a.halfHeight)}};
  for (const Strip& st : strips) {
    auto& e = outside.addChild(st.name);
    e.transform().setLocalPosition(st.at);
    auto& o = sprite(w, e, look.floor, layers::kFloor - 1, st.size);
    o.tile = Vec2(2.0f);
    o.color = eng::Color{0.32f, 0.32f, 0.38f, 1};
  }
  auto& floor = arena.addChild("floor");
  auto& f = sprite(w, floor, look.floor, layers::kFloor, Vec2(2 * a.halfWidth, 2 * a.halfHeight));
  f.tile = Vec2(2.0f);
  // Wall strips just outside the playable area, lit face inward.
  struct Wall {
    const char* name;
    Vec3 at;
    float degrees, length;
  };
  const float t = a.wallThickness;
  const Wall walls[] = {{"wall_top", Vec3(0, a.halfHeight + t / 2, 0), 180, 2 * a.halfWidth + 2 * t},
                        {"wall_bottom", Vec3(0, -a.halfHeight - t / 2, 0), 0, 2 * a.halfWidth + 2 * t},
                        {"wall_left", Vec3(-a.halfWidth - t / 2, 0, 0), -90, 2 * a.halfHeight},
                        {"wall_right", Vec3(a.halfWidth + t / 2, 0, 0), 90, 2 * a.halfHeight}};
  for (auto& wl : walls) {
    auto& e = arena.addChild(wl.name);
    e.transform().setLocalPosition(wl.at);
    e.transform().setLocalRotation(eng::quatFromZDegrees(wl.degrees));
    sprite(w, e, look.edge, layers::kWalls, Vec2(wl.length, t)).tile = Vec2(2.0f, t);
  }
  // The edge that pushes monsters back in.
  auto& edge = arena.addChild("map");
  auto& chain = edge.add<eng::EdgeCollider2D>();
  chain.points = {Vec2(-a.halfWidth, -a.halfHeight), Vec2(a.halfWidth, -a.halfHeight),
                  Vec2(a.halfWidth, a.halfHeight), Vec2(-a.halfWidth, a.halfHeight)};
  chain.loop = true;
  chain.layer = layers::wall(w);
  edge.add<game::map>();
}

// ---------------------------------------------------------------- the hero

eng::ControllerPtr heroBodyController() {
  // Idle: a slow breath. Moving: a quick bounce with a lean. Both keep x scale free for facing.
  auto idle = std::make_shared<eng::AnimationClip>("idle", true);
  idle->tween("", AnimProperty::ScaleY, 1.0f, 1.04f, 0, 0.6f).tween("", AnimProperty::ScaleY, 1.04f, 1.0f, 0.6f, 0.6f);
  auto run = std::make_shared<eng::AnimationClip>("run", true);
  run->tween("", AnimProperty::PositionY, 0.0f, 0.12f, 0, 0.14f, eng::Ease::Out)
      .tween("", AnimProperty::PositionY, 0.12f, 0.0f, 0.14f, 0.14f, eng::Ease::In)
      .tween("", AnimProperty::RotationZ, -4.0f, 4.0f, 0, 0.28f);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addBool("idle", true);
  c->addState("idle", idle);
  c->addState("run", run);
  c->addTransition("idle", "run").ifFalse("idle").duration(0.08f);
  c->addTransition("run", "idle").ifTrue("idle").duration(0.12f);
  return c;
}

eng::Entity& buildHero(eng::World& w) {
  const auto& t = tuning::hero;
  auto& hero = w.create(game::names::kHero);
  auto& rb = hero.add<eng::Rigidbody2D>();
  rb.bodyType = eng::BodyType::Kinematic;
  auto& col = hero.add<eng::CircleCollider2D>();
  col.radius = t.colliderRadius;
  col.layer = layers::hero(w);
  hero.addChild(game::line1::kTiedTo);  // where aim lines and tethers end
  auto& shadow = hero.addChild("shadow");
  shadow.transform().setLocalPosition(Vec3(0, -0.6f, 0));
  sprite(w, shadow, keys::shadow, layers::kShadow).color = eng::Color{0, 0, 0, 0.5f};
  auto& body = hero.addChild("body");
  sprite(w, body, keys::hero, layers::kHero);
  body.add<eng::Animator>().controller = heroBodyController();
  auto& back = hero.addChild("lifebar_back");
  back.transform().setLocalPosition(Vec3(0, t.lifeBarY, 0));
  sprite(w, back, keys::barBack, layers::kHeroBar, Vec2(t.lifeBarWidth + 0.06f, t.lifeBarHeight + 0.06f));
  auto& bar = hero.addChild("lifebar");
  bar.transform().setLocalPosition(Vec3(0, t.lifeBarY, 0));
  auto& fill = sprite(w, bar, keys::barLife, layers::kHeroBar + 1, Vec2(t.lifeBarWidth, t.lifeBarHeight));
  fill.material.setKind(eng::ShaderKind::Cull);
  fill.material.setFloat("_cull", 1);
  // The life as a number to the right of the bar, with the run's level.
  auto& lifeText = hero.addChild("lifelabel");
  lifeText.transform().setLocalPosition(Vec3(t.lifeBarWidth * 0.5f + 0.12f, t.lifeBarY - 0.1f, 0));
  auto& label = lifeText.add<eng::TextRenderer>();
  label.style.size = 0.3f;
  label.style.align = 1;
  label.sortingOrder = layers::kHeroBar + 2;
  lifeText.add<game::life_label>().md = w.assets().load<game::MyData>(game::records::kRunState);
  return hero;
}

// ---------------------------------------------------------------- camera and hit flash

eng::ControllerPtr hitFlashController() {
  const float s = tuning::effects.flashSeconds;
  auto flash = std::make_shared<eng::AnimationClip>("flash", false);
  flash->tween("", AnimProperty::ColorA, 0.0f, 0.85f, 0, s * 0.25f, eng::Ease::Out)
      .tween("", AnimProperty::ColorA, 0.85f, 0.0f, s * 0.25f, s * 0.75f)
      .event(s, "ainmmmend");
  auto off = std::make_shared<eng::AnimationClip>("off", true);
  off->curve(AnimProperty::ColorA, eng::AnimationCurve::constant(0, 1, 0.0f));
  auto c = std::make_shared<eng::AnimatorController>();
  c->addBool("New Bool", false);
  c->addState("off", off);
  c->addState("flash", flash);
  c->addAnyStateTransition("flash").ifTrue("New Bool").toSelf(false);
  c->addTransition("flash", "off").ifFalse("New Bool");
  return c;
}

// The follow moves "Main Camera"; the lens that draws (and grades the picture) rides on it a little higher,
// so the hero keeps clear of the HUD at the top of the screen.
void buildCamera(eng::World& w, const StageLook& look, bool narrow) {
  auto& cam = w.create("Main Camera");
  cam.transform().setPosition(Vec3(0, 0, -10));
  if (narrow)
    cam.add<game::Cameras1>();
  else
    cam.add<game::Cameras>();
  auto& lens = cam.addChild("lens");
  lens.transform().setLocalPosition(Vec3(0, tuning::camera.lensRise, 0));
  lens.add<eng::Camera>().orthographicSize = tuning::camera.orthographicSize;
  auto& grade = lens.add<game::P2_7_3>().Mat;
  grade.setKind(eng::ShaderKind::ScreenEffect);
  grade.setFloat(eng::screen_effect::kVignette, look.grade.vignette);
  grade.setColor(eng::screen_effect::kTint, look.grade.tint);
  grade.setColor(eng::screen_effect::kLift, look.grade.lift);
  // The red edges that flash when the hero is touched, fixed to the view.
  auto& flash = lens.addChild(game::names::kHitFlash);
  flash.transform().setLocalPosition(Vec3(0, 0, 10));
  const float h = 2 * tuning::camera.orthographicSize;
  auto& r = sprite(w, flash, keys::hurt, layers::kOverlay, Vec2(h * 9 / 16, h));
  r.color = eng::Color{1, 1, 1, 0};
  flash.add<eng::Animator>().controller = hitFlashController();
  flash.add<game::ainmtor>();
}

// ---------------------------------------------------------------- UI

eng::Entity& uiChild(eng::Entity& parent, const char* name) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>();
  return e;
}

// The clock at the top, the monster count under it, and the joystick's touch area over the lower screen.
eng::Entity& buildCanvas(eng::World& w, game::MyData* md) {
  auto& canvas = w.create("Canvas");
  canvas.add<ui::Canvas>();

  auto& clock = uiChild(canvas, "clock");
  clock.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(0, -280), Vec2(300, 84));
  auto& plate = clock.add<ui::Panel>();
  (void)plate;
  auto& label = uiChild(clock, "label");
  label.get<ui::Element>()->stretch();
  auto& text = label.add<ui::Text>();
  text.fontSize = 64;
  text.outline = 4;
  text.text = "0:0";
  auto& timer = label.add<game::Timee>();
  timer.ttime = md;

  auto& area = uiChild(canvas, "joystick");
  area.get<ui::Element>()->stretch(0, 0, 0, 760);
  auto& catcher = area.add<ui::Image>();
  catcher.color = eng::Color{0, 0, 0, 0};  // invisible, but it takes the finger
  auto& base = uiChild(area, "base");
  base.get<ui::Element>()->anchor(Vec2(0.5f, 0.0f), Vec2(0, 360), Vec2(220, 220));
  auto& baseImg = base.add<ui::Image>();
  baseImg.sprite = w.assets().sprite(keys::joystickBase);
  baseImg.raycastTarget = false;
  baseImg.color = eng::Color{1, 1, 1, 0.75f};
  auto& knob = uiChild(base, "handle");
  knob.get<ui::Element>()->anchor(Vec2(0.5f, 0.5f), Vec2(0), Vec2(110, 110));
  auto& knobImg = knob.add<ui::Image>();
  knobImg.sprite = w.assets().sprite(keys::joystickKnob);
  knobImg.raycastTarget = false;
  auto& stick = area.add<game::YaoGan>();
  stick.a = knob;
  stick.c = base;
  area.add<game::joystick_setting>().zb = w.assets().load<game::zb>(game::records::kProfile);

  // Above the joystick's resting place, until the first drag on a fresh profile.
  auto& hint = uiChild(canvas, "move_hint");
  hint.get<ui::Element>()->anchor(Vec2(0.5f, 0.0f), Vec2(0, 560), Vec2(960, 110));
  auto& hintText = hint.add<ui::Text>();
  hintText.text = game::tishi::kText;
  hintText.fontSize = 68;
  hintText.outline = 4;
  hint.add<game::tishi>().stick = area;
  return canvas;
}

// ---------------------------------------------------------------- the stage

void buildStage(eng::World& w, const StageRow& row) {
  const StageLook look = lookOf(row.ground);
  const bool narrow = row.narrow;
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  buildArena(w, look, narrow ? tuning::corridor : tuning::arena);
  auto& hero = buildHero(w);
  buildCamera(w, look, narrow);
  addRunStart(w, hero, md);
  auto& canvas = buildCanvas(w, md);
  hero.get<game::play>()->ss = *canvas.child("joystick");
  adButton(w, canvas, "ad_magnet", "自动拾取", game::ggjiangli::kAutoPickup, Vec2(0.0f, 1.0f), Vec2(170, -400),
           Vec2(300, 90), 34);
  adStatusLabel(w, canvas, Vec2(0.5f, 1.0f), Vec2(0, -400));
  buildExperienceUi(w, canvas, md);
  w.create(game::names::kRegistry).add<game::guai_arr>();
  eng::Entity& clock = *canvas.child("clock/label");
  clock.get<game::Timee>()->cc = w.assets().templates().ref(stageTemplate(row.number, row.boss));
  sounds::addBattleSound(w, canvas, clock);
  addStageSpawners(w, row, clock);
  if (narrow) {
    auto& walls = w.create("corridor").add<game::corridor>();
    walls.halfWidth = tuning::corridor.halfWidth - tuning::hero.colliderRadius;
    walls.halfHeight = tuning::corridor.halfHeight - tuning::hero.colliderRadius;
  }
  w.create("save").add<game::save>().a = w.assets().load<game::zb>(game::records::kProfile);
  // Last, so its start copies the level table into the profile only after the hero has read the saved
  // level (run_start.h).
  buildRunEnd(w, row.number);
}

}  // namespace

void registerStageScenes(eng::World& world) {
  for (int n = 1; n <= kStageCount; ++n) {
    const StageRow& row = stageRow(n);
    world.scenes().add(stageSceneName(n), [&row](eng::World& w) { buildStage(w, row); });
    registerStageTemplates(world, row);
  }
  // The developers' scene: stage 1 with the test panel and the debug console.
  world.scenes().add("测试", [](eng::World& w) {
    buildStage(w, stageRow(1));
    buildTestPanel(w);
  });
}

}  // namespace content
