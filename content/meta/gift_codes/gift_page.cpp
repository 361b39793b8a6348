// The start screen's 礼包 page.
#include "content/meta/star_pages.h"

namespace content {

void buildGiftPage(const StarPage& p) { buildEmptyPage(p, "礼包"); }

}  // namespace content
