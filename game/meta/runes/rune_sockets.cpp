/*
 * Maps a socket number to one of ten separate profile fields, returned by pointer so that callers
 * can change the record in place.
 */
#include "game/meta/runes/rune_sockets.h"

namespace game {

FWk1::zzb* socketNumbered(zb& p, int n) {
  FWk1::zzb* sockets[] = {&p.FW1, &p.FW2, &p.FW3, &p.FW4, &p.FW5, &p.FW6, &p.FW7, &p.FW8, &p.FW9, &p.FW10};
  return n >= 1 && n <= 10 ? sockets[n - 1] : nullptr;
}

const FWk1::zzb* socketNumbered(const zb& p, int n) { return socketNumbered(const_cast<zb&>(p), n); }

}  // namespace game
