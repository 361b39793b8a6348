/*
 * Drives the skill objects: emitters that spawn on a timer, shots that aim and move, and lightning
 * beams stretched between the hero and monsters. Targets come from the monster registry, whose
 * list is read as having the nearest at its end. The cooldown level from the run state shortens
 * the emitters' waits. Beams are laid again each frame and destroy their own entity when they have
 * no target to strike.
 */
#include "game/battle/skill_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/guai_arr.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

// Gives 0 without a run state or when its list is too short, which leaves the waits at full
// length.
int cooldownLevel(const MyData* md) {
  return md && int(md->cccc.size()) > MyData::冷却 ? md->cccc[MyData::冷却].lv : 0;
}

namespace {

constexpr float kIntervalFloor = 0.5f;
constexpr float kBeamLift = 0.4f;
constexpr float kBeamReach = 5.0f;

MyData* runState(eng::World& w) { return w.assets().load<MyData>(records::kRunState); }

eng::Entity* hero(eng::World& w) { return w.find(names::kHero); }

// Turns t about z so its right axis points at target.
void faceRight(eng::Transform& t, eng::Vec3 target) {
  eng::Vec3 d = target - t.position();
  // atan2 uses the signs of both parts, so every direction works: a target straight above gives 90
  // degrees.
  float degrees = std::atan2(d.y, d.x) * 57.29578f;
  t.setRotation(glm::angleAxis(degrees * eng::kDeg2Rad, eng::Vec3(0, 0, 1)));
}

// A beam: one unit along its forward axis, stretched from the source (lifted) to the target.
void beam(eng::Transform& t, eng::Vec3 source, eng::Vec3 target) {
  t.setPosition(source + eng::Vec3(0, kBeamLift, 0));
  t.lookAt(target, eng::Vec3(1, 0, 0));
  // The z scale is the beam's length, 3 for a target 3 units away; Shandian2::update() reads it
  // back as such.
  t.setLocalScale(eng::Vec3(1, 1, glm::distance(source, target)));
}

// The k-th nearest (1 = nearest) of a registry snapshot, or null when the list is shorter.
eng::Entity* kthNearest(const std::vector<eng::Ref<eng::Entity>>& s, int k) {
  // The nearest is last, so of 5 entries k = 1 takes index 4 and k = 2 index 3. The ref found
  // there may still be null.
  int n = int(s.size());
  if (k < 1 || k > n) return nullptr;
  return s[n - k].get();
}

}  // namespace

// ---------------------------------------------------------------- emitters

template <class T>
void PeriodicEmitter<T>::start() {
  // Keeps the base wait, because the emitters overwrite time on every update.
  sstime = time;
  md = runState(this->world());
}

template <class T>
float PeriodicEmitter<T>::flooredInterval() const {
  // From a base of 2, level 3 gives 2 - 0.6 = 1.4, while level 8 would give 0.4 and is held at
  // 0.5.
  return std::max(sstime - 0.2f * float(cooldownLevel(md)), kIntervalFloor);
}

template <class T>
void PeriodicEmitter<T>::countAndFire(float threshold) {
  auto& w = this->world();
  dela += w.time().deltaTime;
  if (dela > threshold) {
    if (b) w.instantiate(b, this->transform().position(), this->transform().rotation());
    // The count restarts at 0 and drops the excess, so one frame fires at most once.
    dela = 0;
  }
}

// The template's bodies are in this .cpp, so each emitter type needs its instantiation here to
// link from elsewhere.
template struct PeriodicEmitter<jig>;
template struct PeriodicEmitter<ffire_skill>;

void jig::update() {
  time = flooredInterval();
  countAndFire(time);
}

void ffire_skill::update() {
  int k = world().random().range(-1, 1);  // -1 or 0, drawn anew every frame
  time = flooredInterval();
  // With time at 2 the threshold is 1 or 2, so the shot comes on some frame after 1 second and at
  // the latest just past 2.
  countAndFire(time + float(k));
}

void du::start() {
  md = runState(world());
  // Taken off once: level 2 cuts 0.3 from ins, and a level gained later does not change this
  // object.
  ins += -0.15f * float(cooldownLevel(md));
  if (a) world().instantiate(a, transform().position() + eng::Vec3(-1.5f, 1.5f, 0), transform().rotation());
}

void du::update() {
  time += world().time().deltaTime;
  if (time < ins) return;
  // A fractional r rounds up: 2.5 runs for i = 0, 1 and 2, so three are spawned.
  for (int i = 0; float(i) < r; ++i) {
    float u = world().random().range(-r1, r1);
    float v = world().random().range(-r1, r1);
    if (a) world().instantiate(a, transform().position() + eng::Vec3(u, v, 0), transform().rotation());
  }
  time = 0;
}

// ---------------------------------------------------------------- aim and move

void fire::start() {
  auto* reg = findRegistry(world());
  eng::Entity* nearest = reg && !reg->s.empty() ? reg->s.back().get() : nullptr;
  // With no monster on the field, keep the way the object already faces.
  s = nearest ? nearest->transform().position() : transform().position() + transform().right();
  transform().lookAt(s, eng::Vec3(0, 1, 0));
}

void fire::update() {
  // The aim point stays as start() set it, so the object keeps turning towards that spot while it
  // follows the hero, even if the monster moves away.
  transform().lookAt(s, eng::Vec3(0, 1, 0));
  if (eng::Entity* h = hero(world())) transform().setPosition(h->transform().position());
}

