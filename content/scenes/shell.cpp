// The shell's own scene: what the game opens with until the real screens exist.
#include "content/parts.h"
#include "content/sounds/sounds.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "game/presentation/sound_keys.h"

namespace content {
namespace {

// Turns its entity slowly: enough to see that frames run.
struct Spinner : eng::ComponentOf<Spinner> {
  float degreesPerSecond = 45.0f;
  void update() override {
    auto& t = transform();
    t.setLocalRotation(t.localRotation() * eng::quatFromZDegrees(degreesPerSecond * world().time().deltaTime));
  }
};

void buildShell(eng::World& world) {
  auto& root = world.create("shell");
  root.add<Spinner>();
  sounds::addSceneSound(world, game::sounds::kMusicCalm);
}

}  // namespace

void registerShellScenes(eng::World& world) { world.scenes().add("shell", buildShell); }

}  // namespace content
