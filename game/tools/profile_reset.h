#pragma once
// The profile reset the two reset components share: the default profile's play fields over the live one,
// the gift-pack flags too when asked, then a save and a read-back through the save component.
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace game {

struct zb;

// Copies bag, level, stamina, talents, gold, the six slots, the six stat totals, the ten sockets and the rune
// bag from `from` into `to` (own copies of the lists). With flags, entry k of the live 礼包 list becomes the
// default's entry k for every k the live list has (a default list that is shorter is an error: logged, and
// the flags past its end are left). Keeps settings, clock and stamp fields, 装备格 and 体力值.
void copyDefaultProfile(const zb& from, zb& to, bool withGiftFlags, eng::Log& log);

// The whole reset: the copy, then save and read back through the `save` component on `saver`. A missing
// profile is not acted upon.
void resetProfile(eng::World& world, zb* live, const zb* defaults, const eng::Ref<eng::Entity>& saver,
                  bool withGiftFlags);

}  // namespace game
