#pragma once
// The silent backend: no device, no samples mixed. A voice plays from the frame it was started
// in (it reports playing in that frame even for a zero-length clip) until the clip's length has
// passed in the loop's real time (Time::realtimeSinceStartup), forever when it loops, or until it
// is stopped. Clip files are still decoded (SDL2_mixer on SDL's dummy audio driver), so their
// lengths are the real ones and a damaged file is reported exactly as with sound.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  SilentAudioBackend();
  ~SilentAudioBackend() override;

  std::string_view name() const override { return "silent"; }
  std::shared_ptr<AudioClip> loadClip(const std::string& path, std::string name) override;
  Voice play(const AudioClip& clip, bool loop, float volume) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool isPlaying(Voice voice) const override;
  int playingCount() const override;

  // The volume a voice was last given (tests check that changes arrive); -1 for none.
  float volumeOf(Voice voice) const;

 private:
  struct State {
    double start;
    std::int64_t startFrame;
    float length;
    bool loop;
    float volume;
  };
  std::map<Voice, State> voices_;
  Voice next_ = 1;
  bool decoderReady_ = false;
};

}  // namespace engine
