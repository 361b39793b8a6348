#include "game/battle/hero/key_steer.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/YaoGan.h"

namespace game {

namespace {

// The joystick of the scene, when it is there and takes input now.
YaoGan* joystick(eng::World& world, eng::KeptFind& kept) {
  eng::Entity* canvas = kept.get(world, "Canvas");
  eng::Entity* area = canvas ? canvas->child("joystick") : nullptr;
  if (!area || !area->activeInHierarchy()) return nullptr;
  return area->get<YaoGan>();
}

// A panel that stops the battle (the level-up cards) takes the keys instead.
bool battleStopped(eng::World& world, eng::KeptFind& kept) {
  eng::Entity* panel = kept.get(world, "levelup");
  return (panel && panel->activeInHierarchy()) || world.time().timeScale == 0.0f;
}

}  // namespace

bool KeySteer::steersNow(eng::World& world) {
  // Asked once a key press: a fresh look-up each time.
  eng::KeptFind canvas, panel;
  return joystick(world, canvas) && !battleStopped(world, panel);
}

void KeySteer::setHeld(Source source, Dir dir, bool down) {
  if (down)
    held_[source] |= dir;
  else
    held_[source] &= static_cast<std::uint8_t>(~dir);
}

void KeySteer::releaseAll(Source source) {
  held_[source] = 0;
  if (source == Pad) stick_ = eng::Vec2(0.0f);
}

eng::Vec2 KeySteer::direction() const {
  if (glm::length(stick_) > kDeadZone) return glm::normalize(stick_);
  std::uint8_t h = held_[Keys] | held_[Pad];
  eng::Vec2 d((h & Right ? 1.0f : 0.0f) - (h & Left ? 1.0f : 0.0f), (h & Up ? 1.0f : 0.0f) - (h & Down ? 1.0f : 0.0f));
  float len = glm::length(d);
  return len > 0.0f ? d / len : eng::Vec2(0.0f);
}

void KeySteer::release(eng::World& world) {
  if (state_ == State::Steering) {
    auto& ui = eng::ui::ui(world);
    if (ui.pointerHeld()) ui.pointerUp(last_);
  }
  state_ = State::Idle;
}

void KeySteer::input(eng::World& world) {
  eng::Vec2 dir = direction();
  if (dir == eng::Vec2(0.0f) && state_ == State::Idle) return;
  YaoGan* stick = joystick(world, canvas_);
  if (!stick || battleStopped(world, levelUpPanel_) || dir == eng::Vec2(0.0f)) {
    release(world);
    return;
  }
  auto& ui = eng::ui::ui(world);
  if (state_ == State::Steering && !ui.pointerHeld()) state_ = State::Idle;  // the press was taken over
  if (state_ == State::Idle) {
    if (ui.pointerHeld()) return;  // a finger or the mouse has the joystick
    // The base rests where the joystick was placed; the press lands just behind it, so the drag begins
    // exactly on the resting place and the base does not move.
    base_ = eng::Vec2(stick->d);
    ui.pointerDown(base_ - dir * (ui.dragThreshold + 2.0f));
    ui.pointerMove(base_);
    state_ = State::Steering;
    last_ = base_;
    return;
  }
  // Posted every frame, so a mouse moved over the window in the meantime does not steer.
  last_ = base_ + dir * reach;
  ui.pointerMove(last_);
}

}  // namespace game
