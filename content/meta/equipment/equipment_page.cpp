// The start screen's 装备 page.
#include "content/meta/star_pages.h"

namespace content {

void buildEquipmentPage(const StarPage& p) { buildEmptyPage(p, "装备"); }

}  // namespace content
