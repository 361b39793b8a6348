/*
 * Records GUI calls as a list of items instead of drawing them, so that labels() and drew() can
 * tell what a pass showed. Waiting presses and drags are used up by the first matching control or
 * window. newFrame() clears the items but leaves unused presses and drags for a later pass.
 */
#include <algorithm>
#include <cmath>

#include "engine/gui/gui.h"

namespace eng::gui {

NullGui::Item& NullGui::add(Item::Kind k, std::string_view text) {
  items_.push_back(Item{k, std::string(text), color_, {}, false});
  return items_.back();
}

bool NullGui::takePress(std::string_view label) {
  auto it = std::find(presses_.begin(), presses_.end(), label);
  if (it == presses_.end()) return false;
  presses_.erase(it);
  return true;
}

void NullGui::newFrame(float) {
  items_.clear();
  views_.clear();
  windows_.clear();
  color_ = Color{};
}

Rect NullGui::window(int id, Rect rect, std::string_view title, const std::function<void()>& content) {
  add(Item::Window, title).rect = rect;
  int outer = currentWindow_;
  Rect* outerRect = currentRect_;
  currentWindow_ = id;
  // Points at the by-value parameter, so a drag during the content changes the rectangle that is
  // recorded and returned.
  currentRect_ = &rect;
  if (content) content();
  currentWindow_ = outer;
  currentRect_ = outerRect;
  windows_.push_back(rect);
  return rect;
}

void NullGui::dragWindow(Rect strip) {
  add(Item::DragStrip, "").rect = strip;
  if (!currentRect_) return;
  for (auto it = drags_.begin(); it != drags_.end(); ++it) {
    // Drags for other windows stay queued, and one call uses up at most one drag.
    if (it->first != currentWindow_) continue;
    currentRect_->x += it->second.x;
    currentRect_->y += it->second.y;
    drags_.erase(it);
    return;
  }
}

bool NullGui::button(std::string_view label, float width, float height) {
  add(Item::Button, label).rect = Rect{0, 0, width, height};
  return takePress(label);
}

bool NullGui::toggle(bool on, std::string_view label) {
  if (takePress(label)) on = !on;
  add(Item::Toggle, label).value = on;
  return on;
}

void NullGui::label(std::string_view text) { add(Item::Label, text); }

void NullGui::clippedRows(int count, float rowHeight, RowFn row) {
  float h = rowHeight > 0 ? rowHeight : kRowHeight;
  int first = 0, last = count;
  if (!views_.empty() && views_.back().height > 0) {
    // With h 40, a view 240 high and scrollY 100, first is 2 and last is 2 + 6 + 1 = 9, so rows 2
    // to 8 run; the extra row covers one cut at the edge. A count of 0 runs none.
    first = std::clamp(static_cast<int>(views_.back().scrollY / h), 0, std::max(count - 1, 0));
    last = std::min(count, first + static_cast<int>(std::ceil(views_.back().height / h)) + 1);
  }
  for (int i = first; i < last; ++i) row(i);
}

std::vector<std::string> NullGui::labels() const {
  std::vector<std::string> out;
  for (auto& i : items_)
    if (i.kind == Item::Label) out.push_back(i.text);
  return out;
}

bool NullGui::drew(std::string_view text) const {
  return std::any_of(items_.begin(), items_.end(), [text](const Item& i) { return i.text == text; });
}

bool NullGui::wantsPointer(Vec2 p) const {
  return std::any_of(windows_.begin(), windows_.end(), [p](const Rect& r) { return r.contains(p); });
}

}  // namespace eng::gui
