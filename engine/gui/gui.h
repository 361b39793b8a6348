#pragma once
// The immediate-mode GUI (the debug console): each GUI pass, every active component's onGUI() lays out its
// windows again from its own fields, through the calls of Gui below. Dear ImGui draws it on the SDL renderer;
// NullGui records the calls for headless tests. No ImGui header leaks out of here.
//
// GUI coordinates are canvas pixels with the origin at the canvas's top-left corner and y down (the
// 1080 x 1920 canvas that the renderer fits to the window), so a window keeps its place on any window size.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/service.h"
#include "engine/ui/ui_system.h"

namespace eng::gui {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A borrowed callable taking a row index: no copy and no allocation (it must not outlive the call).
class RowFn {
 public:
  template <class F>
  RowFn(F& f) : ctx_(&f), call_([](void* c, int i) { (*static_cast<F*>(c))(i); }) {}  // NOLINT: implicit on purpose
  void operator()(int i) const { call_(ctx_, i); }

 private:
  void* ctx_;
  void (*call_)(void*, int);
};

// The calls available to onGUI. Every begin has its end, in the same pass.
class Gui {
 public:
  virtual ~Gui() = default;

  // A window at rect, titled, its content laid out by `content`. Returns the rectangle after this pass:
  // store it back so that a drag of the window's drag strip moves it.
  virtual Rect window(int id, Rect rect, std::string_view title, const std::function<void()>& content) = 0;
  // Inside a window: dragging within strip (window coordinates) moves the window.
  virtual void dragWindow(Rect strip) = 0;
  // True in the pass in which it was clicked. A size of 0 takes the natural size.
  virtual bool button(std::string_view label, float width = 0, float height = 0) = 0;
  // Returns the state after this pass (flipped when clicked).
  virtual bool toggle(bool on, std::string_view label) = 0;
  virtual void label(std::string_view text) = 0;
  // Items between these sit side by side.
  virtual void beginRow() = 0;
  virtual void endRow() = 0;
  // A framed vertical group.
  virtual void beginBox() = 0;
  virtual void endBox() = 0;
  // A scrolling region `height` tall (0: the rest of the window); returns the scroll position after this pass.
  virtual Vec2 beginScrollView(Vec2 scroll, float height = 0, bool box = true) = 0;
  virtual void endScrollView() = 0;
  // Inside a scroll view: a list of `count` rows, each one row of items `rowHeight` tall (0: the height of a
  // row of toggles). Calls row(i) only for the rows in view, in order; the space of the others is kept, so
  // the scroll bar is right and a list of ten thousand costs what a screenful costs.
  virtual void clippedRows(int count, float rowHeight, RowFn row) = 0;
  // Pushes the rest of a row to its far end, where the backend can.
  virtual void flexibleSpace() = 0;
  // The colour of the text of everything drawn after this call (white at the start of each pass).
  virtual void setContentColor(Color c) = 0;
};

// What the GUI system needs of a backend beyond the calls.
class GuiBackend : public Gui {
 public:
  virtual void newFrame(float dt) = 0;
  virtual void endFrame() = 0;  // draws, when it can
  virtual void feed(const ui::InputEvent& e) = 0;
  virtual bool wantsPointer(Vec2 guiPos) const = 0;
  virtual bool wantsKeyboard() const = 0;
};

// Records every call of a pass and answers presses that a test scripts.
class NullGui final : public GuiBackend {
 public:
  struct Item {
    enum Kind { Window, DragStrip, Button, Toggle, Label, BeginRow, EndRow, BeginBox, EndBox, BeginScroll, EndScroll };
    Kind kind;
    std::string text;
    Color color;
    Rect rect;          // windows and drag strips; buttons: (0, 0, width, height)
    bool value = false;  // toggles: the state drawn
  };

