// The start screen's 符文 page.
#include "content/meta/star_pages.h"

namespace content {

void buildRunePage(const StarPage& p) { buildEmptyPage(p, "符文"); }

}  // namespace content
