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
  if (error_.empty()) {
    error_ = "member \"" + path_.text() + "\" should be " + expected + " but is " + eng::json::kindName(found);
  }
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
    out = key.empty() ? nullptr : refs_.sprite(key);
    return true;
  }
  if (!j.is_object()) return fail(j, "a sprite key string, null or {\"instanceID\": N}");
  std::int64_t id = 0;
  if (!instanceId(j, id)) return false;
  out = nullptr;
  if (id == 0) return true;
  if (pending_) {
    pending_->push_back({&out, nullptr});
  } else {
    out = refs_.missingSprite();
    ++notes_.unmatchedReferences;
  }
  return true;
}

bool Reader::getLook(const eng::json::Json& j, TemplateRef& out) {
  if (j.is_null()) {
    out = TemplateRef();
    return true;
  }
  if (j.is_string()) {
    const auto& key = j.get_ref<const std::string&>();
    out = key.empty() ? TemplateRef() : refs_.look(key);
    if (!key.empty() && !out && notes_.unknownLooks++ == 0) notes_.firstUnknownLook = key;
    return true;
  }
  if (!j.is_object()) return fail(j, "a template key string, null or {\"instanceID\": N}");
  std::int64_t id = 0;
  if (!instanceId(j, id)) return false;
  out = TemplateRef();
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
