#pragma once
// Advert bonuses. Each bonus is a static operation that finds what it changes by record path or entity name,
// so it works from any scene; a missing target is skipped. A reward button asks for an advert with the kind
// of bonus it pays (kan); when the advert network reports a valid reward for that request, the bonus is paid
// once, the status label says "奖励到达" and the profile is saved.
#include "engine/fwd.h"
#include "engine/platform/ads.h"
#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace game {

struct ggjiangli : eng::ComponentOf<ggjiangli> {
  // The kinds a reward button can ask for.
  enum Kind : int { kRevive = 0, kGold = 1, kStamina = 2, kAutoPickup = 3, kRefresh = 4 };

  static void TL(eng::World& w);    // stamina + 5 (not capped here)
  static void JB(eng::World& w);    // gold + 10
  static void ZDX(eng::World& w);   // every gem flies to the hero for the rest of the run
  static void FH(eng::World& w);    // revive: life 300, the result forgotten, time runs, "打榜" hidden
  static void 刷新(eng::World& w);  // a fresh set of level-up cards
  static void save(eng::World& w);

  // The operation bound to a reward button.
  void kan(int kind);
  static void request(eng::World& w, int kind);
};

// The game's side of the advert exchange: the pending kind and the request it belongs to.
class AdRewards final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit AdRewards(eng::World& world);
  int pendingKind() const { return pendingKind_; }
  void request(int kind);
  // A report from the network (normally through the Ads service).
  void handle(const eng::platform::AdReport& r);

  static constexpr const char* kStatusLabel = "广告提示";
  static constexpr const char* kArrived = "奖励到达";

 private:
  eng::World& world_;
  int pendingKind_ = -1;
  int pendingRequest_ = 0;
  bool paid_ = true;
};

}  // namespace game
