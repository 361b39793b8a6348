#pragma once
// The desktop's stand-in for a rewarded video: a full-screen overlay with a countdown of `length` seconds of
// real time (it runs while the game is paused). Closed after the countdown, it reports a valid reward;
// closed before, it reports the close and nothing is paid.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct RewardedVideo : eng::ComponentOf<RewardedVideo> {
  float length = 5.0f;
  int request = 0;                // the advert request it answers
  eng::Ref<eng::Entity> label;    // the countdown text
  eng::Ref<eng::Entity> close;    // the close button ("关闭")

  void start() override;
  void update() override;
  void onClose();
  float left() const { return left_; }

 private:
  float left_ = -1.0f;  // set at start
  bool done_ = false;
  int shownSeconds_ = -1;
};

}  // namespace game
