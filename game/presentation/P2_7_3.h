#pragma once
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace game {

// The battle's screen effect: on the camera, it passes each rendered picture through `Mat` (a vignette and
// a colour grade set per stage).
struct P2_7_3 : eng::ImageEffectOf<P2_7_3> {
  eng::Material Mat;
  void onRenderImage(eng::ImageBlit& image) override { image.blit(Mat); }
};

}  // namespace game
