// The start screen's 天赋 page.
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "content/meta/star_pages.h"

namespace content {

void buildTalentPage(const StarPage& p) {
  meta::pageBackground(p.world, p.page);
  // The sweep sits under the level, the talent tree opens over both.
  meta::buildSweepPanel(p.world, p.page);
  meta::buildTalentPanel(p.world, p.page);
}

}  // namespace content
