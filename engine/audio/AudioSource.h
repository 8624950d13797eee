#pragma once
// A sound on a node: a clip, a loop flag and a volume 0..1 (clamped). play() starts the clip
// (restarting it when it already plays) and the source reports playing from that moment, in
// the same frame; a volume change while it plays is heard at once. Destroying the source, or its
// node, stops it. Any number of sources may play at once, several on one node. Copies (template
// instances) take the settings, never the playing sound.
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  static constexpr std::string_view TypeName = "AudioSource";

  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);

  void play();
  void stop();
  bool isPlaying() const;
  // The backend's voice of the current playing (kNoVoice when none), for diagnostics.
  AudioBackend::Voice voice() const { return voice_; }

 protected:
  void onDestroy() override { stop(); }

 private:
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  AudioBackend* backend_ = nullptr;  // the backend the voice belongs to
  AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
  bool started_ = false;  // play() was called and no stop() since
};

}  // namespace engine
