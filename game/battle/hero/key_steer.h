#pragma once
// Steering with keys and a game controller. Held directions (WASD, the arrow keys, a pad's d-pad) and a
// pad's left stick become the pointer events a finger on the joystick would make: a press at the
// joystick's resting place, then a drag toward the held direction, and a release when nothing is held.
// The joystick therefore shows in its fixed place and the hero walks exactly as it would under a drag.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/kept_find.h"
#include "engine/scene/service.h"

namespace game {

class KeySteer final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keySteer;
  explicit KeySteer(eng::World&) {}

  enum Dir : std::uint8_t { Up = 1, Down = 2, Left = 4, Right = 8 };
  enum Source { Keys = 0, Pad = 1 };

  // One direction of one source pressed or let go (keys and the d-pad are kept apart, so letting go of
  // one does not cancel the other).
  void setHeld(Source source, Dir dir, bool down);
  // The pad's left stick, each axis -1..1 with y up. Inside the dead zone it counts as centred.
  void setStick(eng::Vec2 stick) { stick_ = stick; }
  eng::Vec2 stick() const { return stick_; }
  // Everything let go (the window lost focus, the pad was unplugged).
  void releaseAll(Source source);

  // Where the held input points: a unit vector, or zero when nothing is held. The stick, when pushed
  // past the dead zone, wins over held directions.
  eng::Vec2 direction() const;
  // True while this service holds the joystick.
  bool steering() const { return state_ == State::Steering; }
  // True while held keys would steer: the scene's joystick takes input and no panel stops the battle.
  // The arrow keys then move no focus highlight between buttons.
  static bool steersNow(eng::World& world);

  // Canvas pixels from the joystick's base that the pretended finger drags to (past the handle's reach).
  float reach = 120.0f;
  static constexpr float kDeadZone = 0.3f;

  void input(eng::World& world) override;
  void sceneUnloaded(eng::World&) override { state_ = State::Idle; }

 private:
  void release(eng::World& world);

  std::uint8_t held_[2] = {0, 0};
  eng::Vec2 stick_{0.0f};
  enum class State { Idle, Steering };
  State state_ = State::Idle;
  eng::Vec2 base_{0.0f};
  eng::Vec2 last_{0.0f};
  eng::KeptFind canvas_, levelUpPanel_;  // found once and kept: asked every frame
};

}  // namespace game
