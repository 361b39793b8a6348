// The start screen's 设置 page.
#include "content/meta/star_pages.h"

namespace content {

void buildSettingsPage(const StarPage& p) { buildEmptyPage(p, "设置"); }

}  // namespace content
