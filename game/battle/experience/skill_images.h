#pragma once
#include <array>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A card's weapon icon, from its text.
struct skill_images : eng::ComponentOf<skill_images> {
  enum class s { 火焰 = 0, 飞标 = 1, 导弹 = 2, 飞轮 = 3, 光圈 = 4, 毒圈 = 5, 石弹 = 6 };
  eng::Ref<eng::Entity> a;
  std::array<eng::SpriteRef, 7> ap{};
  void update() override;
};

}  // namespace game
