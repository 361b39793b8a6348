// The start screen's 装备 page.
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "content/meta/star_pages.h"

namespace content {

void buildEquipmentPage(const StarPage& p) {
  meta::pageBackground(p.world, p.page);
  meta::buildEquipmentPanel(p.world, p.page);
}

}  // namespace content
