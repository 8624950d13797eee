#pragma once
// The SDL2_mixer backend: one mixer channel per voice, more channels allocated when all are busy,
// so any number of sounds play at once. Made with tryOpen(), which fails (with the reason) when
// no audio device can be opened, e.g. on a build machine without a sound card.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  // Null when the device cannot be opened; `why` then says why.
  static std::unique_ptr<MixerAudioBackend> tryOpen(std::string& why);
  ~MixerAudioBackend() override;

  std::string_view name() const override { return "SDL2_mixer"; }
  std::shared_ptr<AudioClip> loadClip(const std::string& path, std::string name) override;
  Voice play(const AudioClip& clip, bool loop, float volume) override;
  void setVolume(Voice voice, float volume) override;
  void stop(Voice voice) override;
  bool isPlaying(Voice voice) const override;
  int playingCount() const override;

 private:
  MixerAudioBackend() = default;
  int channelOf(Voice voice) const;  // -1 when the voice no longer owns its channel

  std::vector<Voice> channelVoice_;  // the voice each channel plays or last played
  Voice next_ = 1;
};

}  // namespace engine
