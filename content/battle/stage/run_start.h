#pragma once
// The run's start, written down once: the components whose start steps prepare the run state, attached in
// the order in which those starts must run.
namespace eng {
class Entity;
class World;
}  // namespace eng
namespace game {
struct MyData;
}

namespace content {

// Attaches, first to last, the rows of the run's start (run_start.cpp). The World runs the start steps of a
// freshly built scene in the order their components were added, so this order is the order of the start.
// A start that reads or writes what these rows do takes a row there; starts that touch nothing of theirs
// (the experience bar's boss life and empty bar) stay with their own builders. One start comes after the
// rows by its builder's place: the run end's, which copies the level table into the profile, is the stage's
// last builder, so the hero has read the level as saved before the copy.
void addRunStart(eng::World& world, eng::Entity& hero, game::MyData* md);

}  // namespace content
