// The screenshot writer: what it writes reads back as the same pixels, and a place it cannot write is
// refused with a reason and leaves nothing behind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/render/png.h"
#include "support/fixture.h"

namespace {

// Pushes generated pixels through eng::writePng and judges the result by the file system and an
// independent decoder. The first test writes a padded buffer, loads the file with SDL_image and
// compares it row by row, so row stride and channel order both count. The second checks that a
// refused write returns false and that an empty picture creates no file.
TEST(Png, WrittenPixelsReadBackTheSame) {
  test::TempDir dir;
  struct Case {
    int w, h, pitchPad;
  };
  for (Case c : {Case{1, 1, 0}, Case{7, 3, 4}, Case{300, 41, 12}}) {
    SCOPED_TRACE(c.w);
    const int pitch = c.w * 4 + c.pitchPad;
    // Padding bytes stay 0xEE, so a writer that ignored the pitch would shift rows: the 7 x 3 case
    // has 28 pixel bytes in a 32-byte row.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(pitch) * c.h, 0xEE);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w * 4; ++x) px[y * pitch + x] = static_cast<std::uint8_t>(x * 37 + y * 11 + (x * y) % 251);
    const std::string path = dir.str() + "/shot.png";
    std::string why;
    ASSERT_TRUE(eng::writePng(path, px.data(), c.w, c.h, pitch, &why)) << why;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means R, G, B, A in memory on either endianness, which lets memcmp compare against px
    // directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, c.w);
    ASSERT_EQ(rgba->h, c.h);
    int differing = 0;
    for (int y = 0; y < c.h; ++y)
      differing += std::memcmp(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, px.data() + y * pitch, c.w * 4) != 0;
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgba);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  }
}

TEST(Png, APlaceItCannotWriteIsRefused) {
  test::TempDir dir;
  std::vector<std::uint8_t> px(16, 0x80);
  std::string why;
  EXPECT_FALSE(eng::writePng(dir.str() + "/no/such/folder/shot.png", px.data(), 2, 2, 8, &why));
  EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
  // Zero width is refused even though the folder exists.
  EXPECT_FALSE(eng::writePng(dir.str() + "/empty.png", px.data(), 0, 2, 8, &why));
  EXPECT_FALSE(std::filesystem::exists(dir.str() + "/empty.png"));
}

}  // namespace
