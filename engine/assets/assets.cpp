/*
 * Creates templates, records and sprites the first time they are asked for and hands out the same
 * object afterwards. get() and loadRaw() share one path: look among the things already made, else
 * find the registered builder or factory, run it and keep the result. Failures are logged and not
 * remembered, so a later request tries again.
 */
#include "engine/assets/assets.h"

#include "engine/scene/world.h"

namespace eng {

// ---------------------------------------------------------------- templates

TemplateStore::~TemplateStore() {
  // Children before parents, so no entity outlives the one its transform points at.
  while (!owned_.empty()) owned_.pop_back();
}

// Registering a path again replaces its builder, but a tree already built from that path remains
// the one get() returns.
void TemplateStore::add(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

bool TemplateStore::has(std::string_view path) const {
  std::string key(path);
  return builders_.count(key) || built_.count(key);
}

Entity* TemplateStore::get(std::string_view path) {
  // Asked for every spawn: a template already built is found without making a string.
  if (auto it = built_.find(path); it != built_.end()) return it->second;
  std::string key(path);
  auto b = builders_.find(key);
  if (b == builders_.end()) {
    world_.log().error("ASSET: no template at \"" + key + "\"");
    return nullptr;
  }
  // The root's name is the last part of the path, as a prefab is named after its file.
  auto slash = key.rfind('/');
  // For example, "enemies/bat" gives a root named "bat"; a path without a slash is used whole.
  Entity& root = make(slash == std::string::npos ? key : key.substr(slash + 1));
  auto [slot, added] = built_.emplace(key, &root);  // before building, so a builder that refers to itself gets the root
  paths_[&root] = &slot->first;
  b->second(root);
  return &root;
}

std::string_view TemplateStore::pathOf(const Entity* root) const {
  auto it = paths_.find(root);
  return it == paths_.end() ? std::string_view() : std::string_view(*it->second);
}

Entity& TemplateStore::make(std::string name) { return createEntity(std::move(name), nullptr); }

Entity& TemplateStore::createEntity(std::string name, Entity* parent) {
  // Entities are held by pointer, so references handed out earlier stay valid as owned_ grows,
  // even while a builder is adding children. A parent passed in already exists, so its child lands
  // after it, which is the order the destructor relies on.
  owned_.push_back(std::make_unique<Entity>(*this, std::move(name), nextSerial_++));
  Entity& e = *owned_.back();
  if (parent) e.transform().setParent(&parent->transform(), false);
  return e;
}

// ---------------------------------------------------------------- records and sprites

void* Assets::loadRaw(std::string_view path, std::type_index type) {
  std::string key(path);
  if (auto it = records_.find(key); it != records_.end()) {
    // The stored pointer carries no type, so this check is what makes the cast in load() valid.
    // The type must match exactly: asking for a base class of the record is refused.
    if (it->second.type != type) {
      world_.log().error("ASSET: record \"" + key + "\" is not of the type asked for");
      return nullptr;
    }
    return it->second.record.get();
  }
  auto f = factories_.find(key);
  if (f == factories_.end()) {
    world_.log().error("ASSET: no record at \"" + key + "\"");
    return nullptr;
  }
  if (f->second.type != type) {
    world_.log().error("ASSET: record \"" + key + "\" is not of the type asked for");
    return nullptr;
  }
  // Nothing is stored until the factory returns, so unlike a template builder it must not load its
  // own path: that would call it again without end.
  std::shared_ptr<void> made = f->second.make(world_);
  if (!made) {
    world_.log().error("ASSET: record \"" + key + "\" could not be made");
    return nullptr;
  }
  // Taken before the move below empties made; the object itself stays at this address.
  void* raw = made.get();
  records_.emplace(key, Loaded{type, std::move(made)});
  return raw;
}

bool Assets::hasRecord(std::string_view path) const {
  std::string key(path);
  return factories_.count(key) || records_.count(key);
}

bool Assets::recordLoaded(std::string_view path) const { return records_.count(std::string(path)) != 0; }

SpriteRef Assets::sprite(std::string_view key) {
  std::string k(key);
  auto it = sprites_.find(k);
  if (it != sprites_.end()) return it->second.get();
  // Held by pointer, so a SpriteRef stays valid when the table grows.
  auto s = std::make_unique<Sprite>(Sprite{k});
  SpriteRef ref = s.get();
  sprites_.emplace(std::move(k), std::move(s));
  return ref;
}

// The keys come in hash table order, so a caller that needs a stable order must sort them.
std::vector<std::string> Assets::spriteKeys() const {
  std::vector<std::string> keys;
  keys.reserve(sprites_.size());
  for (auto& [k, s] : sprites_) keys.push_back(k);
  return keys;
}

}  // namespace eng
