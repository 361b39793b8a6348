#pragma once
// One cell of the equipment bag grid, and the bag's detail card with its equip and discard buttons.
// Every cell shares one selection (the bag index last opened) and the card's widgets.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct zz : eng::ComponentOf<zz> {
  zb* a = nullptr;                               // the profile
  int b = 0;                                     // the bag index this cell shows
  SpriteRef c = nullptr;                         // placeholder of an empty cell
  eng::Ref<eng::Entity> butt;                    // the cell's button, active while the cell holds an item
  std::array<eng::Ref<eng::Entity>, 11> s;       // the detail card: picture, six stats, quality, slot, name, level
  std::vector<eng::Ref<eng::Entity>> 武器类;
  eng::Ref<eng::Entity> save;                    // the save entity
  std::string sc;                                // the quality word last produced
  std::string sc1;                               // the slot word last produced
  eng::Ref<eng::Entity> 等级不足;                // shown when the player's level is below the item's
  // Shown when the selection names no bag item or an item that fits no slot (nothing changes then).
  eng::Ref<eng::Entity> notice;

  // The selected bag index, shared by every cell of the World.
  int ss() const;
  void setSs(int v);

  SpriteRef tex() const;
  int GJ() const;
  int xx() const;
  int YD() const;
  int JT() const;
  int LQ() const;
  int HJ() const;
  std::string 品质();
  std::string 类型();
  std::string 名字() const;
  int 装备等级() const;

  void goui();     // fill the detail card from this cell's item and select it
  void anzhuan();  // equip the selected item
  void maile();    // discard the selected item
  void g();        // refresh the profile's 装备格

  void update() override;

  // The profile's slot record for a slot enumeration value; null outside 0 to 5.
  static zb::zzb* slotOf(zb& profile, zb::s slot);

 private:
  const zb::zzb* item() const;  // bag item b, or null past the bag's end
};

}  // namespace game
