#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace eng {
namespace detail {
constinit TableView gTableView;
}  // namespace detail
namespace {

struct Table {
  std::vector<Object*> objects{nullptr};       // slot 0 stays empty
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> free;

  Table() { publish(); }
  ~Table() { detail::gTableView = detail::TableView{}; }  // an id looked up after this reads as gone
  void publish() {
    detail::gTableView = detail::TableView{objects.data(), generations.data(), objects.size()};
  }

  ObjectId allocate(Object* o) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(objects.size());
      objects.push_back(nullptr);
      generations.push_back(0);
      publish();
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

void Object::retireId() {
  table().release(id_);
  id_ = {};
}

void Object::renewId(ObjectId reserved) {
  auto& t = table();
  if (reserved.valid() && reserved.index < t.objects.size() && t.generations[reserved.index] == reserved.generation &&
      t.objects[reserved.index] == nullptr) {
    t.objects[reserved.index] = this;
    id_ = reserved;
  } else {
    id_ = t.allocate(this);
  }
}

namespace detail {

namespace {
std::vector<CloneScope::Entry>& scopeEntries() {
  static thread_local std::vector<CloneScope::Entry> entries;
  return entries;
}
}  // namespace

CloneScope::CloneScope() : begin_(scopeEntries().size()), previous_(gScope) { gScope = this; }

CloneScope::~CloneScope() {
  // Reservations nobody took (a component that chose not to copy itself) must not leak slots.
  auto& all = scopeEntries();
  for (std::size_t i = begin_; i < all.size(); ++i)
    if (lookup(all[i].copy) == nullptr) table().release(all[i].copy);
  all.resize(begin_);
  gScope = previous_;
}

CloneScope* CloneScope::current() { return gScope; }

const CloneScope::Entry* CloneScope::find(std::uint64_t original) const {
  auto& all = scopeEntries();
  auto first = all.begin() + std::ptrdiff_t(begin_);
  auto byOriginal = [](const Entry& a, const Entry& b) { return a.original < b.original; };
  // Reservations all come before the first lookup of a clone: sort once (dropping a second reservation
  // for the same original), then search.
  if (!sorted_) {
    std::sort(first, all.end(), byOriginal);
    auto kept = first;
    for (auto it = first; it != all.end(); ++it) {
      if (it != first && it->original == (kept - 1)->original) {
        table().release(it->copy);
        continue;
      }
      *kept++ = *it;
    }
    all.erase(kept, all.end());
    sorted_ = true;
  }
  auto it = std::lower_bound(first, all.end(), Entry{original, {}}, byOriginal);
  return it != all.end() && it->original == original ? &*it : nullptr;
}

void CloneScope::reserveFor(ObjectId original) {
  assert(gScope == this && "only the innermost clone scope reserves");
  scopeEntries().push_back(Entry{original.key(), table().allocate(nullptr)});
  sorted_ = false;
}

ObjectId CloneScope::mapped(ObjectId original) const {
  const Entry* e = find(original.key());
  return e ? e->copy : original;
}

ObjectId CloneScope::take(ObjectId original) {
  const Entry* e = find(original.key());
  if (!e) return ObjectId{};
  // A slot is taken once; a second copy of the same original inside one clone gets a fresh slot.
  if (table().objects[e->copy.index] != nullptr) return ObjectId{};
  return e->copy;
}

}  // namespace detail
}  // namespace eng
