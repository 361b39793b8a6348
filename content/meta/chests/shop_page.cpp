// The start screen's 商店 page.
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "content/meta/star_pages.h"

namespace content {

void buildShopPage(const StarPage& p) {
  meta::pageBackground(p.world, p.page);
  meta::buildShopPanel(p.world, p.page);
}

}  // namespace content
