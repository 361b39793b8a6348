#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "game/battle/experience/LengQUe.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_parts.h"
#include "game/data/MyData.h"

namespace game {

void LengQUe::start() {
  md = world().assets().load<MyData>(records::kRunState);
  auto* ps = entity().get<eng::ParticleSystem>();
  if (!ps) return;
  ps->stop();
  // A cycle the cooldown would end at or below zero keeps a short one instead: the skill still fires.
  ps->setDuration(std::max(ps->duration() - float(cooldownLevel(md)), kShortestCycle));
  ps->play();
}

}  // namespace game
