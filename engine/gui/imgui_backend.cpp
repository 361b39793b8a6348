// The Dear ImGui bridge (1.86): our own input and display set-up on the canvas, ImGui's SDL renderer backend
// for drawing. The only file of the engine that includes ImGui.
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <bitset>
#include <cfloat>
#include <cmath>
#include <memory>

#include "engine/gui/gui.h"
#include "engine/render/codepoints.h"
#include "engine/render/font_lookup.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"

namespace eng::gui {

namespace {

// Line height of GUI text in canvas pixels: a readable size on a phone held upright.
constexpr float kFontCanvasPx = 30.0f;
// ImGui's default spacing is made for a 13-pixel font.
constexpr float kStyleScale = kFontCanvasPx / 13.0f;
constexpr float kBoxPad = 8.0f;

ImVec4 toIm(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

class ImGuiBackend final : public GuiBackend {
 public:
  explicit ImGuiBackend(World& world) : world_(world) {
    // The context that was current is put back at the end, so making this backend does not
    // redirect ImGui calls meant for another context.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ctx_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the console keeps its layout in its own fields
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(kCanvasWidth, kCanvasHeight);
    // KeyMap gives ImGui the index to look up in io.KeysDown for each named key. Here that index
    // is the ui::Key value itself, the same number feed() queues and newFrame() sets, so key
    // values must stay within the bounds of KeysDown.
    io.KeyMap[ImGuiKey_Tab] = int(ui::Key::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = int(ui::Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = int(ui::Key::Right);
    io.KeyMap[ImGuiKey_UpArrow] = int(ui::Key::Up);
    io.KeyMap[ImGuiKey_DownArrow] = int(ui::Key::Down);
    io.KeyMap[ImGuiKey_Home] = int(ui::Key::Home);
    io.KeyMap[ImGuiKey_End] = int(ui::Key::End);
    io.KeyMap[ImGuiKey_Delete] = int(ui::Key::Delete);
    io.KeyMap[ImGuiKey_Backspace] = int(ui::Key::Backspace);
    io.KeyMap[ImGuiKey_Enter] = int(ui::Key::Enter);
    io.KeyMap[ImGuiKey_Escape] = int(ui::Key::Escape);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(kStyleScale);
    std::string why;
    font_ = findCjkFont(&why);
    if (font_.path.empty()) world.log().warning("GUI: " + why + "; the GUI shows Latin text only");
    fontsDirty_ = true;
    if (previous) ImGui::SetCurrentContext(previous);
  }

  ~ImGuiBackend() override {
    // The renderer backend keeps its data in the current context, so this context is made current
    // first, and the shutdown comes before the context is destroyed.
    ImGui::SetCurrentContext(ctx_);
    if (renderer_) ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(ctx_);
  }

  // ---------------------------------------------------------------- frame

  void newFrame(float dt) override {
    ImGui::SetCurrentContext(ctx_);
    // The order matters: outputScale() and the font texture depend on the bound renderer, and the
    // atlas has to be ready before ImGui::NewFrame(), which locks it until the frame is rendered.
    bindRenderer();
    float scale = outputScale();
    // fontScale_ starts at -1, so the first frame builds the fonts; after that, differences of up
    // to 0.01 do not cost a rebuild.
    if (std::fabs(scale - fontScale_) > 0.01f) fontsDirty_ = true;
    if (fontsDirty_) rebuildFonts(scale);
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(dt, 1e-4f);
    io.DisplaySize = ImVec2(kCanvasWidth, kCanvasHeight);
    io.MousePos = ImVec2(mouse_.x, mouse_.y);
    // A press and release within one frame still reach ImGui as a click: the press lasts one frame.
    io.MouseDown[0] = mouseHeld_ || pressLatch_;
    pressLatch_ = false;
    io.MouseWheel = wheel_.y;
    io.MouseWheelH = wheel_.x;
    // Wheel movement adds up between passes and is handed over once; left in place it would scroll
    // again on the next pass.
    wheel_ = Vec2(0.0f);
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    // Only key presses are queued, not releases, so a key is down for one pass and the fill above
    // releases it on the next.
    for (int k : keys_) io.KeysDown[k] = true;
    keys_.clear();
    if (renderer_) ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    windows_.clear();
    color_ = Color{};
  }

  void endFrame() override {
    ImGui::SetCurrentContext(ctx_);
    // Render() closes the frame that NewFrame() opened, so it runs even when there is no renderer
    // to draw with.
    ImGui::Render();
    if (!renderer_) return;
    ImDrawData* dd = ImGui::GetDrawData();
    toOutput(dd);
    ImGui_ImplSDLRenderer_RenderDrawData(dd);
  }

  // ---------------------------------------------------------------- input

  void feed(const ui::InputEvent& e) override {
    using K = ui::InputEvent::Kind;
    ImGui::SetCurrentContext(ctx_);
    switch (e.kind) {
      case K::PointerDown:
        mouse_ = e.position;
        mouseHeld_ = true;
        pressLatch_ = true;
        break;
      case K::PointerMove: mouse_ = e.position; break;
      case K::PointerUp:
        mouse_ = e.position;
        mouseHeld_ = false;
        break;
      case K::PointerCancel: mouseHeld_ = false; break;
      case K::Wheel: wheel_ += e.wheel; break;
      case K::KeyDown:
        if (e.key != ui::Key::None) keys_.push_back(int(e.key));
        break;
      case K::Text: ImGui::GetIO().AddInputCharactersUTF8(e.text.c_str()); break;
    }
  }

  bool wantsPointer(Vec2 p) const override {
    return std::any_of(windows_.begin(), windows_.end(), [p](const Rect& r) { return r.contains(p); });
  }
  // May be asked outside a pass, so it puts the caller's context back afterwards.
  bool wantsKeyboard() const override {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ctx_);
    bool want = ImGui::GetIO().WantTextInput;
    ImGui::SetCurrentContext(previous);
    return want;
  }

  // ---------------------------------------------------------------- calls

  Rect window(int id, Rect rect, std::string_view title, const std::function<void()>& content) override {
    note(title);
    name_.assign(title);
    // ImGui takes the window's identity from "###" onwards, so the title may change without making
    // a new window: title "Log" with id 77 gives "Log###gui77".
    name_ += "###gui";
    name_ += std::to_string(id);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.w, rect.h), ImGuiCond_Always);
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    // Starts as the rectangle asked for and is moved by dragWindow() through current_. The
    // position is forced on every call, so a drag lasts only if the caller passes the returned
    // rectangle in next time.
    Rect out = rect;
    Rect* outer = current_;
    current_ = &out;
    // Label counts and scroll view numbers restart with the window, so the same sequence of calls
    // gets the same ids on each pass.
    seen_.clear();
    layout_.clear();
    scrollIndex_ = 0;
    // Begin() returns false when nothing of the window would show, and the content is then
    // skipped; End() is needed either way.
    if (ImGui::Begin(name_.c_str(), nullptr, flags) && content) content();
    ImGui::End();
    current_ = outer;
    windows_.push_back(rect);
    return out;
  }

  void dragWindow(Rect strip) override {
    if (!current_) return;
    ImVec2 wp = ImGui::GetWindowPos(), ws = ImGui::GetWindowSize();
    // The strip is cut to the window: one 10000 wide at x 0 in a window 640 wide becomes 640.
    // ImGui does not accept a button of zero size, hence the early return.
    float w = std::min(strip.w, ws.x - strip.x), h = std::min(strip.h, ws.y - strip.y);
    if (w <= 0 || h <= 0) return;
    // The cursor is put back at the end, so the strip takes no room in the layout of the content.
    ImVec2 keep = ImGui::GetCursorScreenPos();
    // The strip lies over the title bar, outside the content's clip rectangle.
    ImGui::PushClipRect(wp, ImVec2(wp.x + ws.x, wp.y + ws.y), false);
    ImGui::SetCursorScreenPos(ImVec2(wp.x + strip.x, wp.y + strip.y));
    ImGui::InvisibleButton("##dragstrip", ImVec2(w, h));
    // The button stays active while the pointer is held, even once it has left the strip, so a
    // fast drag does not lose the window.
    if (ImGui::IsItemActive()) {
      ImVec2 d = ImGui::GetIO().MouseDelta;
      current_->x += d.x;
      current_->y += d.y;
    }
    ImGui::PopClipRect();
    ImGui::SetCursorScreenPos(keep);
  }

  bool button(std::string_view label, float width, float height) override {
    beforeItem();
    // Counted before PushID(), because the id that occurrence() computes depends on the id stack.
    // Two buttons "OK" in one window get the numbers 0 and 1, and so different ids.
    int n = occurrence(label);
    ImGui::PushID(n);
    ImGui::PushStyleColor(ImGuiCol_Text, toIm(color_));
    bool clicked = ImGui::Button(z(label), ImVec2(width, height));
    ImGui::PopStyleColor();
    ImGui::PopID();
    return clicked;
  }

  bool toggle(bool on, std::string_view label) override {
    beforeItem();
    int n = occurrence(label);
    ImGui::PushID(n);
    ImGui::PushStyleColor(ImGuiCol_Text, toIm(color_));
    bool v = on;
    ImGui::Checkbox(z(label), &v);
    ImGui::PopStyleColor();
    ImGui::PopID();
    return v;
  }

  void label(std::string_view text) override {
    beforeItem();
    note(text);
    ImGui::PushStyleColor(ImGuiCol_Text, toIm(color_));
    // Takes the end of the text explicitly, so the view needs no terminating zero, and a percent
    // sign is shown as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
  }

  void beginRow() override {
    // Called before the row is pushed: the row counts as one item of whatever encloses it, and the
    // group makes ImGui lay it out as one.
    beforeItem();
    ImGui::BeginGroup();
    layout_.push_back(kRowFirst);
  }
  void endRow() override {
    if (layout_.empty()) return;
    layout_.pop_back();
    ImGui::EndGroup();
  }

  void beginBox() override {
    beforeItem();
    // Measured before the indent, so that endBox() can widen the frame to the full column: content
    // 120 wide where 400 was available still gets a box 400 wide.
    boxes_.push_back(ImGui::GetContentRegionAvail().x);
    layout_.push_back(kColumn);
    ImGui::BeginGroup();
    ImGui::Dummy(ImVec2(0, kBoxPad));
    ImGui::Indent(kBoxPad);
  }
  void endBox() override {
    if (boxes_.empty()) return;
    float width = boxes_.back();
    boxes_.pop_back();
    if (!layout_.empty()) layout_.pop_back();
    ImGui::Unindent(kBoxPad);
    ImGui::Dummy(ImVec2(0, kBoxPad));
    ImGui::EndGroup();
    // After EndGroup() the last item is the whole group, so these are the bounds of the box with
    // its padding. The fill is added after the content and lies over it; its low alpha lets the
    // content show through.
    ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    b.x = std::max(b.x, a.x + width);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(a, b, ImGui::GetColorU32(ImGuiCol_FrameBg, 0.35f), 6.0f);
    dl->AddRect(a, b, ImGui::GetColorU32(ImGuiCol_Border), 6.0f);
  }

  Vec2 beginScrollView(Vec2 scroll, float height, bool box) override {
    beforeItem();
    char id[24];
    std::snprintf(id, sizeof id, "##scroll%d", scrollIndex_++);
    // Taken before BeginChild(), which changes the id stack. The number in the id is the view's
    // place in the window, so a view added before others shifts their remembered positions.
    ImGuiID key = ImGui::GetID(id);
    auto it = std::find_if(scrolls_.begin(), scrolls_.end(), [key](auto& s) { return s.first == key; });
    if (it == scrolls_.end()) {
      // No real scroll position equals -1, so a new view counts as moved and takes the caller's
      // starting position.
      scrolls_.push_back({key, Vec2(-1.0f)});
      it = scrolls_.end() - 1;
    }
    ImGui::BeginChild(id, ImVec2(0, height), box);
    // Moved by the component since the last pass: follow it; otherwise the wheel and drags own it.
    bool forced = scroll != it->second;
    if (forced) {
      ImGui::SetScrollX(scroll.x);
      ImGui::SetScrollY(scroll.y);
    }
    // ImGui applies a set scroll later, so a forced position is returned as given instead of being
    // read back. With (0, 100) remembered, a caller passing (0, 300) moves the view, while one
    // passing (0, 100) gets wherever the wheel has taken it.
    Vec2 now = forced ? scroll : Vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
    it->second = now;
    layout_.push_back(kColumn);
    return now;
  }
  void endScrollView() override {
    if (!layout_.empty()) layout_.pop_back();
    ImGui::EndChild();
  }

  void clippedRows(int count, float rowHeight, RowFn row) override {
    ImGuiListClipper clipper;
    // The clipper works out the visible range from one height, so all rows must be equally tall.
    // Rows out of sight are not called, so row must not rely on being run for every index.
    clipper.Begin(count, rowHeight > 0 ? rowHeight : ImGui::GetFrameHeightWithSpacing());
    while (clipper.Step())
      for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) row(i);
  }

