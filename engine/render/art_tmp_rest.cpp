/*
 * Defines six catalog functions with empty bodies, so they add nothing.
 */
#include "engine/render/art_catalog.h"
namespace eng::art {
void addBosses(Catalog&) {}
void addEffects(Catalog&) {}
void addIcons(Catalog&) {}
void addItems(Catalog&) {}
void addInterface(Catalog&) {}
void addFloors(Catalog&) {}
}
