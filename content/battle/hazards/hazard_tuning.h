#pragma once
// Hazard monsters: each brings one new danger, and each shows it before it hurts.

namespace content::tuning {

struct Hazard {
  const char* path;
  const char* name;  // as the recap after a defeat names it (its attacks add their own word)
  float speed, life;  // life as on a melee monster's template: the monster multiplies it by 3.8 and the minute
  int touchDamage;
  float radius;
};

// The charger: stands, shows its aim line at the hero for a second, then charges 5 units.
inline constexpr Hazard elite{"monsters/elite", "精英怪", 0.0f, 6.0f, 6, 0.55f};
inline constexpr float kEliteAimSeconds = 1.0f;
// The spitter: a slow toad that puffs out a ring of slow poison globs every few seconds.
inline constexpr Hazard spitter{"monsters/spitter", "毒蟾", 0.9f, 3.0f, 2, 0.45f};
inline constexpr float kSpitInterval = 3.5f, kSpitSpeed = 2.4f;
inline constexpr float kSpitWarn = 0.5f;  // it puffs up this long before the globs come out
inline constexpr int kSpitDamage = 4, kSpitGlobs = 8;
// The shield-bearer: walks behind a turning ring of four orbs.
inline constexpr Hazard shield{"monsters/shield", "盾卫", 1.1f, 4.0f, 3, 0.5f};
inline constexpr float kShieldInterval = 4.0f;
inline constexpr float kShieldWarn = 0.5f;  // a new set of orbs forms, harmless, this long before it hurts
inline constexpr int kShieldDamage = 4;
// The orb thrower: drops marked light bursts around itself.
inline constexpr Hazard orb{"monsters/orb", "光球怪", 1.0f, 2.5f, 2, 0.4f};
inline constexpr float kOrbInterval = 2.6f, kOrbScatter = 3.0f, kOrbWarn = 0.8f;
inline constexpr int kOrbDamage = 6;
// The lunging head on its iron body: every 4 s the head glows, then snaps at the hero. It snaps only at a
// hero within its reach of the head, which is on screen: the battle view reaches 6.3 units to either side
// of the hero and 9.3 above and below it. Its lure stays within its leash of the head, so no snap goes
// farther than that.
inline constexpr Hazard head{"monsters/head", "锁链怪", 0.9f, 5.0f, 3, 0.42f};
inline constexpr int kHeadDamage = 4;  // per touch while the head is on the hero: it bites again every quarter second
inline constexpr float kHeadReach = 4.5f, kHeadLeash = 3.5f;
inline constexpr float kHeadLungeAt = 2.9f, kHeadWarn = 0.6f;  // into its 4 s loop; the glow before it
// The whirlwind drifts after the hero for a while and cannot be killed: walk around it.
inline constexpr const char* kWhirlwind = "hazards/whirlwind";
inline constexpr float kWhirlSpeed = 1.3f, kWhirlLife = 9.0f;
inline constexpr float kWhirlWarn = 0.6f;  // it gathers, harmless, this long before it hurts
inline constexpr int kWhirlDamage = 3;
// The vent opens under the hero: a marker, then a stream of sparks.
inline constexpr const char* kVent = "hazards/vent";
inline constexpr float kVentWarn = 1.2f, kVentLife = 2.6f;
inline constexpr int kVentDamage = 4;

}  // namespace content::tuning
