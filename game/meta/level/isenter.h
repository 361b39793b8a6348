#pragma once
// The button of one talent: gone once the talent is taken.
#include "engine/scene/component.h"

namespace game {

struct TIanFuData;

struct isenter : eng::ComponentOf<isenter> {
  TIanFuData* a = nullptr;  // the talent table
  int lvnum = 0;            // this button's talent in the table

  void start() override;
  void s();  // take the talent
};

}  // namespace game
