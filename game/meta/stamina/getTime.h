#pragma once
// The clock of the between-run screens: copies the device's date and hour into the profile every frame,
// refills stamina from them, caps it at 10, and shows the profile's gold on one label.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

inline constexpr int kStaminaCap = 10;

struct getTime : eng::ComponentOf<getTime> {
  eng::Ref<eng::Entity> obj;  // carries the gold label
  game::zb* zb = nullptr;

  void update() override;
  // The stamina stamp: the stamp takes the clock fields' year, day, month and hour.
  void Tili();
};

// The refill on calendar fields: a new date fills stamina to exactly 10 and stamps the date and hour; a new
// hour of the same date adds the hour difference (negative when the clock went back) and stamps the hour.
void Iftl(zb& profile);
// The stamp of the clock fields into the s- fields (minute is not stamped).
void stampStamina(zb& profile);

}  // namespace game
