#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// An experience gem: flies to the hero when close (or from anywhere with auto pickup), is collected within
// 0.17 units.
struct JingYan : eng::ComponentOf<JingYan> {
  static constexpr float kSpeed = 10, kPullRange = 1.5f, kPickupRange = 0.17f;
  void update() override;
};

// The experience bar on "Canvas": gems fill it; a full bar pauses the game and deals three upgrade cards.
struct UI_jingyan : eng::ComponentOf<UI_jingyan> {
  eng::Ref<eng::Entity> a;             // the bar image ("_cull" fill)
  eng::Ref<eng::Entity> b;             // the level-up panel
  MyData* c = nullptr;
  eng::Ref<eng::Entity> e, f, f1;      // text elements of cards 1, 2, 3
  std::string r, r1, r2;               // names last dealt to cards 1, 2, 3
  std::int32_t pc = 0;

  void jy();
  void 刷新();
  void start() override;
  void update() override;

 private:
  std::array<std::string, 3> skillup();
  void deal(const std::array<std::string, 3>& cards);
  std::vector<std::string> open_;
};

// The level-up panel: three cards bound to the pick operations, and a long-wait auto pick of card 1.
struct ifskill : eng::ComponentOf<ifskill> {
  eng::Ref<eng::Entity> g, g1, g2;  // the cards' text elements
  MyData* m = nullptr;
  float time = 0;

  static constexpr float kAutoPickAfter = 110;

  void aaaaaaaaa() { pick(g); }
  void aaaaaaaaa1() { pick(g1); }
  void aaaaaaaaa2() { pick(g2); }
  void update() override;

 private:
  void pick(const eng::Ref<eng::Entity>& card);
};

// A card's weapon icon, from its text.
struct skill_images : eng::ComponentOf<skill_images> {
  enum class s { 火焰 = 0, 飞标 = 1, 导弹 = 2, 飞轮 = 3, 光圈 = 4, 毒圈 = 5, 石弹 = 6 };
  eng::Ref<eng::Entity> a;
  std::array<eng::SpriteRef, 7> ap{};
  void update() override;
};

// A card's three stars, lit by the level of the entry it shows.
struct stader_skill : eng::ComponentOf<stader_skill> {
  eng::Ref<eng::Entity> a;
  eng::Ref<eng::Entity> s1, s2, s3;
  void update() override;
};

// One slot of the held-weapons bar: shows the f-th held weapon's icon.
struct DIBU : eng::ComponentOf<DIBU> {
  enum class s { a = 0, b, c, d, e, f, g };
  std::array<eng::SpriteRef, 7> img{};
  MyData* md = nullptr;
  std::vector<eng::SpriteRef> li;
  s f = s::a;
  const void* aaa = nullptr;  // the entry list last read
  void a();
  void update() override;
};

// Shortens its entity's particle cycle by one second per cooldown level, once at start.
struct LengQUe : eng::ComponentOf<LengQUe> {
  MyData* md = nullptr;
  static constexpr float kShortestCycle = 0.25f;
  void start() override;
};

// The upgrade words as a card compares them, with the entry each raises.
int entryOfCardWord(const std::string& word);

}  // namespace game
