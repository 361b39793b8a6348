#pragma once
// The UI's service: lays out the canvases, turns input events into pointer events on the element under the
// primary pointer, routes keys and typed text, and draws the canvases in the render phase (after the world
// camera, before the GUI pass).
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"
#include "engine/ui/events.h"

namespace eng {
class Component;
class Entity;
class ScreenDraw;
class World;
}  // namespace eng

namespace eng::ui {

class Canvas;
class Clip;
class Element;
class Graphic;
class InputField;
class LayoutController;
class Screen;

// Something drawn over the UI that may take input first (the GUI pass). It sees every input event; a press
// it wants, and everything typed while it wants the keyboard, does not reach the UI.
class InputOverlay {
 public:
  virtual bool wantsPointer(Vec2 canvasPos) const = 0;
  virtual bool wantsKeyboard() const = 0;
  virtual void feed(const InputEvent& e) = 0;

 protected:
  ~InputOverlay() = default;
};

class UiSystem final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::ui;
  explicit UiSystem(World& world);

  // --- input: events wait until the next frame's input phase, then run in the order posted. Moves that
  // follow each other are merged into the last one.
  void post(InputEvent e);
  void pointerDown(Vec2 p) { post(InputEvent::down(p)); }
  void pointerMove(Vec2 p) { post(InputEvent::move(p)); }
  void pointerUp(Vec2 p) { post(InputEvent::up(p)); }
  void pressKey(Key k) { post(InputEvent::keyDown(k)); }
  void type(std::string utf8) { post(InputEvent::typed(std::move(utf8))); }

  // The primary pointer's current position in canvas pixels, as of the event being handled.
  Vec2 pointerPosition() const { return pointer_.position; }
  bool pointerHeld() const { return pointer_.held; }
  bool dragging() const { return pointer_.dragging; }
  // Canvas pixels the pointer must move from its press before a drag begins.
  float dragThreshold = 10.0f;

  void setOverlay(InputOverlay* overlay) { overlay_ = overlay; }
  // Called with the entity of every button, toggle or dropdown clicked (the game plays its click sound here).
  std::function<void(Entity&)> onAnyClick;
  // Called when the UI starts (true) or stops wanting typed text: the SDL bridge turns the platform's text
  // input (an on-screen keyboard on phones) on and off with it.
  std::function<void(bool)> textInputHook;
  // Called in every input phase with the events about to be handled (moves that follow each other already
  // merged): a recorder reads them, a replay puts back the ones it read and nothing else.
  std::function<void(std::vector<InputEvent>&)> frameInputHook;

  // --- queries
  // The top-most element under p whose graphic takes the pointer, or null.
  Entity* hit(Vec2 p);
  // The canvases that draw on their own, bottom first.
  const std::vector<Canvas*>& sortedRoots();

  // --- keyboard focus
  InputField* focusedField() const;
  void setFocusedField(InputField* field);
  // The active screen that Escape and Enter reach: the one shown or focused last.
  Screen* focusedScreen() const;

  // --- the focus highlight (keys and pads on screens of buttons)
  // Unless a field being typed into takes them, the arrow keys move a highlight between the buttons a tap
  // could reach now (shown, interactable, not covered by a popup nor scrolled out of view), to the nearest
  // one that way; Enter presses the highlighted one exactly as a tap on it would. The first arrow lights the
  // button nearest where the highlight last was (the screen's centre at first); with nothing lit, Enter
  // goes to the screen. A press of the pointer puts the highlight out. Nothing of
  // this happens while the focused screen has buttonFocus off, nor while arrowsSteer answers true (the
  // arrows steer the hero then); the screen's own handlers hear the key in those cases, and whenever no
  // button is there to light.
  std::function<bool()> arrowsSteer;
  Entity* focusedButton() const;
  void setFocusedButton(Entity* e);
  // The buttons the highlight may go to now, in tree order.
  std::vector<Entity*> focusableButtons();
  // Line height multiplier that labels are asked to draw at (the player's text size); see Text::drawnSize.
  float textScale = 1.0f;

  // --- layout and drawing
  void layout();
  void draw(ScreenDraw& draw);

  // --- registration by the components themselves
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  void addScreen(Screen& s);
  std::uint64_t nextFocusSerial() { return ++focusSerial_; }
  void clicked(Entity& e) {
    if (onAnyClick) onAnyClick(e);
  }

  // Service
  void input(World& world) override;
  void sceneUnloaded(World& world) override;

 private:
  struct Pointer {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 delta{0.0f};
    bool held = false;
    bool dragging = false;
    bool clickEligible = false;
    bool upSent = false;
    bool overlayOwns = false;  // the press went to the overlay
    Ref<Entity> pressTarget;
    Ref<Entity> dragTarget;
  };

  void handle(const InputEvent& e);
  void handleDown(Vec2 p);
  void handleMove(Vec2 p);
  void handleUp(Vec2 p, bool cancelled);
  void handleWheel(Vec2 p, Vec2 wheel);
  void handleKey(Key k);
  void handleText(const std::string& text);
  bool buttonFocusOn() const;
  bool moveFocus(Key k);
  void pressFocused();
  bool reachable(Entity& e);
  void collectButtons(Entity& e, std::vector<Entity*>& out);
  void drawFocus(ScreenDraw& draw);
  PointerEvent eventData() const;
  void endPress();

  // The UI components of an entity, found once and kept until its list of components changes (the walks
  // below visit every element several times a frame; looking components up by type each time is slow).
  struct Parts {
    std::vector<ObjectId> ids;  // the components seen, by id: any add or removal shows as a difference
    Element* element = nullptr;
    Canvas* canvas = nullptr;
    Clip* clip = nullptr;
    InputField* field = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<std::pair<Component*, LayoutController*>> controllers;
    std::uint64_t lastPass = 0;
  };
  const Parts& partsOf(Entity& e);

  void layoutTree(Entity& e, Vec2 parentSize, Vec2 parentPivot);
  void drawTree(Entity& e, const Mat4& parentWorld, ScreenDraw& draw, const InputField* focused);
  Entity* hitTree(Entity& e, const Mat4& parentWorld, Vec2 p);
  void drawCaret(const InputField& field, ScreenDraw& draw);

  World& world_;
  std::vector<InputEvent> queue_;
  Pointer pointer_;
  InputOverlay* overlay_ = nullptr;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> roots_;
  std::vector<Ref<Screen>> screens_;
  Ref<InputField> focusedField_;
  Ref<Entity> focusedButton_;
  Vec2 lastFocus_{540.0f, 960.0f};  // where the highlight was last (the screen's centre at first)
  std::uint64_t focusSerial_ = 0;
  std::unordered_map<std::uint64_t, Parts> parts_;
  std::uint64_t passes_ = 0;
};

// The world's UI service (made on first use).
UiSystem& ui(World& world);
// The primary pointer's current position in canvas pixels (x right, y up): what drag handlers read.
Vec2 pointerPosition(World& world);

}  // namespace eng::ui
