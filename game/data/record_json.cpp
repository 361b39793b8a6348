/*
 * The non-template half of the reader: error messages and the two reference types. A sprite or
 * look is stored as null, a key string or an instanceID object. Keys are resolved at once through
 * the resolver; a set instanceID waits in pending_ until settle can consult the catalogue by the
 * record's name and quality.
 */
#include "game/data/record_json.h"

#include "engine/scene/entity.h"

namespace game {

namespace detail {

std::string ReadPath::text() const {
  std::string t;
  for (const Part& p : parts_) {
    if (p.index >= 0) {
      t += '[' + std::to_string(p.index) + ']';
    } else {
      if (!t.empty()) t += '.';
      t += p.key;
    }
  }
  return t;
}

bool Reader::fail(const eng::json::Json& found, const char* expected) {
  // The first error stays, and the constant false lets callers return the call directly.
  if (error_.empty()) {
    error_ = "member \"" + path_.text() + "\" should be " + expected + " but is " + eng::json::kindName(found);
  }
  return false;
}

bool Reader::failInt(const eng::json::Json& found, const char* expected) {
  const std::string problem = eng::json::int32Problem(found);
  // No specific number problem was found, so the general wording naming the JSON kind is used.
  if (problem.empty()) return fail(found, expected);
  if (error_.empty()) error_ = "member \"" + path_.text() + "\" should be " + expected + " but is " + problem;
  return false;
}

bool Reader::instanceId(const eng::json::Json& j, std::int64_t& id) {
  const auto it = j.find("instanceID");
  if (it == j.end() || !it->is_number_integer()) return fail(j, "a key string, null or {\"instanceID\": N}");
  id = it->get<std::int64_t>();
  return true;
}

bool Reader::getSprite(const eng::json::Json& j, SpriteRef& out) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (j.is_string()) {
    const auto& key = j.get_ref<const std::string&>();
    out = nullptr;
    if (key.empty()) return true;
    // The stand-in for an unrecovered sprite, as older builds wrote it: still unrecovered.
    if (key != kMissingSprite) {
      out = refs_.sprite(key);
      return true;
    }
  } else {
    if (!j.is_object()) return fail(j, "a sprite key string, null or {\"instanceID\": N}");
    std::int64_t id = 0;
    if (!instanceId(j, id)) return false;
    out = nullptr;
    // Id 0 means an empty reference, so nothing is counted as unmatched.
    if (id == 0) return true;
  }
  if (pending_) {
    // Keeps the field's address, so the record must not move before settle runs; get settles each
    // list entry before adding the next.
    pending_->push_back({&out, nullptr});
  } else {
    out = refs_.missingSprite();
    ++notes_.unmatchedReferences;
  }
  return true;
}

bool Reader::getLook(const eng::json::Json& j, LookRef& out) {
  if (j.is_null()) {
    out = LookRef();
    return true;
  }
  if (j.is_string()) {
    const auto& key = j.get_ref<const std::string&>();
    out = LookRef();
    if (key.empty()) return true;
    if (TemplateRef t = refs_.look(key)) {
      out = LookRef(t);
      return true;
    }
    out = LookRef::unknown(key);
    // The old count is tested, so only the first unknown key is remembered while every one is
    // counted.
    if (notes_.unknownLooks++ == 0) notes_.firstUnknownLook = key;
    return true;
  }
  if (!j.is_object()) return fail(j, "a template key string, null or {\"instanceID\": N}");
  std::int64_t id = 0;
  if (!instanceId(j, id)) return false;
  out = LookRef();
  if (id == 0) return true;
  if (pending_) {
    pending_->push_back({nullptr, &out});
  } else {
    ++notes_.unmatchedReferences;
  }
  return true;
}

}  // namespace detail

}  // namespace game
