#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

// A small generational id: the slot in the process's object table and the slot's generation. An id whose
// generation no longer matches names an object that has been destroyed.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool valid() const { return generation != 0; }
  std::uint64_t key() const { return (std::uint64_t(index) << 32) | generation; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of entities and components: everything a Ref can point at. Constructing one takes a slot in the
// object table, destroying it frees the slot and bumps its generation so that old ids read as gone.
class Object {
 public:
  Object();
  // Copying takes a fresh slot, or, while a template is being cloned, the slot reserved for the copy.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }  // identity is never copied
  virtual ~Object();

  ObjectId id() const { return id_; }

 protected:
  // Takes a slot reserved by a CloneScope (see detail::CloneScope::take); a fresh one when it is invalid.
  explicit Object(ObjectId reserved);

 private:
  friend class World;
  // For objects the World keeps for reuse: give up the id (every old id reads as gone), and later take a
  // reserved or fresh one as if newly made.
  void retireId();
  void renewId(ObjectId reserved);

  ObjectId id_;
};

namespace detail {

// Where the process's object table keeps its slots, for the lookup below: refreshed whenever the table grows.
// Plain pointers, zero until the first object is made, so it is ready before any constructor runs.
struct TableView {
  Object* const* objects = nullptr;
  const std::uint32_t* generations = nullptr;
  std::size_t size = 0;
};
extern constinit TableView gTableView;

// The live object behind an id, or null. Inline: Refs are resolved thousands of times a frame.
inline Object* lookup(ObjectId id) {
  const TableView& t = gTableView;
  if (!id.valid() || id.index >= t.size || t.generations[id.index] != id.generation) return nullptr;
  return t.objects[id.index];
}

// While a tree is being cloned, maps each original's id to the id reserved for its copy, so that Refs copied
// inside the tree point into the copy.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  void reserveFor(ObjectId original);
  ObjectId mapped(ObjectId original) const;  // the original id when it is not part of the clone
  ObjectId take(ObjectId original);          // the reserved id for the copy being constructed, or invalid
  static CloneScope* current();

  struct Entry {
    std::uint64_t original;
    ObjectId copy;
  };

 private:
  const Entry* find(std::uint64_t original) const;
  // Scopes nest like a stack and share one buffer, so a clone allocates nothing once it has grown: this
  // scope's entries run from begin_ to the end while it is the innermost one.
  std::size_t begin_;
  mutable bool sorted_ = true;
  CloneScope* previous_;
};

inline ObjectId remap(ObjectId id) {
  CloneScope* scope = CloneScope::current();
  return scope ? scope->mapped(id) : id;
}

}  // namespace detail
}  // namespace eng
