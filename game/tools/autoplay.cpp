#include "game/tools/autoplay.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/hit.h"
#include "engine/assets/assets.h"
#include "engine/ui/element.h"
#include "game/battle/experience/experience.h"
#include "game/battle/paths.h"
#include "game/battle/shown_text.h"
#include "game/battle/stage/corridor.h"
#include "game/data/MyData.h"

namespace game {
namespace {

constexpr float kDangerRadius = 5.5f;   // monsters closer than this push the plan away
constexpr float kGemRadius = 8.0f;      // gems closer than this pull
constexpr float kWallMargin = 3.0f;     // walls closer than this push back
constexpr float kArenaX = 20.0f, kArenaY = 10.0f;
constexpr float kBigRadius = 0.8f;      // a monster this wide is a boss: fought from a distance
constexpr float kBossNear = 3.2f, kBossFar = 5.5f;
constexpr float kShotRadius = 2.2f;     // shots and bursts closer than this push hard
constexpr float kMarkerMargin = 1.3f;   // a warning marker pushes out to its edge plus this

eng::Vec3 flat(eng::Vec3 v) { return eng::Vec3(v.x, v.y, 0); }

// What a player sees coming: shots and bursts that hurt, the red markers and stripes that warn of them.
// Read from what is drawn and where, never from timers.
eng::Vec3 dodge(eng::World& world, eng::Vec3 h) {
  eng::Vec3 push(0.0f);
  world.forEachActiveComponent([&](eng::Component& c) {
    if (auto* r = eng::componentCast<eng::SpriteRenderer>(&c)) {
      if (!r->sprite || r->color.a < 0.05f || r->entity().name() != names::kWarning) return;
      eng::Vec2 size = r->drawSize();
      if (size.x < 2.0f * size.y) {  // a disc
        eng::Vec3 away = flat(h - r->transform().position());
        float d = glm::length(away), reach = r->drawSize().x * 0.5f + kMarkerMargin;
        if (d < reach) push += (d > 0.001f ? away / d : eng::Vec3(1, 0, 0)) * (3.0f * (reach - d) / reach + 0.5f);
      } else {
        // A stripe: step off its line, to the side the hero is already on.
        eng::Vec3 a = flat(r->transform().position()), along = flat(r->transform().right());
        float half = r->drawSize().x * 0.5f;
        if (glm::length(along) < 0.001f) return;
        along = glm::normalize(along);
        eng::Vec3 rel = h - a;
        float t = glm::dot(rel, along);
        if (std::abs(t) > half + 1.0f) return;
        eng::Vec3 side = flat(rel - along * t);
        float d = glm::length(side);
        if (d < 2.0f) push += (d > 0.001f ? side / d : eng::Vec3(-along.y, along.x, 0)) * (3.0f * (2.0f - d) / 2.0f + 0.5f);
      }
      return;
    }
    if (auto* n = eng::componentCast<hitn>(&c)) {
      if (n->entity().compareTag(names::kMonsterTag)) return;
      eng::Vec3 away = flat(h - n->transform().position());
      float d = glm::length(away);
      if (d < kShotRadius && d > 0.001f) push += away / d * (2.0f * (kShotRadius - d) / kShotRadius);
    }
  });
  return push;
}

}  // namespace

eng::Vec3 AutoplayBot::plan(eng::World& world) {
  eng::Entity* hero = world.find(names::kHero);
  if (!hero) return eng::Vec3(0.0f);
  eng::Vec3 h = hero->transform().position();
  eng::Vec3 push(0.0f);
  eng::Vec3 boss(0.0f);
  for (eng::Entity* m : world.findWithTag(names::kMonsterTag)) {
    eng::Vec3 away = h - m->transform().position();
    away.z = 0;
    float d = glm::length(away);
    auto* body = m->get<eng::CircleCollider2D>();
    if (body && body->radius > kBigRadius && d > 0.0001f) {
      // A boss: close enough for the weapons to reach it, never within its reach.
      d -= body->radius;
      if (d < kBossNear) boss += away / glm::length(away) * (kBossNear - d) * 1.5f;
      else if (d > kBossFar) boss -= away / glm::length(away) * 0.5f;
      continue;
    }
    if (d < kDangerRadius && d > 0.0001f) push += away / (d * d);
  }
  push += boss + dodge(world, h);
  eng::Vec3 pull(0.0f);
  float nearestGem = kGemRadius;
  for (eng::Entity* g : world.findWithTag("gem")) {
    eng::Vec3 to = g->transform().position() - h;
    to.z = 0;
    float d = glm::length(to);
    if (d < nearestGem && d > 0.0001f) {
      nearestGem = d;
      pull = to / d * 0.8f;
    }
  }
  // The walls a player sees: the wide arena's, or a corridor's, which stand much closer.
  float arenaX = kArenaX, arenaY = kArenaY, margin = kWallMargin;
  if (eng::Entity* e = world.find("corridor"))
    if (auto* walls = e->get<corridor>()) {
      arenaX = walls->halfWidth;
      arenaY = walls->halfHeight;
      margin = std::min(kWallMargin, 0.4f * std::min(arenaX, arenaY));
    }
  eng::Vec3 wall(0.0f);
  if (h.x > arenaX - margin) wall.x -= (h.x - (arenaX - margin)) / margin;
  if (h.x < -arenaX + margin) wall.x += (-arenaX + margin - h.x) / margin;
  if (h.y > arenaY - margin) wall.y -= (h.y - (arenaY - margin)) / margin;
  if (h.y < -arenaY + margin) wall.y += (-arenaY + margin - h.y) / margin;
  // Being cornered is the usual way to die: the walls weigh as much as the crowd.
  eng::Vec3 sum = push + pull + wall * 2.0f;
  if (glm::length(push) > 0.0001f && glm::length(sum) < 0.05f) {
    // Pushed equally from both sides: slip out sideways rather than stand still.
    sum = eng::Vec3(-push.y, push.x, 0);
  }
  return eng::normalizedOrZero(sum);
}

namespace {

eng::Entity* shownCard(eng::World& world, int i) {
  eng::Entity* panel = world.find("levelup");
  if (!panel) return nullptr;
  eng::Entity* card = panel->child("card" + std::to_string(i + 1));
  return card && card->activeInHierarchy() ? card : nullptr;
}

}  // namespace

int AutoplayBot::chooseCard(eng::World& world) {
  auto* md = world.assets().hasRecord(records::kRunState) ? world.assets().load<MyData>(records::kRunState) : nullptr;
  int best = -1, bestScore = 1 << 30;
  for (int i = 0; i < 3; ++i) {
    eng::Entity* card = shownCard(world, i);
    if (!card) continue;
    int entry = entryOfCardWord(getShownText(card->child("text")));
    int level = md && entry >= 0 && entry < int(md->cccc.size()) ? md->cccc[entry].lv : 0;
    int rank = entry < 0 ? 3 : entry < 7 ? (level > 0 ? 0 : 1) : 2;
    int score = rank * 100 + level;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

// Lifts the finger off the joystick first, then taps the chosen card: down, and up on the next frame.
bool AutoplayBot::pickCard(eng::World& world) {
  auto& ui = eng::ui::ui(world);
  if (state_ == State::CardPressed) {
    ui.pointerUp(cardAt_);
    state_ = State::Idle;
    ++cardsPicked;
    return true;
  }
  int choice = chooseCard(world);
  if (choice < 0) return false;
  if (state_ == State::Pressed || state_ == State::Steering) {
    ui.pointerUp(base_);
    state_ = State::Idle;
    return true;
  }
  reading_ += world.time().unscaledDeltaTime;
  if (reading_ < readSeconds) return true;
  reading_ = 0;
  auto* el = shownCard(world, choice)->get<eng::ui::Element>();
  if (!el) return false;
  auto r = el->screenRect();
  cardAt_ = eng::Vec2(r.x + r.w / 2, r.y + r.h / 2);
  ui.pointerDown(cardAt_);
  state_ = State::CardPressed;
  return true;
}

void AutoplayBot::input(eng::World& world) {
  if (state_ == State::CardPressed || chooseCard(world) >= 0) {
    if (pickCard(world)) return;
  }
  auto& ui = eng::ui::ui(world);
  eng::Vec3 dir = plan(world);
  bool wantMove = glm::length(dir) > 0.5f;
  switch (state_) {
    case State::Idle:
      if (!wantMove) return;
      ui.pointerDown(pressAt);
      state_ = State::Pressed;
      return;
    case State::Pressed:
      // The first move past the drag threshold is where the joystick's base lands.
      base_ = pressAt + eng::Vec2(ui.dragThreshold + 2.0f, 0.0f);
      ui.pointerMove(base_);
      state_ = State::Steering;
      idleFrames_ = 0;
      return;
    case State::CardPressed:
      return;
    case State::Steering:
      if (!wantMove) {
        if (++idleFrames_ > 20) {
          ui.pointerUp(base_);
          state_ = State::Idle;
        } else {
          ui.pointerMove(base_);
        }
        return;
      }
      idleFrames_ = 0;
      ui.pointerMove(base_ + eng::Vec2(dir.x, dir.y) * reach);
      return;
  }
}

}  // namespace game
