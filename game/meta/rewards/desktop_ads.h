#pragma once
// The desktop build's advert network: no network, a rewarded video the game draws itself (RewardedVideo,
// built by content under kTemplate). It reports through the same Ads service a phone's network would.
#include "engine/platform/ads.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace game {

class DesktopAds final : public eng::Service, public eng::platform::AdProvider {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  static constexpr const char* kTemplate = "ui/rewarded_video";

  explicit DesktopAds(eng::World& world);
  bool show(int request) override;

 private:
  eng::World& world_;
  eng::Ref<eng::Entity> live_;  // the overlay on screen
};

}  // namespace game
