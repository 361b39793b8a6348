// The start screen's 符文 page.
#include "content/meta/meta_panels.h"
#include "content/meta/star_pages.h"

namespace content {

void buildRunePage(const StarPage& p) {
  meta::buildRunePanel(p.world, p.page);
}

}  // namespace content
