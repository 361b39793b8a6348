// The start screen's 商店 page.
#include "content/meta/star_pages.h"

namespace content {

void buildShopPage(const StarPage& p) { buildEmptyPage(p, "商店"); }

}  // namespace content
