#include "game/battle/run_end/gameover.h"

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/run_end/ui_spine.h"
#include "game/battle/shown_text.h"
#include "game/data/candidates.h"
#include "game/data/paths.h"
#include "game/data/save.h"

namespace game {
namespace {

// Only the first hundred catalogue entries make up the drop pool.
constexpr std::size_t kDropPool = 100;

void setActive(const eng::Ref<eng::Entity>& e, bool on) {
  if (e) e->setActive(on);
}

void setText(const eng::Ref<eng::Entity>& e, int value) {
  if (e) setShownText(*e, std::to_string(value));
}

}  // namespace

void gameover::loadBanners() {
  auto& t = world().assets().templates();
  胜利 = t.has(kVictoryBanner) ? t.get(kVictoryBanner) : nullptr;
  失败 = t.has(kDefeatBanner) ? t.get(kDefeatBanner) : nullptr;
}

void gameover::start() {
  if (lv) lvint = lv->LVint;
  loadBanners();
  auto& assets = world().assets();
  zbb = assets.load<zb>(records::kProfile);
  zbkS = assets.load<zbk>(records::kCatalogue);
  copyTableToProfile();
  startLevel_ = lv ? lv->LV : zbb ? zbb->lv : 0;
  if (eng::Entity* e = world().find("save")) save = *e;
  istr = false;
  s = false;
}

void gameover::copyTableToProfile() {
  if (!zbb || !lv) return;
  zbb->lv = lv->LV;
  zbb->lvint = lv->LVint;
}

std::optional<zb::zzb> gameover::fga() { return zbb ? dropOfLevel(zbb->lv) : std::nullopt; }

std::optional<zb::zzb> gameover::dropOfLevel(int playerLevel) {
  if (!zbb || !zbkS) return std::nullopt;
  std::vector<zb::zzb> candidates;
  // A level with no blue entry in the pool falls back to the nearest lower one, so a gap in the
  // catalogue costs the player a better item, never the whole drop.
  for (int level = playerLevel; level >= 0 && candidates.empty(); --level)
    appendEquipmentCandidates(zbkS->zb, 0, kDropPool, zb::品质::蓝, level, candidates);
  if (candidates.empty()) {
    world().log().warning("RUN END: no blue item at or below level " + std::to_string(playerLevel) +
                          " in the drop pool; this victory drops nothing");
    return std::nullopt;
  }
  const int count = static_cast<int>(candidates.size());
  const int i = world().random().range(0, count - 1);
  return candidates[static_cast<std::size_t>(i)];
}

bool gameover::payExperience(std::int32_t experience) {
  if (!lv) return false;
  lv->LV = startLevel_;
  lv->LVint = lvint + experience;
  return levelCheck();
}

// Raises one level at most and drops the surplus: with 130 against a threshold of 100, LVint
// restarts at 0, not 30. Past the table's last entry nothing changes.
bool gameover::levelCheck() {
  if (!lv || lv->LV < 0 || static_cast<std::size_t>(lv->LV) >= lv->LV1.size()) return false;
  if (lv->LVint < lv->LV1[static_cast<std::size_t>(lv->LV)].lv) return false;
  lv->LV += 1;
  lv->LVint = 0;
  return true;
}

void gameover::placeBanner(const eng::Entity* banner) {
  if (banner && aa) world().instantiate(banner, *aa);
}

void gameover::victory() {
  placeBanner(胜利);
  // The gold and the drop come once a run, at the level it started at: a victory settled again (a revive
  // while the boss is down, the re-check) shows what it paid and pays nothing more.
  if (!victoryPaid_) {
    std::optional<zb::zzb> drop = dropOfLevel(startLevel_);
    ffzz = drop.value_or(zb::zzb{});
    dropped_ = drop.has_value();
    if (drop && zbb) zbb->a.push_back(ffzz);
    金币 = startLevel_ * 2 + 10;
    if (zbb) zbb->金币 += 金币;
    victoryPaid_ = true;
  }
  if (payExperience(JYmax)) setActive(imzb, zbb && zbb->装备格);
  if (imzb) setShownSprite(imzb.get(), ffzz.tex);
  if (!dropped_) setActive(imzb, false);
  if (aaa)
    if (auto* spine = aaa->get<ui_spine>()) spine->aa = "ender";
  setText(JY, JYmax);
  setText(JB, 金币);
  istr = true;
}

void gameover::defeat() {
  placeBanner(失败);
  if (payExperience(JYmin)) setActive(imzb, false);
  if (aaa)
    if (auto* spine = aaa->get<ui_spine>()) spine->aa = "ender2";
  istr = true;
  setActive(imzb, false);
  setText(JY, JYmin);
  setText(JB, 0);
}

void gameover::update() {
  loadBanners();
  if (!md) return;
  // The boss is checked first and victory sets istr, so if both lives run out in the same frame
  // the run counts as won.
  if (md->boss生命 <= 0 && !istr) victory();
  if (md->生命 <= 0 && !istr) defeat();
  if (md->boss生命 <= 0 || md->生命 <= 0) {
    if (!s) {
      setActive(aa, true);
      setActive(aaa, true);
      if (aaa)
        if (auto* spine = aaa->get<ui_spine>()) spine->vvv();
      // Comes after victory or defeat, so a level raised there reaches the profile before savegame
      // is called.
      copyTableToProfile();
      world().time().timeScale = 0;
    }
    s = true;
    if (save)
      if (auto* sv = save->get<game::save>()) sv->savegame();
  }
}

}  // namespace game
