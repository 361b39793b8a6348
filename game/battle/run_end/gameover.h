#pragma once
// The run end: watches the two lives, decides the result once, pays it, shows the result panel, freezes
// the game and saves the profile on every frame while the result is up. Sits on the entity "yyy".
#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/MyData.h"
#include "game/data/lv.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"

namespace game {

// The banner templates, looked up by these paths.
inline constexpr const char* kVictoryBanner = "d_0001_胜利";
inline constexpr const char* kDefeatBanner = "d_0000_失败";

struct gameover : eng::ComponentOf<gameover> {
  eng::Ref<eng::Entity> aa;   // result panel root: banners go under it; inactive until the end
  eng::Ref<eng::Entity> aaa;  // result animation entity with ui_spine; inactive until the end
  MyData* md = nullptr;
  game::lv* lv = nullptr;
  zb* zbb = nullptr;          // loaded by path at the start
  std::int32_t lvint = 0;     // experience at the start of the run
  bool s = false;             // the one-time end steps have run
  std::int32_t JYmin = 0;     // experience paid on a defeat
  std::int32_t JYmax = 0;     // experience paid on a victory
  std::int32_t 金币 = 0;      // gold of this victory
  eng::Ref<eng::Entity> save;
  eng::Ref<eng::Entity> imzb;  // icon of the dropped item
  bool istr = false;           // the result has been decided and paid
  zb::zzb ffzz;                // the dropped item
  eng::Ref<eng::Entity> JY;    // text: experience paid
  eng::Ref<eng::Entity> JB;    // text: gold paid
  zbk* zbkS = nullptr;
  const eng::Entity* 胜利 = nullptr;
  const eng::Entity* 失败 = nullptr;

  void start() override;
  void update() override;

  // The drop of a victory: a blue item of the profile's level from the first 100 catalogue entries, drawn
  // from 0 to count - 2 (the last of several candidates never drops). With none of the player's level the
  // nearest lower level that has one is used; with none at all there is no item.
  std::optional<zb::zzb> fga();

 private:
  void loadBanners();
  void victory();
  void defeat();
  std::optional<zb::zzb> dropOfLevel(int level);
  // The table back at the run's start, then `experience` on top and the level check: a revived run that
  // ends again pays its last result in place of the earlier one. True when the level was raised.
  bool payExperience(std::int32_t experience);
  // True when the level was raised.
  bool levelCheck();
  void copyTableToProfile();
  void placeBanner(const eng::Entity* banner);

  std::int32_t startLevel_ = 0;  // the level the run started at
  bool victoryPaid_ = false;     // this run's victory has paid its gold and its drop
  bool dropped_ = false;         // and an item did drop
};

}  // namespace game
