#pragma once
// The between-run scenes: the consent screen (the game's first scene), the title "chushi" and the start
// screen "star".
namespace eng {
class World;
}

namespace content {

inline constexpr const char* kConsentScene = "yinsi";
inline constexpr const char* kTitleScene = "chushi";
inline constexpr const char* kStartScene = "star";

// Registers the consent screen first of all scenes: it is the one the game opens with.
void registerConsentScene(eng::World& world);   // content/meta/flow/yinsi_scene.cpp
void registerTitleScene(eng::World& world);     // content/meta/flow/chushi_scene.cpp
void registerStartScene(eng::World& world);     // content/meta/flow/star_scene.cpp

}  // namespace content
