#pragma once
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace eng::audio {

// A sound tied to its entity: with playOnAwake it starts when the entity becomes active (at start and every
// time it is shown again) and it stops when the entity is hidden or destroyed. The music is one of these
// with loop on, on an entity that the settings show or hide.
class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // a copy is not playing
  AudioSource& operator=(const AudioSource& other);  // nor is one reset to another's settings

  std::string clip;
  bool loop = false;
  float volume = 1.0f;  // 0 to 1; changes apply while playing
  bool playOnAwake = true;

  void play();
  void stop();
  bool isPlaying() const;
  // Another clip over this one, left to finish on its own.
  void playOneShot(const std::string& key, float volumeScale = 1.0f);

  void start() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  Voice voice_ = kNoVoice;
  float appliedVolume_ = -1.0f;
};

}  // namespace eng::audio
