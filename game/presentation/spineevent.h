#pragma once
#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Plays the skeletal animation `s` once when it starts; PlayAnim plays another when bound to an event.
struct spineevent : eng::ComponentOf<spineevent> {
  std::string s;
  eng::Ref<eng::SkeletonAnimation> m_spineAni;

  void start() override;
  void PlayAnim(std::string_view animName);
};

}  // namespace game
