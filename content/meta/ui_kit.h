#pragma once
// Small builders for the screens' widgets on the 1080 x 1920 canvas (y up): elements, images, labels,
// buttons with a label, dimmed pop-up panels. Every screen of the game builds from these, so buttons look
// and read alike.
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/fwd.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace content::kit {

inline const eng::Color kGold = eng::Color::hex(0xFFD35A);
inline const eng::Color kTextLight = eng::Color::hex(0xF4EEDC);
inline const eng::Color kTextDark = eng::Color::hex(0x3A2410);

// A child with an Element anchored to a point of its parent, at an offset, of a size.
eng::Entity& element(eng::Entity& parent, const std::string& name, eng::Vec2 anchor = eng::Vec2(0.5f),
                     eng::Vec2 offset = eng::Vec2(0.0f), eng::Vec2 size = eng::Vec2(100.0f));
// A child filling its parent.
eng::Entity& fill(eng::Entity& parent, const std::string& name);
eng::ui::Image& image(eng::World& w, eng::Entity& e, const char* key, bool sliced = false);
eng::ui::Text& label(eng::Entity& e, const std::string& text, float size, eng::Color color = kTextLight,
                     float outline = 0.0f);
// A sliced button of art key `key` with a centred label child "label" showing text.
eng::ui::Button& button(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& text,
                        const char* key, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size,
                        std::function<void()> onClick, float textSize = 60.0f);
// A pop-up: a full-screen dim that takes every press, with a panel of the size in the middle. Inactive.
// Returns the pop-up's root; the panel is its child "panel".
eng::Entity& popup(eng::World& w, eng::Entity& parent, const std::string& name, eng::Vec2 size,
                   const std::string& title);

}  // namespace content::kit
