#pragma once
// Where the between-run screens hang on the start screen "star". Each function fills one page of "star"
// (an empty, full-height page between the top bar and the tab bar, inactive until its tab or button is
// pressed). The pages are switched by the tab bar; a page's own contents are its file's business.
//
//   tab 装备  buildEquipmentPage   content/meta/equipment/equipment_page.cpp
//   tab 符文  buildRunePage        content/meta/runes/rune_page.cpp
//   tab 商店  buildShopPage        content/meta/chests/shop_page.cpp
//   tab 天赋  buildTalentPage      content/meta/level/talent_page.cpp
//   设置      buildSettingsPage    content/meta/settings/settings_page.cpp
//   礼包      buildGiftPage        content/meta/gift_codes/gift_page.cpp
//
// Each page is given the scene's "save" entity (call savegame on its save component after a change).
#include "engine/fwd.h"

namespace content {

struct StarPage {
  eng::World& world;
  eng::Entity& page;       // the page root: fill it with children
  eng::Entity& saveEntity; // carries the save component
};

void buildEquipmentPage(const StarPage& p);
void buildRunePage(const StarPage& p);
void buildShopPage(const StarPage& p);
void buildTalentPage(const StarPage& p);
void buildSettingsPage(const StarPage& p);
void buildGiftPage(const StarPage& p);

// The "coming soon" note an unfilled page shows.
void buildEmptyPage(const StarPage& p, const char* title);

}  // namespace content
