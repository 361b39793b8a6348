#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/color.h"

namespace eng {

// What one curve of a clip drives. Positions, rotation and scale are local; colour channels are those of the
// first Renderer on the target entity; Active turns the target on while the value exceeds 0.5.
enum class AnimProperty : std::uint8_t {
  PositionX, PositionY, PositionZ,
  RotationZ,  // degrees about z
  ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, ColorA,
  Active,
  MaterialFloat,  // a named float of the renderer's material ("_cull", "_int")
};
const char* toString(AnimProperty p);

// Which entity and property a curve animates: `path` names a child below the animated entity ("" is the
// entity itself, "arm/hand" a grandchild); `materialFloat` names the float for MaterialFloat.
struct ChannelKey {
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  std::string materialFloat;
  friend bool operator==(const ChannelKey&, const ChannelKey&) = default;
};

struct ClipCurve {
  ChannelKey target;
  AnimationCurve curve;
};

// At `time` seconds into a clip, message(name, arg) is called on every component of the animated entity.
struct AnimationEvent {
  float time = 0.0f;
  std::string name;
  float arg = 0.0f;
};

// Curves and events over a length of time. Built once by content, then shared, unchanged, by every animator
// that plays it (hold it as ClipPtr).
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "clip", bool loop = false) : name_(std::move(name)), loop_(loop) {}

  // --- building (content code, before the clip is shared)
  AnimationClip& curve(AnimProperty property, AnimationCurve curve, std::string path = "");
  AnimationClip& materialFloat(std::string floatName, AnimationCurve curve, std::string path = "");
  // Adds keys for a move of `property` from `from` to `to` over [start, start + duration] to the channel's
  // curve, so that several tweens in a row make one curve. A tween starting where another ends takes over
  // the shared key's value.
  AnimationClip& tween(std::string path, AnimProperty property, float from, float to, float start, float duration,
                       Ease ease = Ease::InOut);
  // The same for the four channels of the target's renderer colour.
  AnimationClip& tweenColor(std::string path, Color from, Color to, float start, float duration,
                            Ease ease = Ease::InOut);
  AnimationClip& event(float time, std::string name, float arg = 0.0f);
  // Fixes the length; otherwise it is the time of the last key or event.
  AnimationClip& setLength(float seconds);
  AnimationClip& setLoop(bool loop) {
    loop_ = loop;
    return *this;
  }

  // --- reading
  const std::string& name() const { return name_; }
  bool loop() const { return loop_; }
  float length() const { return fixedLength_ >= 0.0f ? fixedLength_ : keyedLength_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // by time
  // The curve bound to this target, or null.
  const AnimationCurve* find(const ChannelKey& target) const;

 private:
  ClipCurve& channel(ChannelKey target);

  std::string name_;
  bool loop_;
  float fixedLength_ = -1.0f;
  float keyedLength_ = 0.0f;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
