#pragma once
// The two kinds of asset reference the records carry, and their stable keys: a sprite (`tex`) is
// named by its key, an entity template (`gobj`) by the path it was registered under.
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace game {

using SpriteRef = const eng::Sprite*;           // interned by the asset store: equal keys, same pointer
using TemplateRef = eng::Ref<eng::Entity>;      // a template root; templates live for the process

// A look (`gobj`) as the records hold it: the template, or, when a stored key names no template in
// this build, that key, kept so that it is written back exactly as it was read. An unknown key
// makes no look: it reads as empty, and nothing is built from it.
class LookRef {
 public:
  LookRef() = default;
  LookRef(std::nullptr_t) {}
  LookRef(TemplateRef t) : ref_(std::move(t)) {}
  static LookRef unknown(std::string_view key) {
    LookRef r;
    r.unknownKey_ = key;
    return r;
  }

  const TemplateRef& ref() const { return ref_; }
  operator const TemplateRef&() const { return ref_; }
  explicit operator bool() const;  // a template to build from
  // The stored key that named no template; empty otherwise.
  const std::string& unknownKey() const { return unknownKey_; }

  bool operator==(const LookRef&) const = default;

 private:
  TemplateRef ref_;
  std::string unknownKey_;
};

// "" for an empty reference, and for a template that was not registered under a path.
std::string_view keyOf(SpriteRef s);
std::string_view keyOf(const TemplateRef& t);
// The template's path, else the unknown key it was read as.
std::string_view keyOf(const LookRef& l);

// The sprite shown where a stored reference cannot be recovered (drawn so it stands out). It is
// never written into a file: a slot showing it is saved as a reference that is set but unresolved.
inline constexpr const char* kMissingSprite = "ui/missing";

}  // namespace game
