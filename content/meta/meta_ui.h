#pragma once
// Building blocks shared by the between-runs panels: elements, images, labels, buttons, popups, toggles
// and scrolling grids, in the look of the rest of the game (dark rounded panels, gold buttons, white
// text with a dark rim). Sizes are canvas pixels on the 1080 x 1920 reference.
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/fwd.h"

namespace eng::ui {
class Image;
class Text;
class Toggle;
}  // namespace eng::ui

namespace content::meta {

// Quality colours, the same everywhere: 蓝 紫 橙 红.
eng::Color qualityColor(int quality);

// The quality an item or rune picture shows (its sprite key ends in the quality's colour: "equip/ring/red"),
// or -1 (an empty frame, or no picture).
int qualityOfPicture(const eng::Entity& picture);
// The colour-blind aid over frame: a "quality_mark" child that names, while the player has quality marks
// on, the quality that picture shows (a letter and a border pattern). Added last, so it draws over the
// frame's other children.
eng::Entity& qualityMark(eng::Entity& frame, eng::Entity& picture);
// The same for a frame whose quality is fixed.
eng::Entity& qualityMark(eng::Entity& frame, int quality);

// A child element anchored to one point of its parent at an offset, of that size.
eng::Entity& element(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size);
// A child element that fills its parent, inset by left, bottom, right, top.
eng::Entity& filling(eng::Entity& parent, const std::string& name, float l = 0, float b = 0, float r = 0, float t = 0);
eng::ui::Image& image(eng::World& w, eng::Entity& e, const std::string& key, bool sliced = false, bool takesPointer = false);
eng::ui::Text& label(eng::Entity& e, const std::string& text, float size, eng::Color color = eng::Color{1, 1, 1, 1});
// A label on a child that fills e.
eng::ui::Text& labelChild(eng::Entity& e, const std::string& text, float size, eng::Color color = eng::Color{1, 1, 1, 1});
// A button with a sliced image and its text: the entity is named after the text, as scripts find it.
eng::Entity& button(eng::World& w, eng::Entity& parent, const std::string& text, eng::Vec2 anchor, eng::Vec2 offset,
                    eng::Vec2 size, std::function<void()> onClick, const char* key = nullptr);
// A full-screen dimmed popup with a card, a message and a "关闭" button; hidden until shown.
eng::Entity& notice(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& message);
// An opaque backdrop filling a page, taking every press that reaches it (nothing under the page reacts).
void pageBackground(eng::World& w, eng::Entity& page);
// A rounded dark panel background on e.
void panelLook(eng::World& w, eng::Entity& e, const char* key = nullptr);

// A vertical scroll view over a grid: the returned entity is the grid, to fill with cells.
eng::Entity& scrollGrid(eng::Entity& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size,
                        eng::Vec2 cell, eng::Vec2 spacing, int columns);

// A button's action. The scene's sound board already clicks for every press, so this adds nothing yet;
// it is where a panel's own press sound would go.
std::function<void()> withTap(eng::World& w, std::function<void()> fn);

}  // namespace content::meta
