#include "engine/render/font_lookup.h"

#include <cstdio>
#include <filesystem>

namespace eng {

namespace {
// fontconfig's own answer: it also finds the font when a distribution keeps it elsewhere.
std::string askFontconfig() {
  std::FILE* pipe = ::popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
  if (!pipe) return {};
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) out += buf;
  ::pclose(pipe);
  return out;
}
}  // namespace

FontLocation findCjkFont(std::string* why, const FontSearch& search) {
  std::error_code ec;
  // The Debian package's file is the font; fontconfig (a shell and a program, some milliseconds of the
  // start) is asked only when it is not there.
  if (std::filesystem::is_regular_file(search.packagePath, ec)) return {search.packagePath, 0};
  std::string answer = search.askFontconfig ? askFontconfig() : std::string();
  // fc-match always answers with something; only a Micro Hei file will do, any other face lacks the glyphs
  // or the look.
  if (!answer.empty() && answer.find("microhei") != std::string::npos && std::filesystem::is_regular_file(answer, ec))
    return {answer, 0};
  if (why)
    *why = "TEXT: the Chinese font WenQuanYi Micro Hei is missing (not known to fontconfig, not at " +
           search.packagePath + "); install the Debian package " + kCjkFontPackage;
  return {};
}

}  // namespace eng
