#pragma once
#include "engine/core/math.h"
#include "engine/scene/service.h"

namespace game {

// A stand-in for the player's finger. It only makes the pointer events a finger would (press in the
// joystick's touch area, drag toward where the hero should go) and never writes game state. Its plan:
// keep away from the nearest monsters, drift toward gems, stay off the walls.
class AutoplayBot final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::inputDriver;
  explicit AutoplayBot(eng::World&) {}
  // Canvas pixels (1080 x 1920, y up) where the finger goes down: inside the joystick's touch area.
  eng::Vec2 pressAt{540.0f, 520.0f};
  float reach = 120.0f;  // how far the finger moves from the joystick base

  void input(eng::World& world) override;
  void sceneUnloaded(eng::World&) override { state_ = State::Idle; }

  // Where the bot wants the hero to go (unit vector or zero), from the scene as it stands.
  static eng::Vec3 plan(eng::World& world);
  // Which of the shown level-up cards (0..2) the bot would press, or -1 with no card shown. It prefers a
  // weapon it already holds, then a new weapon, then a stat; among equals the lower level, then the first.
  static int chooseCard(eng::World& world);
  int cardsPicked = 0;
  // Like a player, the bot reads the cards before it taps one (the panel ignores quicker presses).
  float readSeconds = 0.5f;

 private:
  bool pickCard(eng::World& world);
  enum class State { Idle, Pressed, Steering, CardPressed };
  State state_ = State::Idle;
  eng::Vec2 base_{0.0f};
  eng::Vec2 cardAt_{0.0f};
  int idleFrames_ = 0;
  float reading_ = 0;  // real seconds the cards have been shown, before the finger goes down on one
};

}  // namespace game
