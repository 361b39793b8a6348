#include "game/data/refs.h"

#include "engine/assets/assets.h"

namespace game {

std::string_view keyOf(SpriteRef s) { return s ? std::string_view(s->key) : std::string_view(); }

std::string_view keyOf(const TemplateRef& t) {
  const eng::Entity* root = t.get();
  if (!root) return {};
  // A template's entities are held by the template store, which knows the paths it built.
  const auto* store = dynamic_cast<const eng::TemplateStore*>(&root->owner());
  return store ? store->pathOf(root) : std::string_view();
}

LookRef::operator bool() const { return static_cast<bool>(ref_); }

std::string_view keyOf(const LookRef& l) {
  if (l.ref()) return keyOf(l.ref());
  return l.unknownKey();
}

}  // namespace game