  // The next pass: the first button or toggle with this label is clicked.
  void press(std::string label) { presses_.push_back(std::move(label)); }
  // The next pass: window `id` is dragged by delta through its drag strip.
  void drag(int id, Vec2 delta) { drags_.push_back({id, delta}); }
  const std::vector<Item>& items() const { return items_; }
  // The texts of the labels drawn in the last pass, in order.
  std::vector<std::string> labels() const;
  bool drew(std::string_view text) const;

  Rect window(int id, Rect rect, std::string_view title, const std::function<void()>& content) override;
  void dragWindow(Rect strip) override;
  bool button(std::string_view label, float width, float height) override;
  bool toggle(bool on, std::string_view label) override;
  void label(std::string_view text) override;
  void beginRow() override { add(Item::BeginRow, ""); }
  void endRow() override { add(Item::EndRow, ""); }
  void beginBox() override { add(Item::BeginBox, ""); }
  void endBox() override { add(Item::EndBox, ""); }
  Vec2 beginScrollView(Vec2 scroll, float height, bool) override {
    add(Item::BeginScroll, "");
    views_.push_back({scroll.y, height});
    return scroll;
  }
  void endScrollView() override {
    add(Item::EndScroll, "");
    if (!views_.empty()) views_.pop_back();
  }
  // Rows of kRowHeight: those that the current scroll view's height shows from its scroll position.
  static constexpr float kRowHeight = 30.0f;
  void clippedRows(int count, float rowHeight, RowFn row) override;
  void flexibleSpace() override {}
  void setContentColor(Color c) override { color_ = c; }

  void newFrame(float) override;
  void endFrame() override {}
  void feed(const ui::InputEvent&) override {}
  bool wantsPointer(Vec2 p) const override;
  bool wantsKeyboard() const override { return false; }

 private:
  Item& add(Item::Kind k, std::string_view text);
  bool takePress(std::string_view label);
  std::vector<Item> items_;
  std::vector<std::string> presses_;
  std::vector<std::pair<int, Vec2>> drags_;
  std::vector<Rect> windows_;  // drawn in the last pass
  struct View {
    float scrollY, height;
  };
  std::vector<View> views_;  // the open scroll views
  Color color_;
  int currentWindow_ = -1;
  Rect* currentRect_ = nullptr;
};

// Dear ImGui on the world's SDL renderer (or on nothing: then it lays out and takes input but draws
// nothing). Chinese text: the glyphs of every string it is asked to show are added to the font as they
// appear, from the wqy-microhei font.
std::unique_ptr<GuiBackend> makeImGuiBackend(World& world);

// The GUI pass of the render phase, after the UI canvases. It also sits over the UI for input: a press on
// a GUI window does not reach the elements under it.
class GuiSystem final : public Service, public ui::InputOverlay {
 public:
  static constexpr ServiceOrder order = ServiceOrder::keepsState;
  explicit GuiSystem(World& world);

  // Tests hand in a NullGui; without one, Dear ImGui is made on the first pass.
  void setBackend(std::unique_ptr<GuiBackend> backend) { backend_ = std::move(backend); }
  GuiBackend& backend();
  // A new GUI frame, onGUI() of every active component in creation order, then drawing. The render phase
  // runs it; headless tests call it themselves.
  void runPass();
  bool inPass() const { return inPass_; }

  // ui::InputOverlay (positions in canvas pixels, y up)
  bool wantsPointer(Vec2 canvasPos) const override;
  bool wantsKeyboard() const override;
  void feed(const ui::InputEvent& e) override;

 private:
  World& world_;
  std::unique_ptr<GuiBackend> backend_;
  bool inPass_ = false;
  double lastPass_ = -1.0;
};

// Turns the GUI pass on for the world: a component that draws in onGUI() calls this in its start().
GuiSystem& use(World& world);
// The GUI of the pass under way (only valid inside onGUI()).
Gui& gui(World& world);
// Canvas pixels (y up) to GUI coordinates (y down) and back.
Vec2 toGui(Vec2 canvas);

}  // namespace eng::gui
