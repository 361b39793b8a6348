#pragma once
#include <string>

namespace eng {

// Where the game's CJK font lives: the path the Debian package installs when the file is there, otherwise
// fontconfig's answer when that is the font. Empty path with *why naming the package when it is on neither.
struct FontLocation {
  std::string path;
  int face = 0;  // the .ttc holds two faces; 0 is the proportional one
};
inline constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Where to look; tests point it elsewhere to see the missing-font message.
struct FontSearch {
  bool askFontconfig = true;
  std::string packagePath = kCjkFontPath;
};
FontLocation findCjkFont(std::string* why, const FontSearch& search = {});

inline constexpr const char* kCjkFontPackage = "fonts-wqy-microhei";

}  // namespace eng
