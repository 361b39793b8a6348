// The start screen's 天赋 page.
#include "content/meta/star_pages.h"

namespace content {

void buildTalentPage(const StarPage& p) { buildEmptyPage(p, "天赋"); }

}  // namespace content