  void flexibleSpace() override {}
  void setContentColor(Color c) override { color_ = c; }

 private:
  // ---------------------------------------------------------------- helpers

  // In a row every item after the first goes on the same line; in a column (a window, box or scroll view)
  // items stack.
  void beforeItem() {
    if (layout_.empty() || layout_.back() == kColumn) return;
    // In a row of three items the first only turns kRowFirst into kRowNext; the second and third
    // each continue the line.
    if (layout_.back() == kRowNext) ImGui::SameLine();
    layout_.back() = kRowNext;
  }

  // How many items of this window already used this label: repeated labels (the console's empty toggles)
  // get ids of their own.
  int occurrence(std::string_view label) {
    note(label);
    ImGuiID id = ImGui::GetID(label.data(), label.data() + label.size());
    for (auto& [k, n] : seen_)
      if (k == id) return ++n;
    seen_.push_back({id, 0});
    return 0;
  }

  const char* z(std::string_view s) {
    // The copy adds the terminating zero a view may lack. The pointer holds until the next call of
    // z().
    text_.assign(s);
    return text_.c_str();
  }

  // Remembers characters the font lacks; the atlas is rebuilt with them before the next frame.
  void note(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    CodePoints cps(text);
    for (char32_t c; cps.next(c);) {
      // known_ covers 16-bit code points, so U+1F600 is passed over, while U+4E2D is queued the
      // first time it is seen and skipped afterwards.
      if (c < 0x80 || c > 0xFFFF || known_[c]) continue;
      known_[c] = true;
      wanted_.push_back(ImWchar(c));
      fontsDirty_ = true;
    }
  }

