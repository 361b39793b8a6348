#include "game/data/save_file.h"

#include "engine/io/nrbf.h"

namespace game::savefile {

void writeText(const zb& profile, std::string& out) {
  out.clear();
  eng::json::JsonWriter w(out);
  writeJson(profile, w);
}

void encode(const zb& profile, std::string& text, std::string& out) {
  writeText(profile, text);
  eng::nrbf::encodeString(text, out);
}

TextResult textOf(std::string_view bytes) {
  TextResult r;
  const eng::nrbf::Decoded d = eng::nrbf::decodeString(bytes);
  if (!d) {
    r.error = eng::nrbf::describe(d.error);
    return r;
  }
  r.ok = true;
  r.text = d.text;
  return r;
}

LoadResult decodeOver(std::string_view bytes, zb& profile, RefResolver& refs) {
  LoadResult r;
  const TextResult t = textOf(bytes);
  if (!t.ok) {
    r.error = t.error;
    return r;
  }
  eng::json::Json doc;
  std::string error;
  if (!eng::json::parse(t.text, doc, error)) {
    r.error = "not valid JSON: " + error;
    return r;
  }
  zb staged = profile;
  if (!readJsonOver(doc, staged, refs, r.notes, error)) {
    r.error = error;
    return r;
  }
  profile = std::move(staged);
  r.ok = true;
  return r;
}

}  // namespace game::savefile
