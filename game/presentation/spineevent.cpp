/*
 * Caches the skeleton on start, then plays on track 0 without looping; with no skeleton PlayAnim
 * does nothing.
 */
#include "game/presentation/spineevent.h"

#include "engine/scene/entity.h"

namespace game {

void spineevent::start() {
  if (auto* skeleton = entity().get<eng::SkeletonAnimation>()) m_spineAni = eng::Ref<eng::SkeletonAnimation>(skeleton);
  PlayAnim(s);
}

void spineevent::PlayAnim(std::string_view animName) {
  if (auto* skeleton = m_spineAni.get()) skeleton->setAnimation(0, animName, false);
}

}  // namespace game
