/*
 * Linear scans that copy matches onto the end of out without clearing it, so several calls can
 * build one list.
 */
#include "game/data/candidates.h"

#include <algorithm>

namespace game {

void appendEquipmentCandidates(const std::vector<zb::zzb>& items, std::size_t first, std::size_t last, zb::品质 q,
                               int level, std::vector<zb::zzb>& out) {
  // With 40 items and last 100 the scan ends at 40.
  last = std::min(last, items.size());
  for (std::size_t i = first; i < last; ++i)
    if (items[i].品质 == q && items[i].装备等级 == level) out.push_back(items[i]);
}

void appendRuneCandidates(const std::vector<FWk1::zzb>& runes, FWk1::品质 q, int level, std::vector<FWk1::zzb>& out) {
  for (const auto& r : runes)
    if (r.品质 == q && r.LV == level) out.push_back(r);
}

}  // namespace game