void xfff::start() {
  auto* reg = findRegistry(world());
  int n = reg ? int(reg->s.size()) : 0;
  if (n == 0) {
    // Nothing to aim at: fly straight out along the object's own right axis.
    ss = eng::normalizedOrZero(transform().right());
    return;
  }
  // The upper bound is left out of the draw, so the index stays inside the list.
  eng::Entity* m = reg->s[world().random().range(0, n)].get();
  ss = m ? eng::normalizedOrZero(m->transform().position()) : eng::Vec3(0.0f);
}

void xfff::update() { transform().setPosition(transform().position() + ss * speed * world().time().deltaTime); }

void jianqi::update() {
  // Here time holds this frame's step, not a duration: speed 10 over 0.02 seconds gives 0.2 units.
  time = world().time().deltaTime * speed;
  transform().setPosition(transform().position() + transform().right() * time);
}

void lookat2d::update() {
  if (auto* reg = findRegistry(world())) faceRight(transform(), reg->ssccz()->position());
}

// Aims once, where lookat2d aims again on every frame.
void jig1::start() {
  if (auto* reg = findRegistry(world())) faceRight(transform(), reg->ssccz()->position());
}

void jianyu::start() {
  if (auto* reg = findRegistry(world())) transform().setPosition(reg->ssccz()->position());
}

void skillsize::start() {
  eng::Entity* h = hero(world());
  if (!h) return;
  // A hero exactly above or below counts as being on the right, so the object is not mirrored.
  bool heroRight = h->transform().position().x - transform().position().x >= 0;
  transform().setLocalScale(heroRight ? eng::Vec3(1, 1, 1) : eng::Vec3(-1, 1, 1));
}

// ---------------------------------------------------------------- chain lightning

void ShanDian::start() {
  ac = daley;
  if (!md) md = runState(world());
}

void ShanDian::update() {
  // Worked from the saved base each frame, so the cut does not build up: 3 at level 4 gives 2.2.
  daley = ac - 0.2f * float(cooldownLevel(md));
  int count = int(world().findWithTag(names::kMonsterTag).size());
  time += world().time().deltaTime;
  // The time keeps growing while there are fewer than num monsters, so the strike comes as soon as
  // enough are present.
  if (daley < time && count >= num) {
    if (a) world().instantiate(a);
    if (count >= 2 && b) world().instantiate(b);
    if (count >= 3 && c) world().instantiate(c);
    time = 0;
  }
}

void Shandian1::ssccz() {
  auto* reg = findRegistry(world());
  if (!reg || reg->s.empty()) return;
  s = reg->s;
  aaa = kthNearest(s, num);
  tr = aaa;
  eng::Entity* h = hero(world());
  if (start_ < 0 && h) transform().setPosition(h->transform().position() + eng::Vec3(0, kBeamLift, 0));
  if (!tr) {
    world().destroy(entity());
    return;
  }
  if (h) beam(transform(), h->transform().position(), tr->transform().position());
}

void Shandian1::start() {
  // Zero scale keeps the object invisible until ssccz() stretches it, and it stays so if there is
  // no monster.
  transform().setPosition(eng::Vec3(0.0f));
  transform().setLocalScale(eng::Vec3(0.0f));
  ssccz();
  eng::Entity* h = hero(world());
  // No target, or one out of reach: this beam does not strike.
  if (!tr || !h || glm::distance(tr->transform().position(), h->transform().position()) > kBeamReach)
    world().destroy(entity());
}

// The target picked in start() is kept while both ends are followed. A start_ below 0 makes the
// hero the source; otherwise play must already be set, or the beam is destroyed.
void Shandian1::update() {
  if (start_ < 0) play = hero(world());
  if (play) transform().setPosition(play->transform().position() + eng::Vec3(0, kBeamLift, 0));
  if (!tr || !play) {
    world().destroy(entity());
    return;
  }
  beam(transform(), play->transform().position(), tr->transform().position());
}

void Shandian2::ssccz() {
  auto* reg = findRegistry(world());
  if (!reg || reg->s.empty()) return;
  s = reg->s;
  aaa = kthNearest(s, num);
  tr = aaa;
  // Ranks begin at 1, so a negative start_ gives null here and update() uses the hero as the
  // source instead.
  aaa1 = kthNearest(s, start_);
  if (tr && aaa1) beam(transform(), aaa1->transform().position(), tr->transform().position());
}

void Shandian2::start() {
  ssccz();
  eng::Entity* h = hero(world());
  if (!tr || !h || glm::distance(tr->transform().position(), h->transform().position()) > kBeamReach)
    world().destroy(entity());
  // Undoes the stretch ssccz() may just have made, so nothing shows until update() lays the beam.
  transform().setPosition(eng::Vec3(0.0f));
  transform().setLocalScale(eng::Vec3(0.0f));
}

void Shandian2::update() {
  // The target is picked by rank again each frame, so unlike Shandian1 this beam can pass to
  // another monster when the order changes.
  ssccz();
  eng::Entity* source = start_ < 0 ? hero(world()) : aaa1.get();
  if (source) {
    transform().setPosition(source->transform().position() + eng::Vec3(0, kBeamLift, 0));
    if (tr) beam(transform(), source->transform().position(), tr->transform().position());
  }
  // A length still at the 0 set in start() means no beam could be laid, and ends the object just
  // as overreaching does.
  float length = transform().localScale().z;
  if (length > kBeamReach || length <= 0) world().destroy(entity());
}

}  // namespace game
