/*
 * Resolves the keys and names found in stored records against the World's assets. Sprites and
 * templates come straight from the store, while SaveRefs also scans the catalogues for an entry
 * that matches in both name and quality. A template or catalogue lookup without a match returns an
 * empty reference or null, and the caller decides what to do.
 */
#include "game/data/world_refs.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/zbk.h"

namespace game {

SpriteRef AssetRefs::sprite(std::string_view key) { return world_.assets().sprite(key); }

TemplateRef AssetRefs::look(std::string_view key) {
  auto& templates = world_.assets().templates();
  // has() first: an unknown key is reported once by the reader, not as an engine error per item.
  if (!templates.has(key)) return {};
  return templates.ref(key);
}

SpriteRef AssetRefs::missingSprite() { return world_.assets().sprite(kMissingSprite); }

const zb::zzb* SaveRefs::catalogueItem(std::string_view name, zb::品质 q) {
  auto& assets = world_.assets();
  if (!assets.hasRecord(records::kCatalogue)) return nullptr;
  const zbk* catalogue = assets.load<zbk>(records::kCatalogue);
  if (!catalogue) return nullptr;
  // The result points into the loaded catalogue's vector, so it must not be used after that vector
  // changes.
  for (const auto& e : catalogue->zb)
    if (e.品质 == q && e.name == name) return &e;
  return nullptr;
}

const FWk1::zzb* SaveRefs::catalogueRune(std::string_view name, FWk1::品质 q) {
  auto& assets = world_.assets();
  if (!assets.hasRecord(records::kRuneCatalogue)) return nullptr;
  const FWk1* catalogue = assets.load<FWk1>(records::kRuneCatalogue);
  if (!catalogue) return nullptr;
  for (const auto& e : catalogue->a)
    if (e.品质 == q && e.name == name) return &e;
  return nullptr;
}

}  // namespace game
