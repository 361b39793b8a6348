#pragma once
#include <string>
#include <string_view>
// Shared names of the battle's content: template paths, draw layers and physics layers.
namespace eng {
class World;
class Entity;
}

namespace content {

namespace paths {
inline constexpr const char* kDeathPuff = "fx/death_puff";
inline constexpr const char* kGem = "pickups/gem";
inline constexpr const char* kDamageNumber = "fx/damage_number";
inline constexpr const char* kCasterBolt = "shots/caster_bolt";
inline constexpr const char* kSkillPlaceholder = "skills/N";
}  // namespace paths

// Sorting orders of the world's renderers, back to front.
namespace layers {
inline constexpr int kFloor = -100;
inline constexpr int kWalls = -90;
inline constexpr int kShadow = -20;
inline constexpr int kPickups = -10;
inline constexpr int kMonsters = 0;
inline constexpr int kHero = 5;
inline constexpr int kHeroBar = 8;
inline constexpr int kProjectiles = 10;
inline constexpr int kEffects = 20;
inline constexpr int kNumbers = 50;
inline constexpr int kOverlay = 90;

// Physics layers, defined on first use: the hero, monsters, the arena's walls, enemy shots and skills.
int hero(eng::World& w);
int monster(eng::World& w);
int wall(eng::World& w);
int enemyShot(eng::World& w);
int skill(eng::World& w);
}  // namespace layers

void registerMonsterTemplates(eng::World& world);
// Builds the monster of that template path into root; false for a path that names no monster here.
bool buildMonster(eng::World& world, eng::Entity& root, std::string_view path);
// Builds the shot a monster fires (the caster's bolt) of that template path into root; false for any other.
bool buildMonsterShot(eng::World& world, eng::Entity& root, std::string_view path);
void registerSkillTemplates(eng::World& world);
void registerLookTemplates(eng::World& world);
// "skills/<name>/<level>" of weapon entry 0..6 at level 1..6.
std::string skillTemplatePath(int entry, int level);
// The damage per second that weapon entry 0..6 at level 1..6 deals to a crowd that fills its reach, with
// no attack total and no cooldown upgrade: the figure its table is tuned by (0 outside those ranges).
float crowdPerSecond(int entry, int level);
void registerStageScenes(eng::World& world);
}  // namespace content

namespace game {
struct MyData;
}
namespace eng {
class Entity;
}

namespace content {
// The experience bar, the level-up panel and the held-weapons bar on the canvas.
void buildExperienceUi(eng::World& world, eng::Entity& canvas, game::MyData* md);

}  // namespace content
