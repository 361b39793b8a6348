#pragma once
// The registration functions of each content file, called in order by registerAll.
namespace eng {
class World;
}

namespace content {

void registerRecords(eng::World& world);      // content/records.cpp
void registerShellScenes(eng::World& world);  // content/scenes/shell.cpp

}  // namespace content
