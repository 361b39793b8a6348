/*
 * Assembles interface pieces by adding child entities and putting components on them. Placement
 * starts in element() or filling(), which create the child with its Element; image() and label()
 * then add a graphic to an entity that already exists, and button(), notice() and scrollGrid()
 * combine these steps. Each helper that builds a piece returns the entity or component, so callers
 * can adjust it or attach more. Callbacks that must reach an entity later hold an eng::Ref and
 * test it before use. Children added later draw over earlier ones, so the order of calls sets what
 * lies on top.
 */
#include "content/meta/meta_ui.h"

#include "content/art/sprite_keys.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "engine/scene/ref.h"
#include "game/meta/settings/quality_mark.h"

namespace content::meta {

namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;

// Valid indexes are 0 to 3; anything else, such as the -1 from qualityOfPicture, gives grey
// instead of reading past the table.
Color qualityColor(int q) {
  static const Color colours[] = {Color::hex(0x3A8DFF), Color::hex(0xA24BFF), Color::hex(0xFF9A1F), Color::hex(0xFF3B3B)};
  return q >= 0 && q < 4 ? colours[q] : Color{0.6f, 0.6f, 0.6f, 1};
}

// Compares the whole part after the last slash with each quality name: for "a/b/red" the slash is
// at 3, so "red" is compared from position 4. The result is the name's position in
// keys::qualityNames, so reordering that table changes the numbers returned here. A key without a
// slash gives -1.
int qualityOfPicture(const eng::Entity& picture) {
  const auto* img = picture.get<ui::Image>();
  if (!img || !img->sprite) return -1;
  const std::string& key = img->sprite->key;
  const std::size_t slash = key.rfind('/');
  if (slash == std::string::npos) return -1;
  for (std::size_t q = 0; q < keys::qualityNames.size(); ++q)
    if (key.compare(slash + 1, std::string::npos, keys::qualityNames[q]) == 0) return int(q);
  return -1;
}

// The quality is a callback that looks at the picture's sprite each time it is asked, so the mark
// follows later sprite changes. It gives -1 once the picture is gone. Frame and picture may be the
// same entity.
eng::Entity& qualityMark(eng::Entity& frame, eng::Entity& picture) {
  auto& e = filling(frame, "quality_mark");
  eng::Ref<eng::Entity> pic(picture);  // remapped to each copy when a grid copies the frame
  e.add<game::quality_mark>().quality = [pic] { return pic ? qualityOfPicture(*pic) : -1; };
  return e;
}

eng::Entity& qualityMark(eng::Entity& frame, int quality) {
  auto& e = filling(frame, "quality_mark");
  e.add<game::quality_mark>().quality = [quality] { return quality; };
  return e;
}

eng::Entity& element(eng::Entity& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>().anchor(anchor, offset, size);
  return e;
}

eng::Entity& filling(eng::Entity& parent, const std::string& name, float l, float b, float r, float t) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>().stretch(l, b, r, t);
  return e;
}

// The pointer flag is written in both cases, so by default a decoration lets presses through to
// the button beneath it.
ui::Image& image(eng::World& w, eng::Entity& e, const std::string& key, bool sliced, bool takesPointer) {
  auto& img = e.add<ui::Image>();
  img.sprite = w.assets().sprite(key);
  if (sliced) img.type = ui::Image::Type::Sliced;
  img.raycastTarget = takesPointer;
  return img;
}

ui::Text& label(eng::Entity& e, const std::string& text, float size, Color color) {
  auto& t = e.add<ui::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  // Large text gets the thicker rim: size 44 gets 3, size 32 gets 2. Callers that want another rim
  // set it on the returned text.
  t.outline = size >= 40 ? 3 : 2;
  return t;
}

// The text sits on its own child, which leaves e free to carry an image, as button() needs.
ui::Text& labelChild(eng::Entity& e, const std::string& text, float size, Color color) {
  auto& c = filling(e, "text");
  return label(c, text, size, color);
}

std::function<void()> withTap(eng::World& w, std::function<void()> fn) {
  (void)w;  // the scene's sound board clicks for every button pressed
  return fn;
}

eng::Entity& button(eng::World& w, eng::Entity& parent, const std::string& text, Vec2 anchor, Vec2 offset, Vec2 size,
                    std::function<void()> onClick, const char* key) {
  auto& e = element(parent, text, anchor, offset, size);
  image(w, e, key ? key : keys::button, true, true);
  e.add<ui::Button>().onClick = withTap(w, std::move(onClick));
  // The caption grows with the button: a height of 130 gives size 52, a height of 110 gives 44.
  labelChild(e, text, size.y >= 120 ? 52 : 44);
  return e;
}

// Call this before adding the page's content, or the backdrop covers it. It relies on the Image's
// own pointer setting to catch presses, where image() would switch that off by default.
void pageBackground(eng::World& w, eng::Entity& page) {
  auto& back = filling(page, "backdrop");
  auto& img = back.add<ui::Image>();
  img.sprite = w.assets().sprite(keys::white);
  img.color = Color::hex(0x161A2C);
}

void panelLook(eng::World& w, eng::Entity& e, const char* key) { image(w, e, key ? key : keys::panel, true, true); }

eng::Entity& notice(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& message) {
  auto& n = filling(parent, name);
  auto& dim = n.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};  // takes every press: nothing under the popup reacts
  auto& card = element(n, "card", Vec2(0.5f), Vec2(0, 40), Vec2(760, 420));
  panelLook(w, card);
  auto& text = element(card, "message", Vec2(0.5f, 1.0f), Vec2(0, -140), Vec2(680, 180));
  auto& t = label(text, message, 56);
  t.wrap = true;
  // The close action outlives this call, so it holds a Ref and does nothing if the popup has been
  // destroyed. It only hides the popup, which can then be shown again.
  eng::Ref<eng::Entity> self(n);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(0, 100), Vec2(320, 120), [self] {
    if (self) self->setActive(false);
  });
  n.setActive(false);
  return n;
}

eng::Entity& scrollGrid(eng::Entity& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size, Vec2 cell,
                        Vec2 spacing, int columns) {
  auto& view = element(parent, name, anchor, offset, size);
  auto& back = view.add<ui::Image>();
  back.sprite = nullptr;
  back.color = Color{0, 0, 0, 0.25f};  // takes drags between the cells too
  view.add<ui::Clip>();
  auto& grid = view.addChild("grid");
  auto& el = grid.add<ui::Element>();
  // The grid hangs from the view's top edge, spans its width and has its pivot at the top, so
  // added height extends downwards and the first row keeps its place. Its height starts equal to
  // the view's.
  el.anchorMin = Vec2(0, 1);
  el.anchorMax = Vec2(1, 1);
  el.pivot = Vec2(0.5f, 1);
  el.sizeDelta = Vec2(0, size.y);
  auto& g = grid.add<ui::Grid>();
  g.cellSize = cell;
  g.spacing = spacing;
  g.columns = columns;
  // The outer margin equals the gap between cells, so a row needs columns * cell + (columns + 1) *
  // spacing in width. Callers must pass a view at least that wide.
  g.padding = eng::Vec4(spacing.x, spacing.y, spacing.x, spacing.y);
  view.add<ui::ScrollView>().content = grid;
  return grid;
}

}  // namespace content::meta
