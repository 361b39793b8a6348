#pragma once
// JSON reading and writing of the game's records, driven by each record's field list (its static
// `fields` function), so the save file, the asset files and the tests share one description.
//
// Writing: compact, members in field order, raw UTF-8; enumerations as their integer value; a
// sprite or template reference as its stable key ("" when empty). A look read under a key that
// names no template is written back under that key; the stand-in shown for a sprite that could not
// be recovered is written as {"instanceID": -1}, set but unresolved, never under its own key.
// Reading over a record: a member present replaces its field (a nested record or a list wholly,
// built from that type's defaults), an absent member keeps the field's value, unknown members are
// ignored. Every member is checked; the first bad one stops the read with a message naming it.
// Reading changes the target even when it fails part-way: read into a copy and keep it only on
// success (readOver on the profile does exactly that).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/json.h"
#include "game/data/FWk1.h"
#include "game/data/refs.h"
#include "game/data/zb.h"

namespace game {

// Turns stored references back into live ones. The readers call it; it never fails a read.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  virtual SpriteRef sprite(std::string_view key) = 0;
  // Empty when no template has that path.
  virtual TemplateRef look(std::string_view key) = 0;
  // Shown where a reference that was set cannot be recovered, so the slot still reads as occupied.
  virtual SpriteRef missingSprite() = 0;
  // The catalogue entry with this name and quality, for references stored as {"instanceID": N}.
  virtual const zb::zzb* catalogueItem(std::string_view name, zb::品质 q) = 0;
  virtual const FWk1::zzb* catalogueRune(std::string_view name, FWk1::品质 q) = 0;
};

// What a read met that was repaired rather than refused; the caller logs one line for it.
struct ReadNotes {
  int unknownLooks = 0;         // a template key that names no template: kept, builds no look
  std::string firstUnknownLook;
  int unmatchedReferences = 0;  // an {"instanceID": N} with no catalogue entry to take it from
  bool any() const { return unknownLooks + unmatchedReferences > 0; }
};

namespace detail {

template <class T>
concept Record = requires(T& r) { T::fields(r, [](const char*, auto&) {}); };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

class Writer {
 public:
  explicit Writer(eng::json::JsonWriter& w) : w_(w) {}

  template <std::size_t N, class T>
  void operator()(const char (&key)[N], const T& v) {
    // Field names are literals in code: nothing to escape.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) {
      w_.member(key, v);
    } else if constexpr (std::is_enum_v<T>) {
      w_.member(key, static_cast<std::int32_t>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      w_.member(key, std::string_view(v));
    } else if constexpr (std::is_same_v<T, TemplateRef> || std::is_same_v<T, LookRef>) {
      w_.member(key, keyOf(v));  // "" when empty
    } else {
      w_.member(key);
      put(v);
    }
  }

  template <class T>
  void put(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      w_.value(v);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      w_.value(v);
    } else if constexpr (std::is_same_v<T, float>) {
      w_.value(v);
    } else if constexpr (std::is_enum_v<T>) {
      w_.value(static_cast<std::int32_t>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      w_.value(std::string_view(v));
    } else if constexpr (std::is_same_v<T, SpriteRef>) {
      const std::string_view key = keyOf(v);
      if (key == kMissingSprite) {
        w_.beginObject();
        w_.plainKey("instanceID");
        w_.value(std::int32_t(-1));
        w_.endObject();
      } else {
        w_.value(key);  // "" when empty
      }
    } else if constexpr (std::is_same_v<T, TemplateRef> || std::is_same_v<T, LookRef>) {
      w_.value(keyOf(v));  // "" when empty
    } else if constexpr (IsVector<T>::value) {
      w_.beginArray();
      for (const auto& e : v) put(e);
      w_.endArray();
    } else {
      static_assert(Record<T>, "no JSON form for this field type");
      const std::size_t mark = w_.beginMembers();
      T::fields(v, *this);
      w_.endMembers(mark);
    }
  }

 private:
  eng::json::JsonWriter& w_;
};

// Where the reader is, for the message of the first bad member ("a[3].攻击").
class ReadPath {
 public:
  void push(std::string_view key) { parts_.push_back({key, -1}); }
  void push(std::size_t index) { parts_.push_back({{}, static_cast<long>(index)}); }
  void pop() { parts_.pop_back(); }
  std::string text() const;

 private:
  struct Part {
    std::string_view key;
    long index;
  };
  std::vector<Part> parts_;
};

class Reader {
 public:
  Reader(RefResolver& refs, ReadNotes& notes) : refs_(refs), notes_(notes) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Reads the members of obj over r (which must be an object value; checked by the caller).
  template <class R>
  bool over(const eng::json::Json& obj, R& r) {
    MemberVisitor v{*this, obj};
    R::fields(r, v);
    return !failed();
  }

  template <class T>
  bool get(const eng::json::Json& j, T& out);

