#pragma once
// Every sprite key the game's art draws (content/art registers the drawings). Ask for a sprite with
// world.assets().sprite(keys::hero) (or the same string). A key not listed here draws a magenta "missing"
// mark and logs one line.
//
// Sizes: characters, effects and pickups have a natural world size (a SpriteRenderer with size zero uses it);
// icons are 1 x 1 and meant for UI images; "ui/..." panels, buttons, frames and bars are made for
// ScreenDraw::nineSlice (or a plain stretch) and carry their slice border. Characters face right: a negative
// x scale turns them left. Effects are bright on black-transparent and look best with ShaderKind::Additive.
#include <array>
#include <string>

namespace content::keys {

// ---- hero and monsters (natural size in world units)
inline constexpr const char* hero = "hero";                        // 1.3 tall: blond swordsman, blue tunic, red scarf
inline constexpr const char* slime = "monster/slime";              // 1.0: slow, wide green dome
inline constexpr const char* bat = "monster/bat";                  // 0.9 x 0.7: fast, purple, wings spread
inline constexpr const char* skeleton = "monster/skeleton";        // 1.3: medium, bone-white, rusty blade
inline constexpr const char* elite = "monster/elite";              // 1.6: the charger, red horned beast
inline constexpr const char* caster = "monster/caster";            // 1.3: hooded robe, cyan staff orb
inline constexpr const char* spitter = "monster/spitter";          // 1.1: squat poison toad
inline constexpr const char* shieldBearer = "monster/shield";      // 1.4: goblin behind a tower shield
inline constexpr const char* orbThrower = "monster/orb";           // 1.1: one-eyed wisp holding a light orb
inline constexpr const char* whirlwind = "monster/whirl";          // 1.2: teal funnel of wind
inline constexpr const char* head = "monster/head";                // 1.0: flaming skull that lunges
inline constexpr const char* tether = "monster/tether";            // 0.9: spiked iron ball with a red core
inline constexpr const char* bossBrute = "boss/brute";             // 3.2: horned ogre with a club (boss)
inline constexpr const char* bossDasher = "boss/dasher";           // 3.0: armoured lancer beetle (boss1)
inline constexpr const char* bossSwift = "boss/swift";             // 2.6: winged demon (boss2)
inline constexpr const char* shadow = "fx/shadow";                 // 1.0 x 0.4: soft ground shadow

// ---- pickups
inline constexpr const char* gemSmall = "gem/blue";                // 0.4: experience gem
inline constexpr const char* gemMedium = "gem/green";              // 0.45
inline constexpr const char* gemLarge = "gem/purple";              // 0.55
inline constexpr const char* coin = "pickup/coin";                 // 0.45
inline constexpr const char* heart = "pickup/heart";               // 0.45

// ---- weapon skills: projectiles and effects (additive)
inline constexpr const char* flame = "fx/flame";                   // 0.8: flame tongue pointing right
inline constexpr const char* dart = "fx/dart";                     // 0.5: four-bladed throwing star
inline constexpr const char* missile = "fx/missile";               // 0.8 x 0.4: rocket pointing right
inline constexpr const char* wheel = "fx/wheel";                   // 0.9: saw blade
inline constexpr const char* lightning = "fx/lightning";           // 2.0 x 0.5: bolt strip, for LineRenderer beams
inline constexpr const char* halo = "fx/halo";                     // 1.5: electric ring around the hero
inline constexpr const char* poisonPool = "fx/poison";             // 1.6 x 1.1: bubbling green pool
inline constexpr const char* bubble = "fx/bubble";                 // 0.3: poison bubble particle
inline constexpr const char* stone = "fx/stone";                   // 0.7: falling rock
inline constexpr const char* explosion = "fx/explosion";           // 1.4: fiery burst
inline constexpr const char* spark = "fx/spark";                   // 0.5: four-point hit glint
inline constexpr const char* glow = "fx/glow";                     // 1.0: soft white light, tint it
inline constexpr const char* shockRing = "fx/ring";                // 1.0: thin shock-wave ring, tint it
inline constexpr const char* smoke = "fx/smoke";                   // 1.0: grey puff (normal blend)
inline constexpr const char* dust = "fx/dust";                     // 0.9: impact dust ring (normal blend)
inline constexpr const char* slash = "fx/slash";                   // 1.2: white crescent swipe
inline constexpr const char* star = "fx/star";                     // 0.5: gold sparkle (level-up, pickups)

// ---- enemy attacks
inline constexpr const char* bulletRed = "bullet/red";             // 0.35: caster and boss shots
inline constexpr const char* bulletGreen = "bullet/green";         // 0.35: poison glob
inline constexpr const char* bulletPurple = "bullet/purple";       // 0.5: heavy boss shot
inline constexpr const char* bulletOrb = "bullet/orb";             // 0.45: light orb
inline constexpr const char* telegraph = "fx/telegraph";           // 1.0: red warning disc with a rim
inline constexpr const char* telegraphLine = "fx/telegraph_line";  // 2.0 x 0.25: red warning stripe (LineRenderer)
inline constexpr const char* hurt = "fx/hurt";                     // 9 x 16: red screen edges, the hero's hit overlay

// ---- arena floors: a 2 x 2 tile (repeat it with SpriteRenderer::tile = {2, 2}) and a 2 x 0.6 wall strip
//      for the arena's edges (tile = {2, 0.6}; turn it 90 degrees for the sides; its lit face is its top)
inline constexpr const char* floorMeadow = "floor/meadow";
inline constexpr const char* floorCrypt = "floor/crypt";
inline constexpr const char* floorLava = "floor/lava";
inline constexpr const char* floorIce = "floor/ice";
inline constexpr const char* edgeMeadow = "floor/meadow/edge";
inline constexpr const char* edgeCrypt = "floor/crypt/edge";
inline constexpr const char* edgeLava = "floor/lava/edge";
inline constexpr const char* edgeIce = "floor/ice/edge";

// ---- icons (1 x 1; a dark round badge behind the symbol)
// The seven weapon skills in the order of the run's upgrade entries 0 to 6.
inline constexpr std::array<const char*, 7> skillIcons = {
    "icon/skill/flame", "icon/skill/darts", "icon/skill/missile", "icon/skill/wheel",
    "icon/skill/halo",  "icon/skill/poison", "icon/skill/stone"};
// The five stat upgrades, entries 7 to 11: move speed, attack, life steal, knockback, cooldown.
inline constexpr std::array<const char*, 5> statIcons = {
    "icon/stat/speed", "icon/stat/attack", "icon/stat/lifesteal", "icon/stat/knockback", "icon/stat/cooldown"};
// Upgrade entry 0..11 to its icon key.
inline const char* upgradeIcon(int entry) {
  if (entry >= 0 && entry < 7) return skillIcons[entry];
  if (entry >= 7 && entry < 12) return statIcons[entry - 7];
  return "icon/unknown";
}
inline constexpr const char* iconGold = "icon/gold";
inline constexpr const char* iconStamina = "icon/stamina";      // lightning bolt in a green drop
inline constexpr const char* iconExp = "icon/exp";
inline constexpr const char* iconChest = "icon/chest";          // the cheap chest
inline constexpr const char* iconChestRare = "icon/chest_rare";  // the better chest
inline constexpr const char* iconLock = "icon/lock";
inline constexpr const char* iconStar = "icon/star";             // filled level star (cards)
inline constexpr const char* iconStarEmpty = "icon/star_empty";
inline constexpr const char* iconSettings = "icon/settings";
inline constexpr const char* iconGift = "icon/gift";
inline constexpr const char* iconSweep = "icon/sweep";
inline constexpr const char* iconPause = "icon/pause";
inline constexpr const char* iconClose = "icon/close";
inline constexpr const char* iconSound = "icon/sound";
inline constexpr const char* iconMusic = "icon/music";
inline constexpr const char* iconJoystick = "icon/joystick";
inline constexpr const char* iconAdvert = "icon/advert";         // play button on a screen: rewarded video
inline constexpr const char* iconSkull = "icon/skull";           // kill counter
inline constexpr const char* iconClock = "icon/clock";
// The bottom tab bar: battle, equipment, runes, shop, talents.
inline constexpr std::array<const char*, 5> tabIcons = {"icon/tab/battle", "icon/tab/equip", "icon/tab/rune",
                                                         "icon/tab/shop", "icon/tab/talent"};

// ---- equipment and runes (1 x 1), in the quality colours 蓝 紫 橙 红 (index 0..3 of the quality enums)
inline constexpr std::array<const char*, 4> qualityNames = {"blue", "purple", "orange", "red"};
// Slots in the order of the slot enumeration: clothes, weapon, trousers, gloves, shoes, necklace.
inline constexpr std::array<const char*, 6> slotNames = {"clothes", "weapon", "trousers", "gloves", "shoes", "necklace"};
// "equip/<slot>/<quality>", e.g. "equip/weapon/orange". Out-of-range numbers give an unknown key.
inline std::string equipIcon(int slot, int quality) {
  if (slot < 0 || slot >= 6 || quality < 0 || quality >= 4) return "equip/unknown";
  return std::string("equip/") + slotNames[slot] + "/" + qualityNames[quality];
}
// Empty-slot silhouettes for the six equipped slots: "equip/<slot>/empty".
inline std::string equipEmptyIcon(int slot) {
  if (slot < 0 || slot >= 6) return "equip/unknown";
  return std::string("equip/") + slotNames[slot] + "/empty";
}
// Rune kinds by the stat they raise: attack, life steal, move, knockback, cooldown, armour.
inline constexpr std::array<const char*, 6> runeNames = {"attack", "lifesteal", "move", "knockback", "cooldown", "armor"};
// "rune/<kind>/<quality>", e.g. "rune/armor/red".
inline std::string runeIcon(int kind, int quality) {
  if (kind < 0 || kind >= 6 || quality < 0 || quality >= 4) return "rune/unknown";
  return std::string("rune/") + runeNames[kind] + "/" + qualityNames[quality];
}
inline constexpr const char* runeSocket = "rune/socket";  // an empty rune socket

// ---- interface (for ScreenDraw::nineSlice; the number is the slice border in canvas pixels that looks right)
inline constexpr const char* panel = "ui/panel";                  // 40: dark rounded panel with a gold rim
inline constexpr const char* panelDark = "ui/panel_dark";         // 32: plain dark inset box (lists, slots)
inline constexpr const char* panelLight = "ui/panel_light";       // 32: parchment card (level-up cards)
inline constexpr const char* button = "ui/button";                // 40: gold main button
inline constexpr const char* buttonBlue = "ui/button/blue";       // 40
inline constexpr const char* buttonGreen = "ui/button/green";     // 40
inline constexpr const char* buttonRed = "ui/button/red";         // 40
inline constexpr const char* buttonGray = "ui/button/gray";       // 40: disabled look
inline constexpr const char* tab = "ui/tab";                      // 24: bottom tab, idle
inline constexpr const char* tabActive = "ui/tab/active";         // 24: bottom tab, selected
// Item frames in the quality colours (index 0..3) and the empty one.
inline constexpr std::array<const char*, 4> frames = {"ui/frame/blue", "ui/frame/purple", "ui/frame/orange", "ui/frame/red"};
inline constexpr const char* frameEmpty = "ui/frame/empty";       // 28 for all frames
inline constexpr const char* barBack = "ui/bar/back";             // 20: dark bar groove
inline constexpr const char* barLife = "ui/bar/life";             // 20: red fill (hero, monsters)
inline constexpr const char* barExp = "ui/bar/exp";               // 20: blue fill
inline constexpr const char* barBoss = "ui/bar/boss";             // 20: purple fill
inline constexpr const char* barStamina = "ui/bar/stamina";       // 20: green fill
inline constexpr const char* joystickBase = "ui/joystick/base";   // plain image, 1 x 1
inline constexpr const char* joystickKnob = "ui/joystick/knob";   // plain image, 1 x 1
inline constexpr const char* ribbon = "ui/ribbon";                // 4 x 1 plain image: title banner
inline constexpr const char* bannerVictory = "ui/banner/victory"; // 4 x 2 plain image: gold wings and laurel
inline constexpr const char* bannerDefeat = "ui/banner/defeat";   // 4 x 2 plain image: cracked grey shield
inline constexpr const char* logo = "ui/logo";                    // 2 x 2 plain image: the title's flame emblem
inline constexpr const char* white = "ui/white";                  // a white square: tinted rectangles, bars
inline constexpr const char* circle = "ui/circle";                // a white disc
inline constexpr const char* unknownIcon = "icon/unknown";        // a grey question mark

}  // namespace content::keys
