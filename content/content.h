#pragma once
namespace eng {
class World;
}

namespace content {

// Registers every scene, template and asset record of the game with the World. The first scene registered
// is the one the game opens with.
void registerAll(eng::World& world);

}  // namespace content
