#pragma once
// Reference resolvers backed by a World's asset store.
#include <string>

#include "game/data/record_json.h"

namespace game {

// Sprites by key and templates by path from the World's assets; no catalogue lookups. For asset
// files, which are read while the catalogues themselves may still be loading.
class AssetRefs : public RefResolver {
 public:
  explicit AssetRefs(eng::World& world) : world_(world) {}
  SpriteRef sprite(std::string_view key) override;
  TemplateRef look(std::string_view key) override;
  SpriteRef missingSprite() override;
  const zb::zzb* catalogueItem(std::string_view, zb::品质) override { return nullptr; }
  const FWk1::zzb* catalogueRune(std::string_view, FWk1::品质) override { return nullptr; }

 protected:
  eng::World& world_;
};

// For the save file: also finds catalogue entries by name and quality (the equipment catalogue at
// "ins/z装备库/zbk", the rune catalogue at "ins/FWk1"), first match in catalogue order.
class SaveRefs : public AssetRefs {
 public:
  using AssetRefs::AssetRefs;
  const zb::zzb* catalogueItem(std::string_view name, zb::品质 q) override;
  const FWk1::zzb* catalogueRune(std::string_view name, FWk1::品质 q) override;
};

}  // namespace game
