/*
 * Runs the melee and ranged monsters: start fixes their life by the run's minute, update moves
 * them and passes the rest of the frame to liveOn, and particles arrive in onParticleCollision.
 * WDtime1 grows in update and takeDamage zeroes it, so further hits are refused until it exceeds
 * WDtime again. A hit only lowers life; the death is carried out by liveOn in a later update.
 */
#include "game/battle/monsters/guai.h"

#include <algorithm>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/hero/hit.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"
#include "game/presentation/sound_board.h"
#include "game/tools/run_stats.h"

namespace game {

// Minutes 1 to 7 use the table and minute 10 multiplies by 3.5; from 11 on, life is returned
// unchanged. A life of 19 becomes 38 at minute 4, 22 at minute 8 and 66.5 at minute 10.
float meleeLifeAtMinute(float life, int minute) {
  static constexpr float kFactor[] = {1, 1, 1.25f, 1.5f, 2, 2.25f, 2.5f, 2.75f};
  if (minute <= 0 || minute >= 11) return life;
  if (minute <= 7) return life * kFactor[minute];
  if (minute <= 9) return life + 3;  // minutes 8 and 9 add, not multiply
  return life * 3.5f;
}

// The bonus is added, not multiplied, so a life of 5 becomes 8 at minute 5. The range check also
// keeps the index inside the table's eleven entries.
float rangedLifeAtMinute(float life, int minute) {
  static constexpr float kBonus[] = {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  if (minute < 1 || minute > 10) return life;
  return life + kBonus[minute];
}

namespace {

int entryLevel(const MyData* md, int entry) {
  return md && int(md->cccc.size()) > entry ? md->cccc[entry].lv : 0;
}

// What both kinds do each frame besides moving: the flash fades, death, facing.
template <class M>
void liveOn(M& m, eng::Entity* hero) {
  auto& w = m.world();
  m.time += w.time().deltaTime;
  // The flash goes out once, a tenth of a second after the last hit (nothing else sets "_int").
  if (m.time > 0.1f && m.flashLit) {
    setMaterialFloat(m.cccs.get(), "_int", 0);
    m.flashLit = false;
  }
  eng::Vec3 at = m.transform().position();
  // The destroyPending check keeps a monster already marked for removal from dropping a second gem
  // or being counted as killed twice.
  if (m.life <= 0 && !m.entity().destroyPending()) {
    if (m.des) w.instantiate(m.des, at, eng::identityQuat());
    if (m.jingyan) w.instantiate(m.jingyan, at, eng::identityQuat());
    w.destroy(m.entity());
    if (auto* stats = w.template findService<RunStats>()) ++stats->kills;
    if (auto* tally = w.template findService<RunTally>()) tally->killed();
  }
  if (hero) m.transform().setLocalScale(at.x < hero->transform().position().x ? eng::Vec3(1, 1, 1) : eng::Vec3(-1, 1, 1));
}

// An accepted hit's damage, number and flash. Returns false for a particle without skill damage.
template <class M>
bool takeDamage(M& m, eng::Entity& other) {
  auto* h = other.get<hit>();
  if (!h) return false;
  auto& w = m.world();
  sounds::hitBy(w, other);
  int d = h->hit1;
  m.life -= float(d);
  if (auto* tally = w.template findService<RunTally>()) tally->dealt(h->skill, d, w.time().time);
  // Only the number on screen is enlarged: a hit of 3 shows roughly 300 to 600, while life falls
  // by 3.
  int shown = d * w.random().range(100, 200);
  setMaterialFloat(m.cccs.get(), "_int", 1);
  m.flashLit = true;
  showDamageNumber(w, m.text.get(), shown, float(d), m.transform().position());
  m.time = 0;
  // Starts the invulnerable time. A particle without a hit component returns earlier and does not
  // restart it.
  m.WDtime1 = 0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- guai

void guai::start() {
  md = world().assets().load<MyData>(records::kRunState);
  // The 3.8 is applied before the minute rule, so the flat 3 of minutes 8 and 9 is not enlarged by
  // it.
  life = meleeLifeAtMinute(life * 3.8f, md ? md->时间 : 0);
  zb = world().assets().load<game::zb>(records::kProfile);
}

void guai::update() {
  float dt = world().time().deltaTime;
  WDtime1 += dt;
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  if (hero) {
    eng::Vec3 dir = eng::normalizedOrZero(hero->transform().position() - transform().position());
    transform().setPosition(transform().position() + dir * speed * dt);
  }
  liveOn(*this, hero);
}

void guai::onParticleCollision(eng::Entity& other) {
  if (!md) return;
  int steal = (zb ? zb->吸血 : 0) + entryLevel(md, MyData::吸血);
  md->生命 += float(steal) * 0.05f;  // on every touch, even while invulnerable, uncapped
  if (!(WDtime1 > WDtime)) return;
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  if (hero) {
    // k is a share of the distance to the hero, so distant monsters are pushed further. With 击退 1,
    // a profile total of 4 and level 2, k is (1 + 2) * 0.1 = 0.3, and a monster 5 units away ends
    // at 6.5.
    float k = (击退 * (float(zb ? zb->击退 : 0) * 0.25f) + float(entryLevel(md, MyData::击退))) * 0.1f;
    eng::Vec3 p = transform().position();
    transform().setPosition(p + (p - hero->transform().position()) * k);
  }
  // Cutting to the maximum here also removes any excess left by the uncapped gain above.
  md->生命 = std::min(md->生命 + std::min(float(steal) * 0.008f, 5.0f), float(md->生命上限));
  takeDamage(*this, other);
}

// ---------------------------------------------------------------- guai_YuanCHeng

void guai_YuanCHeng::start() {
  md = world().assets().load<MyData>(records::kRunState);
  life = rangedLifeAtMinute(life, md ? md->时间 : 0);
}

void guai_YuanCHeng::update() {
  float dt = world().time().deltaTime;
  WDtime1 += dt;
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  if (hero) {
    eng::Vec3 toHero = hero->transform().position() - transform().position();
    // Measured before the step, so a monster that walks into range this frame switches its gun on
    // in the next.
    bool far = glm::length(toHero) > Distance;
    if (far) transform().setPosition(transform().position() + eng::normalizedOrZero(toHero) * speed * dt);
    if (butt) butt->setActive(!far);
  }
  liveOn(*this, hero);
}

void guai_YuanCHeng::onParticleCollision(eng::Entity& other) {
  if (!md) return;
  // Unlike the melee kind, only the run's upgrade level counts here, not the profile's total.
  int steal = entryLevel(md, MyData::吸血);
  md->生命 += float(steal) * 0.05f;
  if (!(WDtime1 > WDtime)) return;
  if (eng::Entity* hero = keptHero_.get(world(), names::kHero)) {
    // Level 4 with 击退 1 gives 0.1, so a monster 5 units away is pushed back by half a unit.
    float k = 击退 * (float(entryLevel(md, MyData::击退)) * 0.025f);
    eng::Vec3 p = transform().position();
    transform().setPosition(p + (p - hero->transform().position()) * k);
  }
  md->生命 = std::min(md->生命 + float(steal) * 0.008f, float(md->生命上限));
  takeDamage(*this, other);
}

}  // namespace game