  float outputScale() const {
    if (!renderer_) return 1.0f;
    return world_.service<RenderService>().viewport().scale();
  }

  void rebuildFonts(float scale) {
    fontsDirty_ = false;
    fontScale_ = scale;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // Rasterised at the size it shows in output pixels, laid out in canvas pixels.
    float px = std::max(8.0f, std::round(kFontCanvasPx * scale));
    // Undoes the raster size in the layout: at scale 0.5 the font is rasterised at 15 pixels and
    // scaled by 2, so text still takes 30 canvas pixels.
    io.FontGlobalScale = kFontCanvasPx / px;
    ImFont* font = nullptr;
    if (!font_.path.empty()) {
      ImFontGlyphRangesBuilder b;
      b.AddRanges(io.Fonts->GetGlyphRangesDefault());
      for (ImWchar c : wanted_) b.AddChar(c);
      // BuildRanges() appends and ends with a zero; without the clear, the old zero would end the
      // list before the new ranges.
      ranges_.clear();
      b.BuildRanges(&ranges_);
      ImFontConfig cfg;
      cfg.OversampleH = 1;
      cfg.OversampleV = 1;
      cfg.PixelSnapH = true;
      cfg.FontNo = font_.face;
      font = io.Fonts->AddFontFromFileTTF(font_.path.c_str(), px, &cfg, ranges_.Data);
    }
    // Without a font path, or when the load gives no font, ImGui's built-in font stands in at the
    // same pixel size.
    if (!font) {
      ImFontConfig cfg;
      cfg.SizePixels = px;
      io.Fonts->AddFontDefault(&cfg);
    }
    io.Fonts->Build();
    if (renderer_) {
      ImGui_ImplSDLRenderer_DestroyFontsTexture();
      ImGui_ImplSDLRenderer_CreateFontsTexture();
    }
  }

