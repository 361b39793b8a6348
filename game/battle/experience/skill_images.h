#pragma once
#include <array>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A card's icon, from its text: the seven weapons and, after them, the five stat upgrades, in entry order.
// Without its own icon a stat card kept the icon of the card shown before it.
struct skill_images : eng::ComponentOf<skill_images> {
  enum class s { 火焰 = 0, 飞标 = 1, 导弹 = 2, 飞轮 = 3, 光圈 = 4, 毒圈 = 5, 石弹 = 6 };
  eng::Ref<eng::Entity> a;
  std::array<eng::SpriteRef, 12> ap{};
  void update() override;
};

}  // namespace game
