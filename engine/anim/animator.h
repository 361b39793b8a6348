#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_service.h"
#include "engine/anim/controller.h"
#include "engine/anim/pose.h"

namespace eng {

// Plays a controller's state machine on its entity. The controller is shared; the parameter values, the
// current state and its time belong to this component, and a copy (a template's instance) starts afresh
// from the default state with default parameters.
//
// Each frame (phase 6): a state asked for with play() is entered; then at most one transition is taken (the
// any-state transitions first, then the current state's, each list in the order added; the first that may
// fire wins), the clip time advances by dt x speed x the state's speed, the events passed fire, and the
// pose is written. Triggers stay set until a transition that tests them fires. While a cross-fade runs no
// other transition is taken. With dt 0 (time scale 0) nothing happens, and what was asked meanwhile waits.
class Animator final : public AnimatedComponent {
 public:
  ControllerPtr controller;
  float speed = 1.0f;

  // Enters the state at the next frame, at the given normalized time, cutting any cross-fade.
  void play(std::string_view state, float normalizedTime = 0.0f);

  void setBool(std::string_view name, bool value);
  void setInteger(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // The same by index (AnimatorController::parameterIndex), for code that sets one every frame.
  void setBool(int parameter, bool value);
  void setInteger(int parameter, int value);
  void setFloat(int parameter, float value);
  // Unknown names read as false / 0. getBool reads triggers too.
  bool getBool(std::string_view name) const;
  int getInteger(std::string_view name) const;
  float getFloat(std::string_view name) const;

  // The state playing (the source of a running cross-fade); empty with no controller or no states.
  std::string_view currentStateName() const;
  bool isInState(std::string_view name) const { return currentStateName() == name; }
  // Passes completed plus the fraction of the current one (1.5 = halfway through the second loop).
  float normalizedTime() const;
  bool isInTransition() const { return rt_.blending; }
  std::string_view nextStateName() const;

  void advance(float dt) override;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Animator>(*this); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<Animator&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<Animator>(*this); }

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  // Everything that belongs to one run of the controller; a copy of the component starts with a fresh one.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    // Assigning starts over too (a kept copy made new), keeping the buffers' capacity.
    Runtime& operator=(const Runtime&) {
      controller.reset();
      advancing = nullptr;
      values.clear();
      pose.clear();
      state = next = -1;
      head = nextHead = Playhead{};
      fresh = true;
      checkFrom = 0.0;
      blending = false;
      blendTime = blendDuration = 0.0f;
      pendingPlay = -1;
      pendingTime = 0.0f;
      stopEvents = false;
      quiet = plain = false;
      inOrder = -1;
      return *this;
    }

    ControllerPtr controller;  // what the values and targets were made for
    const AnimatorController* advancing = nullptr;  // the one being played while advance() runs
    std::vector<Value> values;
    PoseTargets pose;
    int state = -1, next = -1;
    Playhead head, nextHead;
    bool fresh = true;  // the current state's exit times have not been checked since it was entered
    double checkFrom = 0.0;  // normalized time at which the current state was entered
    bool blending = false;
    float blendTime = 0.0f, blendDuration = 0.0f;
    int pendingPlay = -1;
    float pendingTime = 0.0f;
    bool stopEvents = false;
    // Set once per controller: playing it runs no other code (no clip has events, nothing animates an
    // active flag), so nothing can swap the controller or stop the playhead while it plays.
    bool quiet = false;
    // Quiet with no transitions: one state plays until play() picks another, never a cross-fade.
    bool plain = false;
    // The state whose clip was found to drive the pose's channels in order (see sampleAndApply); -1 none.
    int inOrder = -1;
  };

  bool prepare() const;  // values made for the current controller
  Playhead headAt(int state, float normalizedTime) const;
  void bindPose();
  int param(std::string_view name, ParamType want, bool trigger = false) const;
  bool holds(const AnimatorTransition& t) const;
  const AnimatorTransition* pick(double from, double to, bool inclusive, double& at) const;
  void take(const AnimatorTransition& t);
  void enter(int state, float normalizedTime);
  void step(float d);
  bool advanceHead(Playhead& head, int state, float clipSeconds);
  void advanceBlend(float d);
  void writePose();
  const AnimatorState* stateAt(int i) const;

  mutable Runtime rt_;
};

}  // namespace eng
