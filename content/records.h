#pragma once
// The shared asset records (profile, run state, level table, catalogues, talents) by path.
#include <string>

namespace eng {
class World;
}

namespace content {

// The folder holding the game's data files: "assets" beside the executable when it is there (an
// installed game), else the source tree's assets/ folder (a developer build).
const std::string& assetsDir();

void registerRecords(eng::World& world);

}  // namespace content
