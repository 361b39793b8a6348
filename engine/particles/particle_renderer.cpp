#include "engine/particles/particle_renderer.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/scene/entity.h"

namespace eng {

void ParticleRenderer::draw(RenderContext& ctx) {
  if (!visible) return;
  const ParticleSystem* system = entity().get<ParticleSystem>();
  if (!system || system->hidden()) return;
  for (const Particle& p : system->particles()) {
    float degrees = p.rotation;
    if (alignToVelocity && (p.velocity.x != 0.0f || p.velocity.y != 0.0f))
      degrees = std::atan2(p.velocity.y, p.velocity.x) * kRad2Deg;
    float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    // Translation times a turn about z, written out: this runs for every particle of every frame.
    Mat4 model(1.0f);
    model[0][0] = c;
    model[0][1] = s;
    model[1][0] = -s;
    model[1][1] = c;
    model[3] = Vec4(p.position, 1.0f);
    ctx.drawSprite(sprite, model, Vec2(p.size * lengthScale, p.size), detail::mulColor(p.color, color), material);
  }
}

}  // namespace eng
