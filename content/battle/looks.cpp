// The looks an equipped weapon or suit puts on the hero: a glow in the item's quality colour.
#include <array>
#include <string>

#include "content/battle/battle_content.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;

// 蓝 紫 橙 红, the same colours as every frame and name in the game.
constexpr std::array<std::uint32_t, 4> kQualityColour = {0x3A8DFF, 0xA24BFF, 0xFF9A1F, 0xFF3B3B};

void pulse(eng::Entity& e, float from, float to, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>("pulse", true);
  clip->tween("", AnimProperty::ScaleX, from, to, 0, seconds / 2)
      .tween("", AnimProperty::ScaleX, to, from, seconds / 2, seconds / 2)
      .tween("", AnimProperty::ScaleY, from, to, 0, seconds / 2)
      .tween("", AnimProperty::ScaleY, to, from, seconds / 2, seconds / 2);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("pulse", clip);
  e.add<eng::Animator>().controller = c;
}

// A spark at the sword hand.
void buildWeaponLook(eng::World& w, eng::Entity& root, int quality) {
  root.transform().setLocalPosition(eng::Vec3(0.32f, 0.05f, 0));
  auto& r = root.add<eng::SpriteRenderer>();
  r.sprite = w.assets().sprite(keys::glow);
  r.size = eng::Vec2(0.45f + 0.08f * float(quality));
  r.color = Color::hex(kQualityColour[quality], 0.8f);
  r.sortingOrder = layers::kHero + 1;
  r.material.setKind(eng::ShaderKind::Additive);
  pulse(root, 0.85f, 1.15f, 0.9f);
}

// An aura at the hero's feet.
void buildClothesLook(eng::World& w, eng::Entity& root, int quality) {
  root.transform().setLocalPosition(eng::Vec3(0, -0.55f, 0));
  auto& r = root.add<eng::SpriteRenderer>();
  r.sprite = w.assets().sprite(keys::shockRing);
  r.size = eng::Vec2(1.1f + 0.1f * float(quality), 0.45f + 0.04f * float(quality));
  r.color = Color::hex(kQualityColour[quality], 0.7f);
  r.sortingOrder = layers::kShadow + 1;
  r.material.setKind(eng::ShaderKind::Additive);
  pulse(root, 0.92f, 1.08f, 1.4f);
}

}  // namespace

void registerLookTemplates(eng::World& world) {
  auto& t = world.assets().templates();
  eng::World* w = &world;
  for (int q = 0; q < 4; ++q) {
    std::string word = keys::qualityNames[q];
    t.add("looks/weapon_" + word, [w, q](eng::Entity& e) { buildWeaponLook(*w, e, q); });
    t.add("looks/clothes_" + word, [w, q](eng::Entity& e) { buildClothesLook(*w, e, q); });
  }
}

}  // namespace content
