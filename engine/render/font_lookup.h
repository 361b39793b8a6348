#pragma once
#include <string>

namespace eng {

// Where the game's CJK font lives: fontconfig's answer for it when that is the font, otherwise the path the
// Debian package installs. Empty path with *why naming the package when the font is not on this machine.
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
