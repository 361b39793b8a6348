#pragma once
// The touching collider pairs: a dense list in insertion order with an open-addressing index, so that a
// contact beginning or ending in a steady battle does not touch the heap once the table has grown.
#include <cstdint>
#include <vector>

namespace eng {

class Collider2D;

namespace detail {

struct ContactPair {
  std::uint32_t a = 0, b = 0;  // collider serials, a < b
  Collider2D* ca = nullptr;
  Collider2D* cb = nullptr;
  int touching = 0;             // pieces of the two colliders in contact
  std::uint64_t beganStep = 0;  // the physics step in which the pair began to touch
};

class PairTable {
 public:
  PairTable() { rehash(64); }

  ContactPair* find(std::uint32_t a, std::uint32_t b) {
    std::size_t i = home(key(a, b));
    while (slots_[i]) {
      ContactPair& p = dense_[slots_[i] - 1];
      if (p.a == a && p.b == b) return &p;
      i = (i + 1) & mask_;
    }
    return nullptr;
  }

  // The pair must not be present.
  ContactPair& insert(const ContactPair& pair) {
    if ((dense_.size() + 1) * 2 > slots_.size()) rehash(slots_.size() * 2);
    dense_.push_back(pair);
    place(key(pair.a, pair.b), static_cast<std::uint32_t>(dense_.size()));
    return dense_.back();
  }

  void erase(std::uint32_t a, std::uint32_t b) {
    std::size_t i = home(key(a, b));
    while (slots_[i]) {
      ContactPair& p = dense_[slots_[i] - 1];
      if (p.a == a && p.b == b) break;
      i = (i + 1) & mask_;
    }
    if (!slots_[i]) return;
    std::uint32_t index = slots_[i] - 1;
    removeSlot(i);
    // The last pair moves into the hole; its slot follows it.
    std::uint32_t last = static_cast<std::uint32_t>(dense_.size() - 1);
    if (index != last) {
      ContactPair& moved = dense_[last];
      std::size_t j = home(key(moved.a, moved.b));
      while (slots_[j] != last + 1) j = (j + 1) & mask_;
      slots_[j] = index + 1;
      dense_[index] = moved;
    }
    dense_.pop_back();
  }

  std::vector<ContactPair>& pairs() { return dense_; }
  const std::vector<ContactPair>& pairs() const { return dense_; }
  std::size_t size() const { return dense_.size(); }

 private:
  static std::uint64_t key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }
  std::size_t home(std::uint64_t k) const {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return static_cast<std::size_t>(k) & mask_;
  }
  void place(std::uint64_t k, std::uint32_t value) {
    std::size_t i = home(k);
    while (slots_[i]) i = (i + 1) & mask_;
    slots_[i] = value;
  }
  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  void removeSlot(std::size_t hole) {
    slots_[hole] = 0;
    std::size_t j = hole;
    for (;;) {
      j = (j + 1) & mask_;
      if (!slots_[j]) return;
      const ContactPair& p = dense_[slots_[j] - 1];
      std::size_t h = home(key(p.a, p.b));
      bool between = hole <= j ? (h > hole && h <= j) : (h > hole || h <= j);
      if (between) continue;
      slots_[hole] = slots_[j];
      slots_[j] = 0;
      hole = j;
    }
  }
  void rehash(std::size_t capacity) {
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    for (std::size_t i = 0; i < dense_.size(); ++i)
      place(key(dense_[i].a, dense_[i].b), static_cast<std::uint32_t>(i + 1));
  }

  std::vector<ContactPair> dense_;
  std::vector<std::uint32_t> slots_;  // dense index + 1; 0 is empty
  std::size_t mask_ = 0;
};

}  // namespace detail
}  // namespace eng
