/*
 * Turns a profile into save file bytes and back, and puts those bytes on disk. Writing goes
 * through encode and then replace; reading goes through decodeOver, which unwraps the stream,
 * parses the JSON and fills a copy of the record. refusal runs that same reading path on a scratch
 * profile, so replace judges an old file by the rules a real load applies.
 */
#include "game/data/save_file.h"

#include <ctime>

#include "engine/io/file.h"
#include "engine/io/nrbf.h"

namespace game::savefile {

void writeText(const zb& profile, std::string& out) {
  eng::json::JsonWriter w(out, 0);  // over the last save's text: its bytes are room, not cleared
  writeJson(profile, w);
}

void encode(const zb& profile, std::string& out) {
  // Where the text starts depends on its length: guessed from the last save's, which out still holds.
  const std::size_t empty = eng::nrbf::encodedSize(0);
  // An out shorter than an empty stream, as on the first save, counts as text length 0; the
  // unsigned subtraction would otherwise wrap to a huge number.
  const std::size_t at = eng::nrbf::prefixSize(out.size() > empty ? out.size() - empty : 0);
  if (out.size() < at) out.resize(at);
  {
    eng::json::JsonWriter w(out, at);
    writeJson(profile, w);
  }
  eng::nrbf::finishInPlace(out, at);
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
  // readJsonOver can fail after it has already set some members, so it works on a copy that is
  // simply dropped on failure.
  zb staged = profile;
  if (!readJsonOver(doc, staged, refs, r.notes, error)) {
    r.error = error;
    return r;
  }
  profile = std::move(staged);
  r.ok = true;
  return r;
}

std::string refusal(const std::string& path, const zb& base, RefResolver& refs) {
  const eng::io::ReadResult read = eng::io::readFile(path, kMaxFileBytes);
  // A file that vanished after the caller's stamp is no obstacle to writing, while any other
  // failed read counts as a refusal.
  if (read.status == eng::io::ReadStatus::missing) return {};
  if (read.status != eng::io::ReadStatus::ok) return read.error;
  zb scratch = base;
  LoadResult r = decodeOver(read.bytes, scratch, refs);
  return r.ok ? std::string() : r.error;
}

namespace {

std::string badSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // The suffix takes 20 characters with a four-digit year (5 + 8 + 1 + 6), plus the terminator, so
  // it fits.
  char text[32];
  std::strftime(text, sizeof text, ".bad-%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

Replaced replace(const std::string& path, std::string_view bytes, bool checkOld, const zb& base, RefResolver& refs) {
  Replaced out;
  // Tested before the old file is touched, so an oversized profile moves nothing aside. Exactly
  // 4194304 bytes still pass; one more is refused.
  if (bytes.size() > kMaxFileBytes) {
    out.error = "the profile takes " + std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(kMaxFileBytes) + " a save file may hold to be read back";
    return out;
  }
  if (checkOld && eng::io::stamp(path).exists) {
    out.refusedBy = refusal(path, base, refs);
    if (!out.refusedBy.empty()) {
      std::string why;
      out.movedTo = eng::io::moveAside(path, badSuffix(), &why);
      if (out.movedTo.empty()) {
        out.error = why + " (it does not load: " + out.refusedBy + "), so it is not replaced";
        return out;
      }
    }
  }
  out.error = eng::io::writeFileAtomic(path, bytes);
  return out;
}

}  // namespace game::savefile
