#pragma once
// Pauses a running stage when the window loses focus or is minimised: time stops and the pause panel
// shows. Coming back changes nothing; only the panel's own buttons resume.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct focus_pause : eng::ComponentOf<focus_pause> {
  eng::Ref<eng::Entity> panel;  // the pause panel

  void onFocusChanged(bool focused) override;
};

}  // namespace game
