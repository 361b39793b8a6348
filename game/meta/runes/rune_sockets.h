#pragma once
// The profile's ten rune sockets by number.
#include "game/data/zb.h"

namespace game {

// Socket 1 to 10 (FW1 to FW10); null for any other number.
FWk1::zzb* socketNumbered(zb& profile, int number);
const FWk1::zzb* socketNumbered(const zb& profile, int number);

}  // namespace game
