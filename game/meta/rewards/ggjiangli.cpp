/*
 * Pays a bonus when an advert earns it. A button's kan passes its kind to AdRewards, which notes
 * the kind and keeps the number the Ads service returns. Reports come back through the
 * subscription made in the constructor; handle matches the number, runs the bonus of the pending
 * kind, updates the label and saves. The bonuses take only the world, so they need no ggjiangli
 * instance.
 */
#include "game/meta/rewards/ggjiangli.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/experience/UI_jingyan.h"
#include "game/battle/hero/play.h"
#include "game/battle/paths.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"

namespace game {
namespace {

zb* profile(eng::World& w) {
  // The record is loaded only if it exists; on null the callers skip their bonus.
  return w.assets().hasRecord(records::kProfile) ? w.assets().load<zb>(records::kProfile) : nullptr;
}

}  // namespace

void ggjiangli::TL(eng::World& w) {
  if (zb* p = profile(w)) p->体力 += 5;
}

void ggjiangli::JB(eng::World& w) {
  if (zb* p = profile(w)) p->金币 += 10;
}

void ggjiangli::ZDX(eng::World& w) {
  if (eng::Entity* hero = w.find(names::kHero))
    if (auto* p = hero->get<play>()) p->自动吸经验 = true;
}

void ggjiangli::FH(eng::World& w) {
  if (w.assets().hasRecord(records::kRunState)) w.assets().load<MyData>(records::kRunState)->生命 = 300;
  if (eng::Entity* end = w.find("yyy"))
    if (auto* g = end->get<gameover>()) {
      g->istr = false;
      g->s = false;
    }
  // Stands outside the checks above, so time restarts even when the run state or the run end is
  // not found.
  w.time().timeScale = 1;
  // Two panels of that name may be up at once (the result and the revive offer): both go.
  for (int i = 0; i < 2; ++i)
    if (eng::Entity* panel = w.find("打榜")) panel->setActive(false);
}

void ggjiangli::刷新(eng::World& w) {
  if (eng::Entity* canvas = w.find("Canvas"))
    if (auto* bar = canvas->get<UI_jingyan>()) bar->刷新();
}

void ggjiangli::save(eng::World& w) {
  if (eng::Entity* e = w.find("save"))
    if (auto* s = e->get<game::save>()) s->savegame();
}

void ggjiangli::kan(int kind) { request(world(), kind); }

void ggjiangli::request(eng::World& w, int kind) { w.service<AdRewards>().request(kind); }

AdRewards::AdRewards(eng::World& world) : world_(world) {
  // The callback captures this, so it may run only while this service is alive.
  world.service<eng::platform::Ads>().subscribe([this](const eng::platform::AdReport& r) { handle(r); });
}

void AdRewards::request(int kind) {
  // A later request replaces the pending one, whether or not the earlier advert ever reported.
  pendingKind_ = kind;
  // Allows one payment for the new request. The flag begins as true, so a report that comes before
  // any request pays nothing.
  paid_ = false;
  // Only the newest number is kept: after requests 7 and 8, a reward for 7 no longer matches.
  pendingRequest_ = world_.service<eng::platform::Ads>().request();
}

void AdRewards::handle(const eng::platform::AdReport& r) {
  if (r.event != eng::platform::AdEvent::Rewarded || !r.valid) return;
  // A reward pays the request it answers, once: a repeated or stale report pays nothing.
  if (paid_ || r.request != pendingRequest_) return;
  // Set before the bonus runs, so a repeat arriving during the payment is turned away as well.
  paid_ = true;
  switch (pendingKind_) {
    case ggjiangli::kRevive: ggjiangli::FH(world_); break;
    case ggjiangli::kGold: ggjiangli::JB(world_); break;
    case ggjiangli::kStamina: ggjiangli::TL(world_); break;
    case ggjiangli::kAutoPickup: ggjiangli::ZDX(world_); break;
    case ggjiangli::kRefresh: ggjiangli::刷新(world_); break;
    default: break;
  }
  if (eng::Entity* label = world_.find(kStatusLabel)) setShownText(*label, kArrived);
  ggjiangli::save(world_);
}

}  // namespace game
