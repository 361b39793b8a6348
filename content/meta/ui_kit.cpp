/*
 * Builds the screens' widgets by adding child entities and putting UI components on them. element
 * and fill create and place a child, image and label dress an entity that already exists, and
 * button and popup combine these four. Each builder returns a reference to what it made, so the
 * caller can go on adjusting it.
 */
#include "content/meta/ui_kit.h"

#include "engine/assets/assets.h"
#include "content/art/sprite_keys.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace content::kit {

namespace ui = eng::ui;
using eng::Vec2;

eng::Entity& element(eng::Entity& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>().anchor(anchor, offset, size);
  return e;
}

eng::Entity& fill(eng::Entity& parent, const std::string& name) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>().stretch();
  return e;
}

// With sliced false the type is left as the component's default, not reset.
ui::Image& image(eng::World& w, eng::Entity& e, const char* key, bool sliced) {
  auto& img = e.add<ui::Image>();
  img.sprite = w.assets().sprite(key);
  if (sliced) img.type = ui::Image::Type::Sliced;
  return img;
}

ui::Text& label(eng::Entity& e, const std::string& text, float size, eng::Color color, float outline) {
  auto& t = e.add<ui::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.outline = outline;
  return t;
}

ui::Button& button(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& text,
                   const char* key, Vec2 anchor, Vec2 offset, Vec2 size, std::function<void()> onClick,
                   float textSize) {
  auto& e = element(parent, name, anchor, offset, size);
  image(w, e, key, true);
  auto& b = e.add<ui::Button>();
  b.onClick = std::move(onClick);
  // With an empty text no "label" child is made, so code that looks one up must allow for its
  // absence.
  if (!text.empty()) {
    auto& l = fill(e, "label");
    label(l, text, textSize, eng::Color::hex(0xFFFFFF), 4);
  }
  return b;
}

eng::Entity& popup(eng::World& w, eng::Entity& parent, const std::string& name, Vec2 size, const std::string& title) {
  auto& root = fill(parent, name);
  auto& dim = root.add<ui::Image>();
  // The plain white sprite is tinted black at 0.6 opacity to make the dim; the panel is a child of
  // this root.
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = eng::Color{0, 0, 0, 0.6f};
  auto& panel = element(root, "panel", Vec2(0.5f), Vec2(0.0f), size);
  image(w, panel, keys::panel, true);
  if (!title.empty()) {
    // The title is 80 narrower than the panel: a width of 900 leaves 820 for the text.
    auto& t = element(panel, "title", Vec2(0.5f, 1.0f), Vec2(0, -90), Vec2(size.x - 80, 110));
    label(t, title, 76, kGold, 4);
  }
  // Hidden last, once its children are in place; the caller shows it with setActive(true).
  root.setActive(false);
  return root;
}

}  // namespace content::kit