 private:
  struct MemberVisitor {
    Reader& reader;
    const eng::json::Json& obj;
    template <class T>
    void operator()(const char* key, T& field) {
      if (reader.failed()) return;
      const auto it = obj.find(key);
      if (it == obj.end()) return;
      reader.path_.push(key);
      reader.get(*it, field);
      reader.path_.pop();
    }
  };

  // A reference stored as {"instanceID": N} with N != 0: filled in once the whole record is read.
  struct Pending {
    SpriteRef* sprite = nullptr;
    LookRef* look = nullptr;
  };

  bool fail(const eng::json::Json& found, const char* expected);
  // As fail, and for a number says what is wrong with it (too large, too small, a fraction).
  bool failInt(const eng::json::Json& found, const char* expected);
  bool getSprite(const eng::json::Json& j, SpriteRef& out);
  bool getLook(const eng::json::Json& j, LookRef& out);
  // The {"instanceID": N} form other tools write; false (after failing) when it is malformed.
  bool instanceId(const eng::json::Json& j, std::int64_t& id);

  template <class R>
  void settle(R& r, std::vector<Pending>& pending);

  RefResolver& refs_;
  ReadNotes& notes_;
  ReadPath path_;
  std::string error_;
  std::vector<Pending>* pending_ = nullptr;
};

template <class T>
bool Reader::get(const eng::json::Json& j, T& out) {
  namespace js = eng::json;
  if constexpr (std::is_same_v<T, bool>) {
    return js::toBool(j, out) || fail(j, "a boolean");
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return js::toInt32(j, out) || failInt(j, "a 32-bit integer");
  } else if constexpr (std::is_same_v<T, float>) {
    return js::toFloat(j, out) || fail(j, "a number");
  } else if constexpr (std::is_enum_v<T>) {
    std::int32_t v = 0;
    if (!js::toInt32(j, v)) return failInt(j, "an enumeration value (32-bit integer)");
    out = static_cast<T>(v);  // values outside the named members are kept; screens print ""
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return js::toText(j, out) || fail(j, "a string");
  } else if constexpr (std::is_same_v<T, SpriteRef>) {
    return getSprite(j, out);
  } else if constexpr (std::is_same_v<T, LookRef>) {
    return getLook(j, out);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return fail(j, "an array");
    // Grown one entry at a time, so a huge array of the wrong kind fails before it costs memory.
    out.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
      path_.push(i);
      const bool ok = get(j[i], out.emplace_back());
      path_.pop();
      if (!ok) return false;
    }
    return true;
  } else {
    static_assert(Record<T>, "no JSON form for this field type");
    if (!j.is_object()) return fail(j, "an object");
    std::vector<Pending> pending;
    auto* outer = pending_;
    pending_ = &pending;
    out = T{};
    const bool ok = over(j, out);
    pending_ = outer;
    if (ok && !pending.empty()) settle(out, pending);
    return ok;
  }
}

template <class R>
void Reader::settle(R& r, std::vector<Pending>& pending) {
  // An item's references come from its catalogue entry (same name and quality) when there is one.
  const auto* entry = [&]() -> const R* {
    if constexpr (std::is_same_v<R, zb::zzb>) return refs_.catalogueItem(r.name, r.品质);
    if constexpr (std::is_same_v<R, FWk1::zzb>) return refs_.catalogueRune(r.name, r.品质);
    return nullptr;
  }();
  for (const Pending& p : pending) {
    if (p.sprite) {
      if constexpr (requires { r.tex; }) {
        if (entry && p.sprite == &r.tex && entry->tex) {
          *p.sprite = entry->tex;
          continue;
        }
      }
      *p.sprite = refs_.missingSprite();
      ++notes_.unmatchedReferences;
    } else if (p.look) {
      if constexpr (requires { r.gobj; }) {
        if (entry && p.look == &r.gobj) {
          *p.look = entry->gobj;
          continue;
        }
      }
      *p.look = LookRef();
      ++notes_.unmatchedReferences;
    }
  }
}

}  // namespace detail

template <class R>
void writeJson(const R& r, eng::json::JsonWriter& w) {
  detail::Writer(w).put(r);
}

template <class R>
std::string toJson(const R& r) {
  std::string out;
  {
    eng::json::JsonWriter w(out);
    writeJson(r, w);
  }
  return out;
}

// Reads the JSON object doc over r. On failure returns false, sets error to a one-line reason, and
// r may hold a partial read: pass a copy when the original must survive a bad input.
template <class R>
bool readJsonOver(const eng::json::Json& doc, R& r, RefResolver& refs, ReadNotes& notes, std::string& error) {
  if (!doc.is_object()) {
    error = std::string("not a JSON object (found ") + eng::json::kindName(doc) + ")";
    return false;
  }
  detail::Reader reader(refs, notes);
  if (reader.over(doc, r)) return true;
  error = reader.error();
  return false;
}

}  // namespace game
