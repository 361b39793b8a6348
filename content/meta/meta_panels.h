#pragma once
// The between-runs panels. Each builder attaches its panel under `parent` (an element that the panel
// fills) and wires it to the profile and to the scene's entity named "save", which must exist already.
// Every panel starts active; the screen that hosts it shows and hides it (a tab, a button).
#include "engine/fwd.h"

namespace content::meta {

eng::Entity& buildEquipmentPanel(eng::World& w, eng::Entity& parent);
eng::Entity& buildRunePanel(eng::World& w, eng::Entity& parent);
eng::Entity& buildShopPanel(eng::World& w, eng::Entity& parent);
// The sweep's button, cost and last result; its out-of-stamina notice hides the panel, and the
// notice's close button shows it again.
eng::Entity& buildSweepPanel(eng::World& w, eng::Entity& parent);
// The level label with the experience bar, the "天赋" button and the talent tree with its locks.
eng::Entity& buildTalentPanel(eng::World& w, eng::Entity& parent);
// The three toggles with their displays, the game's version and a "关闭" button that hides `closes`
// (the panel itself when null).
eng::Entity& buildSettingsPanel(eng::World& w, eng::Entity& parent, eng::Entity* closes = nullptr);

// Registers the template the fixed-item purchase shows ("ins/礼包文字t") and one preview scene per
// panel ("meta_equipment", "meta_runes", "meta_shop", "meta_sweep", "meta_talents", "meta_settings").
void registerMetaContent(eng::World& w);

// The game's version, shown in the settings.
inline constexpr const char* kVersion = "0.1.0";

}  // namespace content::meta
