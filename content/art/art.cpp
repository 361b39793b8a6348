/*
 * Fills the shared art catalogue group by group inside a static's initializer, so repeated calls
 * add nothing twice.
 */
#include "content/art/art.h"

#include "content/art/art_style.h"

namespace content::art {

void registerArt() {
  static const bool done = [] {
    Catalog& c = catalog();
    addCharacters(c);
    addBosses(c);
    addEffects(c);
    addIcons(c);
    addItems(c);
    addInterface(c);
    addFloors(c);
    return true;
  }();
  (void)done;
}

}  // namespace content::art
