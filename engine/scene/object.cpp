#include "engine/scene/object.h"

#include <cassert>
#include <vector>

namespace eng {
namespace {

struct Table {
  std::vector<Object*> objects{nullptr};       // slot 0 stays empty
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> free;

  ObjectId allocate(Object* o) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(objects.size());
      objects.push_back(nullptr);
      generations.push_back(0);
    }
    objects[index] = o;
    if (++generations[index] == 0) generations[index] = 1;
    return ObjectId{index, generations[index]};
  }
  void release(ObjectId id) {
    if (!id.valid() || id.index >= objects.size() || generations[id.index] != id.generation) return;
    objects[id.index] = nullptr;
    if (++generations[id.index] == 0) generations[id.index] = 1;
    free.push_back(id.index);
  }
};

// The engine runs on one thread; the table is process-wide so that templates, which live outside every
// scene, and scene objects share one id space.
Table& table() {
  static Table t;
  return t;
}

thread_local detail::CloneScope* gScope = nullptr;

}  // namespace

Object::Object() : id_(table().allocate(this)) {}

Object::Object(const Object& other) {
  ObjectId reserved = gScope ? gScope->take(other.id_) : ObjectId{};
  if (reserved.valid()) {
    table().objects[reserved.index] = this;
    id_ = reserved;
  } else {
    id_ = table().allocate(this);
  }
}

Object::Object(ObjectId reserved) {
  if (reserved.valid() && reserved.index < table().objects.size() &&
      table().generations[reserved.index] == reserved.generation && table().objects[reserved.index] == nullptr) {
    table().objects[reserved.index] = this;
    id_ = reserved;
  } else {
    id_ = table().allocate(this);
  }
}

Object::~Object() { table().release(id_); }

namespace detail {

Object* lookup(ObjectId id) {
  auto& t = table();
  if (!id.valid() || id.index >= t.objects.size() || t.generations[id.index] != id.generation) return nullptr;
  return t.objects[id.index];
}

CloneScope::CloneScope() : previous_(gScope) { gScope = this; }

CloneScope::~CloneScope() {
  // Reservations nobody took (a component that chose not to copy itself) must not leak slots.
  for (auto& [k, id] : map_)
    if (lookup(id) == nullptr) table().release(id);
  gScope = previous_;
}

CloneScope* CloneScope::current() { return gScope; }

void CloneScope::reserveFor(ObjectId original) {
  if (map_.count(original.key())) return;
  map_[original.key()] = table().allocate(nullptr);
}

ObjectId CloneScope::mapped(ObjectId original) const {
  auto it = map_.find(original.key());
  return it == map_.end() ? original : it->second;
}

ObjectId CloneScope::take(ObjectId original) {
  auto it = map_.find(original.key());
  if (it == map_.end()) return ObjectId{};
  // A slot is taken once; a second copy of the same original inside one clone gets a fresh slot.
  if (table().objects[it->second.index] != nullptr) return ObjectId{};
  return it->second;
}

}  // namespace detail
}  // namespace eng
