#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct zb;

// The first-move hint: on a fresh profile (level 0, no experience yet) it shows how to steer until the
// joystick is first dragged, then goes for good. On any other profile it never shows.
struct tishi : eng::ComponentOf<tishi> {
  eng::Ref<eng::Entity> stick;  // the joystick's touch area, with its YaoGan
  zb* profile = nullptr;

  static constexpr const char* kText = "按住屏幕下方拖动";

  void start() override;
  void update() override;
};

}  // namespace game
