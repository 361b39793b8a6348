/*
 * Samples the running stage at the end of each frame and turns the samples into the two text lines
 * a run reports. endFrame collects counts and times from the monsters, the stage clock and the
 * run-state record; summary and tally only read them, along with the records, and format them.
 * summary and runOver both take the result from the outcome helper, so the printed result and the
 * decision to stop rest on the same test.
 */
#include "game/tools/run_stats.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"

namespace game {

void RunStats::endFrame(eng::World& world) {
  world.findWithTag(names::kMonsterTag, monsters_);
  const int alive = int(monsters_.size());
  aliveMax = std::max(aliveMax, alive);
  // Added up before the early returns below, so boss times count from the start of the scene even
  // if the stage clock is found later.
  sceneTime_ += world.time().deltaTime;
  // The stage clock is looked for twice a second until it is found; then it is held.
  Timee* clock = clock_.get();
  if (!clock && world.time().frameCount % 30 == 0) {
    world.forEachActiveComponent([&clock](eng::Component& c) {
      if (!clock) clock = eng::componentCast<Timee>(&c);
    });
    clock_ = clock;
  }
  if (!clock) return;
  // A false v on the clock means the boss phase, which owns the last entry. Other minutes are
  // clamped to 0..4, so a clock at minute 7 before the boss phase still counts in entry 4 and
  // never mixes with the boss entry.
  const bool bossPhase = !clock->v;
  const int minute = bossPhase ? kMinutes - 1 : std::clamp(clock->c, 0, kMinutes - 2);
  // levelUps is a running total, so only the growth since the last look is credited: 5 now against
  // 3 seen adds 2 to the current minute.
  if (levelUps > levelUpsSeen_) {
    levelUpsInMinute[minute] += levelUps - levelUpsSeen_;
    levelUpsSeen_ = levelUps;
  }
  // c counts from 0, so 3 and 4 are the fourth and fifth minutes. One sample a frame is summed
  // here, and tally divides by the frames.
  if (!bossPhase && (clock->c == 3 || clock->c == 4)) {
    aliveLateSum += alive;
    ++aliveLateFrames;
  }
  if (!bossPhase || !world.assets().hasRecord(records::kRunState)) return;
  const auto* md = world.assets().load<MyData>(records::kRunState);
  // A negative time means not yet, so this latches on the first frame of the boss phase only.
  if (bossCameAt < 0) {
    bossCameAt = sceneTime_;
    lifeAtBoss = lowestInFight = md->生命;
  }
  // Once the boss has fallen, the lowest life is frozen; the frame of the fall itself still
  // counts, as the minimum is taken before the fall is recorded.
  if (bossFellAt >= 0) return;
  lowestInFight = std::min(lowestInFight, md->生命);
  if (md->boss生命 <= 0) bossFellAt = sceneTime_;
}

namespace {

// The defaults are what summary prints when no stage clock is in the scene.
struct Outcome {
  std::string clock = "-";
  std::string boss = "-";
  const char* result = "running";
  MyData* md = nullptr;
};

Outcome outcome(eng::World& world) {
  Outcome o;
  bool bossCame = false, inBattle = false;
  world.forEachActiveComponent([&](eng::Component& c) {
    if (auto* t = eng::componentCast<Timee>(&c)) {
      o.clock = std::to_string(t->c) + ":" + (t->b < 10 && t->b >= 0 ? "0" : "") + std::to_string(t->b);  // 0:05
      bossCame = !t->v;
      if (bossCame && t->cc) o.boss = t->cc->name();
      inBattle = true;
    }
  });
  // Without a stage clock the run record is not consulted, so life values left in it cannot decide
  // a result outside a stage.
  if (!inBattle || !world.assets().hasRecord(records::kRunState)) return o;
  o.md = world.assets().load<MyData>(records::kRunState);
  // Defeat is tested first: if hero and boss are both at 0, the run is lost. Victory also needs
  // the boss phase, so a boss life of 0 before then does not count.
  if (o.md && o.md->生命 <= 0)
    o.result = "defeat";
  else if (o.md && bossCame && o.md->boss生命 <= 0)
    o.result = "victory";
  return o;
}

}  // namespace

bool RunStats::inBattle(eng::World& world) {
  bool found = false;
  world.forEachActiveComponent([&found](eng::Component& c) { found = found || eng::componentCast<Timee>(&c) != nullptr; });
  return found;
}

bool RunStats::runOver(eng::World& world) const {
  // Looked up at most every half second of frames: the lookup walks the components.
  if (world.time().frameCount % 30 != 0) return false;
  // The string_view compares the characters; two const char pointers would compare addresses.
  if (std::string_view(outcome(world).result) == "running") return false;
  // Over once the run's end has settled it: paid, shown and saved. The fatal hit may land after the run end
  // looked this frame, and the line then would show the profile before the payout.
  bool settled = true;
  // Each gameover found must have s set. With none in the scene, settled stays true and the result
  // alone ends the run.
  world.forEachActiveComponent([&settled](eng::Component& c) {
    if (auto* end = eng::componentCast<gameover>(&c)) settled = settled && end->s;
  });
  return settled;
}

std::string RunStats::summary(eng::World& world, std::uint64_t seed) const {
  Outcome o = outcome(world);
  const std::string& clock = o.clock;
  MyData* md = o.md;
  const char* result = o.result;
  // What the profile holds at exit, as the top bar of the start screen would show it.
  const zb* profile = world.assets().hasRecord(records::kProfile) ? world.assets().load<zb>(records::kProfile) : nullptr;
  char buf[384];
  std::snprintf(buf, sizeof buf,
                "run: scene=%s seed=%llu clock=%s kills=%d alive_max=%d life=%.1f level_ups=%d result=%s boss=%s "
                "gold=%d stamina=%d level=%d",
                world.sceneName().c_str(), static_cast<unsigned long long>(seed), clock.c_str(), kills, aliveMax,
                md ? md->生命 : 0.0f, levelUps, result, o.boss.c_str(), profile ? profile->金币 : 0,
                profile ? profile->体力 : 0, profile ? profile->lv : 0);
  return buf;
}

std::string RunStats::tally(eng::World& world) const {
  const MyData* md = world.assets().hasRecord(records::kRunState) ? world.assets().load<MyData>(records::kRunState) : nullptr;
  // Both moments are needed: 300.0 and 342.5 give 42.5, while a boss that is still standing gives
  // -1.
  const double fight = bossCameAt >= 0 && bossFellAt >= 0 ? bossFellAt - bossCameAt : -1.0;
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "tally: boss_came=%.1f boss_fight=%.1f life_max=%d life_at_boss=%.0f lowest_in_fight=%.0f "
                "level_ups_by_minute=%d,%d,%d,%d,%d,%d alive_late=%.1f",
                bossCameAt, fight, md ? md->生命上限 : 0, lifeAtBoss, lowestInFight, levelUpsInMinute[0], levelUpsInMinute[1], levelUpsInMinute[2],
                levelUpsInMinute[3], levelUpsInMinute[4], levelUpsInMinute[5],
                aliveLateFrames ? aliveLateSum / aliveLateFrames : 0.0);
  std::string out = buf;
  static constexpr const char* kWeaponWords[] = {"flame", "darts", "missile", "wheel", "halo", "poison", "stone"};
  // The words are matched to RunTally's weapons by index, so their order matters too; the assert
  // catches only a wrong count.
  static_assert(std::size(kWeaponWords) == RunTally::kWeapons, "one word per weapon");
  out += " damage=";
  const auto* tally = world.findService<RunTally>();
  const double total = tally ? double(tally->dealtTotal()) : 0.0;
  for (int i = 0; i < RunTally::kWeapons; ++i) {
    // 50 of 200 damage prints as 25.0. Without a tally the total is 0, so this test also keeps the
    // null pointer from being used.
    const double share = total > 0 ? 100.0 * double(tally->dealtBy(i)) / total : 0.0;
    std::snprintf(buf, sizeof buf, "%s%s:%.1f", i ? "," : "", kWeaponWords[i], share);
    out += buf;
  }
  // What hurt the hero in the last ten seconds, the most first: after a defeat, what took the last of it.
  if (tally) {
    RunTally::Recap recap;
    const int n = tally->recap(world.time().time, recap);
    out += " hurt_by=";
    for (int i = 0; i < n && i < 4; ++i) {
      std::snprintf(buf, sizeof buf, "%s%s:%.0f", i ? "," : "", recap[i].name ? recap[i].name : "?", recap[i].amount);
      out += buf;
    }
  }
  return out;
}

}  // namespace game
