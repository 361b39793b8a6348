#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace eng {

class World;

// A sprite is named by a stable key; the renderer draws the picture that the key stands for. Sprites are
// interned: one object per key for the whole process, compared by identity.
struct Sprite {
  std::string key;
};
using SpriteRef = const Sprite*;

// Prototype entity trees kept outside every scene. Content registers a builder per path; the tree is built
// the first time it is asked for, so builders may ask for other templates in any order.
class TemplateStore final : public EntityOwner {
 public:
  using Builder = std::function<void(Entity& root)>;
  explicit TemplateStore(World& world) : world_(world) {}
  ~TemplateStore() override;

  void add(std::string path, Builder builder);
  bool has(std::string_view path) const;
  // The template's root; null (and one logged error) when no template has that path.
  Entity* get(std::string_view path);
  Ref<Entity> ref(std::string_view path) { return Ref<Entity>(get(path)); }
  // The path a template root was built from; empty for any other entity (saved references name it).
  std::string_view pathOf(const Entity* root) const;
  // A template made on the spot, with no path (tests, one-off prototypes).
  Entity& make(std::string name);

  Entity& createEntity(std::string name, Entity* parent) override;

 private:
  World& world_;
  std::unordered_map<std::string, Builder> builders_;
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entity*, PathHash, std::equal_to<>> built_;
  std::unordered_map<const Entity*, const std::string*> paths_;  // keys of built_, which never move
  std::vector<std::unique_ptr<Entity>> owned_;
  std::uint64_t nextSerial_ = 1;
};

// Asset records by path, sprites by key and templates by path. Every record lives until the process ends;
// the first load of a path creates it, every later load returns the same instance.
class Assets {
 public:
  explicit Assets(World& world) : world_(world), templates_(world) {}

  template <class T>
  void addRecord(std::string path, std::function<std::unique_ptr<T>(World&)> factory) {
    factories_.insert_or_assign(
        std::move(path), Factory{typeid(T), [f = std::move(factory)](World& w) -> std::shared_ptr<void> {
                           std::unique_ptr<T> made = f(w);
                           return std::shared_ptr<void>(std::shared_ptr<T>(std::move(made)));
                         }});
  }
  // The record at path, or null with one logged error (unknown path, or a record of another type).
  template <class T>
  T* load(std::string_view path) {
    return static_cast<T*>(loadRaw(path, typeid(T)));
  }
  bool hasRecord(std::string_view path) const;
  bool recordLoaded(std::string_view path) const;

  SpriteRef sprite(std::string_view key);
  // Every key asked for so far, for tools that draw them all.
  std::vector<std::string> spriteKeys() const;

  TemplateStore& templates() { return templates_; }

 private:
  struct Factory {
    std::type_index type;
    std::function<std::shared_ptr<void>(World&)> make;
  };
  struct Loaded {
    std::type_index type;
    std::shared_ptr<void> record;
  };
  void* loadRaw(std::string_view path, std::type_index type);

  World& world_;
  std::unordered_map<std::string, Factory> factories_;
  std::unordered_map<std::string, Loaded> records_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  TemplateStore templates_;
};

}  // namespace eng
