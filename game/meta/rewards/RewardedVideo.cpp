/*
 * Runs a countdown and turns its closing into advert reports for one request. The start arms the
 * time and the close button, each update lowers the time and refreshes the label, and onClose
 * picks the outcome from the time left, then destroys the overlay.
 */
#include "game/meta/rewards/RewardedVideo.h"

#include <cmath>
#include <string>

#include "engine/platform/ads.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "game/battle/shown_text.h"

namespace game {

void RewardedVideo::start() {
  left_ = length;
  if (close)
    if (auto* b = close->get<eng::ui::Button>()) b->onClick = [this] { onClose(); };
  world().service<eng::platform::Ads>().report({request, eng::platform::AdEvent::Shown, false});
}

void RewardedVideo::update() {
  if (done_) return;
  left_ = std::max(0.0f, left_ - world().time().unscaledDeltaTime);
  // Rounding up shows 5 while 4.2 seconds are left, so 0 appears only once the reward is due.
  int seconds = static_cast<int>(std::ceil(left_));
  if (seconds == shownSeconds_ || !label) return;
  shownSeconds_ = seconds;
  setShownText(*label, seconds > 0 ? "广告播放中，还剩 " + std::to_string(seconds) + " 秒"
                                   : std::string("奖励已获得，点击关闭领取"));
}

void RewardedVideo::onClose() {
  if (done_) return;
  // Set before the reports go out, so a second close sends nothing more.
  done_ = true;
  auto& ads = world().service<eng::platform::Ads>();
  using eng::platform::AdEvent;
  if (left_ <= 0.0f) {
    ads.report({request, AdEvent::Completed, false});
    ads.report({request, AdEvent::Rewarded, true});
  } else {
    ads.report({request, AdEvent::Skipped, false});
  }
  ads.report({request, AdEvent::Closed, false});
  world().destroy(entity());
}

}  // namespace game