  // Follows the world's SDL renderer: the app may attach it after the GUI was made.
  void bindRenderer() {
    SDL_Renderer* r = sdlRenderer(world_);
    if (r == renderer_) return;
    // The old renderer's texture goes with the shutdown, so the fonts are marked dirty to be
    // uploaded to the new one.
    if (renderer_) ImGui_ImplSDLRenderer_Shutdown();
    renderer_ = r;
    if (renderer_) ImGui_ImplSDLRenderer_Init(renderer_);
    fontsDirty_ = true;
  }

  // ImGui lays out on the canvas; the renderer backend draws in output pixels, so every vertex and clip
  // rectangle moves into the canvas's 9:16 area of the output.
  void toOutput(ImDrawData* dd) {
    CanvasViewport v = world_.service<RenderService>().viewport();
    float s = v.scale();
    for (int n = 0; n < dd->CmdListsCount; ++n) {
      ImDrawList* list = dd->CmdLists[n];
      for (ImDrawVert& vert : list->VtxBuffer) {
        // Vertices are changed in place, so this may run only once per Render(). With areaX 100
        // and s 0.5, canvas x 200 lands on output x 200.
        vert.pos.x = v.areaX + vert.pos.x * s;
        vert.pos.y = v.areaY + vert.pos.y * s;
      }
      for (ImDrawCmd& cmd : list->CmdBuffer)
        cmd.ClipRect = ImVec4(v.areaX + cmd.ClipRect.x * s, v.areaY + cmd.ClipRect.y * s, v.areaX + cmd.ClipRect.z * s,
                              v.areaY + cmd.ClipRect.w * s);
    }
    // Positions are in output pixels by now; a zero origin and a scale of 1 keep the renderer
    // backend from shifting or scaling them again.
    dd->DisplayPos = ImVec2(0, 0);
    dd->DisplaySize = ImVec2(float(v.outputWidth), float(v.outputHeight));
    dd->FramebufferScale = ImVec2(1, 1);
  }

