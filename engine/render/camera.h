#pragma once
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {

// The world camera: orthographic, looking down -z at its entity's x and y, always framing a portrait 9:16
// box (the window letterboxes around it). The first active camera by creation order with the lowest depth
// draws the world.
struct Camera : ComponentOf<Camera> {
  float orthographicSize = 8.0f;  // half the view's height in world units; set by content per scene
  Color background = Color::hex(0x10121C);
  int depth = 0;
};

// Passes the camera's rendered picture on through a material (a full-screen effect). Put on the camera's
// entity; every active one runs after the world is drawn, in component order, before the UI.
class ImageBlit {
 public:
  virtual ~ImageBlit() = default;
  // Copy the picture drawn so far to the screen through the material's shader.
  virtual void blit(const Material& material) = 0;
};

class ImageEffect : public Component {
 public:
  virtual void onRenderImage(ImageBlit& image) = 0;
};

template <class T>
struct ImageEffectOf : ImageEffect {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<T&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

// The screen effect's parameters, read from a material of kind ShaderKind::ScreenEffect:
//   "_Vignette"  float 0..1, how dark the corners get (default 0)
//   "_Tint"      colour multiplied into the picture (default white: no change)
//   "_Lift"      colour added to the picture, alpha = amount (default none)
namespace screen_effect {
inline constexpr const char* kVignette = "_Vignette";
inline constexpr const char* kTint = "_Tint";
inline constexpr const char* kLift = "_Lift";
}  // namespace screen_effect

}  // namespace eng
