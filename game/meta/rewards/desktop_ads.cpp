/*
 * Registers itself as the Ads provider on construction, then answers show by building the overlay
 * from its template and giving it the request number. A false result means that no new overlay
 * went up.
 */
#include "game/meta/rewards/desktop_ads.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/meta/rewards/RewardedVideo.h"

namespace game {

DesktopAds::DesktopAds(eng::World& world) : world_(world) {
  world.service<eng::platform::Ads>().setProvider(this);
}

bool DesktopAds::show(int request) {
  // One advert at a time, as on a phone.
  if (live_) return false;
  auto& templates = world_.assets().templates();
  if (!templates.has(kTemplate)) return false;
  eng::Entity* overlay = world_.instantiate(templates.get(kTemplate));
  if (!overlay) return false;
  if (auto* video = overlay->get<RewardedVideo>()) video->request = request;
  live_ = overlay;
  return true;
}

}  // namespace game
