#pragma once
// What plays sounds: the SDL2_mixer backend (MixerAudioBackend) on a real device, or the silent
// backend (SilentAudioBackend), which plays nothing but keeps every voice's state from the clip's
// length and the loop's real time, so that tests and machines without a sound card behave alike.
//
// A voice is one playing of a clip. Voice ids are never reused, so asking about a voice that
// ended (its mixer channel now plays something else) answers "not playing".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  using Voice = std::uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;

  // Null and one log line when the file cannot be decoded.
  virtual std::shared_ptr<AudioClip> loadClip(const std::string& path, std::string name) = 0;

  // Starts the clip at volume 0..1; it reports playing from this moment. kNoVoice on failure.
  virtual Voice play(const AudioClip& clip, bool loop, float volume) = 0;
  // Heard at once.
  virtual void setVolume(Voice voice, float volume) = 0;
  virtual void stop(Voice voice) = 0;
  virtual bool isPlaying(Voice voice) const = 0;
  // Voices currently playing (for tests and diagnostics).
  virtual int playingCount() const = 0;
};

// The process-wide backend. Until a runner installs one, a silent backend serves.
class AudioSystem {
 public:
  static AudioBackend& backend();
  // The installed backend, or null before anything asked for one (never creates one).
  static AudioBackend* installed();
  // Replaces the backend; voices of the old one are gone.
  static void install(std::unique_ptr<AudioBackend> backend);
  // The mixer on the default device when it opens, else the silent backend with one log line
  // saying why. Returns true when real sound is available.
  static bool installBest();
};

}  // namespace engine
