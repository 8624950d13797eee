#pragma once
// The silent backend: no device, no samples mixed. A voice plays from the frame it was started
// in (it reports playing in that frame even for a zero-length clip) until the clip's length has
// passed in the loop's real time (Time::realtimeSinceStartup), forever when it loops, or until it
// is stopped. Clip files are still decoded (SDL2_mixer on SDL's dummy audio driver), so their
// lengths are the real ones and a damaged file is reported exactly as with sound.
//
// It also keeps the name of every clip it was asked to play, in order, so that a test can tell
// which sounds a flow made (and that a refused action made none) after they have finished.
#include <map>
#include <string>
#include <vector>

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
  // The names of the clips started so far, oldest first; forget() empties the list.
  const std::vector<std::string>& played() const { return played_; }
  void forget() { played_.clear(); }

 private:
  struct State {
    double start;
    std::int64_t startFrame;
    float length;
    bool loop;
    float volume;
  };
  std::map<Voice, State> voices_;
  std::vector<std::string> played_;
  Voice next_ = 1;
  bool decoderReady_ = false;
};

}  // namespace engine
