// The start screen's 设置 page.
#include "content/meta/meta_panels.h"
#include "content/meta/star_pages.h"

namespace content {

void buildSettingsPage(const StarPage& p) {
  meta::buildSettingsPanel(p.world, p.page, &p.page);
}

}  // namespace content
