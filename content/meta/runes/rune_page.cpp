// The start screen's 符文 page.
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "content/meta/star_pages.h"

namespace content {

void buildRunePage(const StarPage& p) {
  meta::pageBackground(p.world, p.page);
  meta::buildRunePanel(p.world, p.page);
}

}  // namespace content