  World& world_;
  ImGuiContext* ctx_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  FontLocation font_;
  bool fontsDirty_ = true;
  float fontScale_ = -1.0f;
  std::bitset<0x10000> known_;
  std::vector<ImWchar> wanted_;
  ImVector<ImWchar> ranges_;  // alive as long as the atlas may read it

  // Far off the canvas, so nothing is hovered before the first pointer event.
  Vec2 mouse_{-1e6f};
  bool mouseHeld_ = false;
  bool pressLatch_ = false;
  Vec2 wheel_{0.0f};
  std::vector<int> keys_;

  std::vector<Rect> windows_;
  // Points at a local of window(), so it is set only while that window's content runs.
  Rect* current_ = nullptr;
  Color color_;
  enum Layout : char { kColumn, kRowFirst, kRowNext };
  std::vector<Layout> layout_;  // the open rows, boxes and scroll views
  std::vector<float> boxes_;
  std::vector<std::pair<ImGuiID, int>> seen_;
  // Last scroll position returned for each view, kept across passes to tell a caller's move from
  // the user's.
  std::vector<std::pair<ImGuiID, Vec2>> scrolls_;
  int scrollIndex_ = 0;
  std::string name_, text_;
};

}  // namespace

std::unique_ptr<GuiBackend> makeImGuiBackend(World& world) { return std::make_unique<ImGuiBackend>(world); }

}  // namespace eng::gui
