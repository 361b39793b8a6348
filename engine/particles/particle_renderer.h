#pragma once
#include "engine/render/renderer.h"

namespace eng {

// Draws the particles of the ParticleSystem on its entity, each as the sprite at the particle's size, turn
// and colour times the renderer's tint, through the renderer's own material. sortingOrder places the whole
// system among the other renderers.
struct ParticleRenderer final : RendererOf<ParticleRenderer> {
  SpriteRef sprite = nullptr;
  // Turn each sprite to point its +x where the particle flies (bolts, sword waves), instead of its rotation.
  bool alignToVelocity = false;
  // Stretch along +x by this (a streak); 1 keeps the sprite square.
  float lengthScale = 1.0f;

  void draw(RenderContext& ctx) override;
};

}  // namespace eng
