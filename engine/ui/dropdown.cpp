/*
 * Keeps one selected index and, on a click, builds a popup list of entities to choose from. show()
 * creates a transparent blocker and, above it in sorting order, a list with one item per option. A
 * click on an item goes through setValue() and then hide(), while a click on the blocker goes to
 * hide() alone. The reference to the list entity is what counts as being open, so hide() resets it
 * at once although the entities are destroyed later.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {
// Over every screen of the game; the blocker just under the list.
constexpr int kListOrder = 30000;
constexpr int kBlockerOrder = kListOrder - 1;
constexpr float kTextInset = 28.0f;

// One option of the open list.
struct DropdownItem final : ComponentOf<DropdownItem>, PointerClickHandler {
  Ref<Dropdown> owner;
  int index = 0;
  void onPointerClick(const PointerEvent&) override {
    Dropdown* d = owner.get();
    if (!d) return;
    // The value changes before the list closes, so onValueChanged runs while expanded() is still
    // true.
    d->setValue(index);
    d->hide();
  }
};

// Catches a press anywhere outside the open list and closes it.
struct DropdownBlocker final : ComponentOf<DropdownBlocker>, PointerClickHandler {
  Ref<Dropdown> owner;
  void onPointerClick(const PointerEvent&) override {
    if (Dropdown* d = owner.get()) d->hide();
  }
};

// The override lets the list, though a child of the dropdown, sort among the root canvases instead
// of being drawn at its parent's place.
Canvas& overrideCanvas(Entity& e, int order) {
  auto& c = e.add<Canvas>();
  c.overrideSorting = true;
  c.sortingOrder = order;
  return c;
}
}  // namespace

int Dropdown::clampIndex(int i) const {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(i, 0, static_cast<int>(options.size()) - 1);
}

// Compares after clamping: with three options and index 2 selected, setValue(9) becomes 2 and
// returns without a callback. The caption is refreshed before the callback runs.
void Dropdown::setValue(int index) {
  int i = clampIndex(index);
  if (i == value_) return;
  setValueWithoutNotify(i);
  if (onValueChanged) onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
  value_ = clampIndex(index);
  refreshCaption();
}

void Dropdown::refreshCaption() {
  Text* caption = captionText.get();
  if (!caption) return;
  // The conditional makes a temporary string in both cases, and the reference keeps it alive to
  // the end of the function. Clamping again covers options that were removed since value_ was set.
  const std::string& want = options.empty() ? std::string() : options[clampIndex(value_)];
  if (caption->text != want) caption->text = want;
}

void Dropdown::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  ui(world()).clicked(entity());
  if (expanded())
    hide();
  else
    show();
}

void Dropdown::show() {
  // Opening twice would overwrite list_ and blocker_ and lose hold of the first pair of entities.
  if (expanded() || options.empty() || !isActiveAndEnabled()) return;
  World& w = world();
  int n = static_cast<int>(options.size());
  // With the default look, 10 options give a window of 7 * 96 = 672 canvas pixels.
  float height = std::min(n, std::max(maxVisibleItems, 1)) * itemHeight;

  // Created without a parent, the blocker is a root canvas, so its size is the whole canvas
  // whatever its Element says.
  Entity& blocker = w.create("Blocker");
  overrideCanvas(blocker, kBlockerOrder);
  blocker.add<Element>();
  blocker.add<Image>().color = Color{0, 0, 0, 0};
  blocker.add<DropdownBlocker>().owner = this;
  blocker_ = &blocker;

  Entity& list = w.create("Dropdown List", &entity());
  overrideCanvas(list, kListOrder);
  auto& le = list.add<Element>();
  // Below the dropdown when the list fits there, above it otherwise.
  bool below = entity().get<Element>() == nullptr || entity().get<Element>()->screenRect().y - height >= 0.0f;
  // Below, the list's top edge hangs from the dropdown's bottom edge; above, its bottom edge
  // stands on the top edge. The 0 to 1 horizontal anchors give it the dropdown's width.
  le.anchorMin = Vec2(0.0f, below ? 0.0f : 1.0f);
  le.anchorMax = Vec2(1.0f, below ? 0.0f : 1.0f);
  le.pivot = Vec2(0.5f, below ? 1.0f : 0.0f);
  le.sizeDelta = Vec2(0.0f, height);
  le.setAnchoredPosition(Vec2(0.0f));
  list.add<Image>().color = listColor;
  list.add<Clip>();
  list_ = &list;

  Entity& content = w.create("Content", &list);
  auto& ce = content.add<Element>();
  ce.anchorMin = Vec2(0.0f, 1.0f);
  ce.anchorMax = Vec2(1.0f, 1.0f);
  ce.pivot = Vec2(0.5f, 1.0f);
  // The full height of the options, not just the visible part: 10 of them make 960 inside a 672
  // window, and the difference is what scrolls.
  ce.sizeDelta = Vec2(0.0f, n * itemHeight);
  ce.setAnchoredPosition(Vec2(0.0f));
  if (n > maxVisibleItems) {
    auto& sv = list.add<ScrollView>();
    sv.content = &content;
  }

  items_.clear();
  for (int i = 0; i < n; ++i) {
    Entity& item = w.create("Item " + std::to_string(i), &content);
    auto& ie = item.add<Element>();
    ie.anchorMin = Vec2(0.0f, 1.0f);
    ie.anchorMax = Vec2(1.0f, 1.0f);
    ie.pivot = Vec2(0.5f, 1.0f);
    ie.sizeDelta = Vec2(0.0f, itemHeight - 4.0f);
    // Items are 4 shorter than their slot and start 2 down. At a height of 96, item 1 spans -98 to
    // -190 and item 2 starts at -194, leaving a gap of 4.
    ie.setAnchoredPosition(Vec2(0.0f, -i * itemHeight - 2.0f));
    item.add<Image>().color = i == value_ ? selectedColor : itemColor;
    auto& di = item.add<DropdownItem>();
    di.owner = this;
    di.index = i;
    Entity& label = w.create("Item Label", &item);
    label.add<Element>().stretch(kTextInset, 0, kTextInset, 0);
    auto& t = label.add<Text>();
    t.text = options[i];
    t.fontSize = fontSize;
    t.color = textColor;
    t.alignH = HAlign::Left;
    items_.emplace_back(&item);
  }
}

void Dropdown::hide() {
  // Gone for the pointer at once; the entities themselves go at the end of the frame.
  for (Ref<Entity>* r : {&list_, &blocker_}) {
    if (Entity* e = r->get()) {
      e->setActive(false);
      if (World* w = e->world()) w->destroy(*e);
    }
    // Makes expanded() false immediately, so show() can open a new list in the same frame. Calling
    // hide() on a closed dropdown finds null references and changes nothing.
    r->reset();
  }
  items_.clear();
}

Entity* Dropdown::item(int i) const {
  if (i < 0 || i >= static_cast<int>(items_.size())) return nullptr;
  return items_[i].get();
}

void Dropdown::start() {
  value_ = clampIndex(value_);
  refreshCaption();
}

// Refreshing here picks up edits made directly to options, which have no setter of their own.
void Dropdown::lateUpdate() {
  Selectable::lateUpdate();
  refreshCaption();
}

// The blocker is not a child of the dropdown, so it would stay behind and keep catching clicks if
// it were not closed here.
void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::onDestroy() { hide(); }

}  // namespace eng::ui
