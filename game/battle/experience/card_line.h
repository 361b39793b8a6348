#pragma once
// The one line under a level-up card's name that says what the pick does: a new weapon, the weapon's
// next level, or the stat and its gain.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// What picking the upgrade `word` does when its entry stands at `level`; empty for an unknown word.
std::string cardLine(const std::string& word, int level);

struct card_line : eng::ComponentOf<card_line> {
  eng::Ref<eng::Entity> word;  // the card's name element
  MyData* md = nullptr;

  void update() override;

 private:
  std::string shownFor_;
  int levelFor_ = -1;
};

}  // namespace game
