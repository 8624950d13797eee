/*
 * Stands in for a sound device by bookkeeping: play() notes when a voice started, and isPlaying()
 * later works out from the clock whether it would still be heard. The constructor opens a mixer on
 * SDL's dummy driver purely so that loadClip() can decode files and learn their lengths. If that
 * fails, loading returns null, but play() still works with clips made elsewhere. Voices stay in
 * the map after they end, until stop() removes them.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/detail/MixerDecode.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend() {
  // Decoding needs an open mixer; SDL's dummy driver gives one without any sound hardware.
  // Ask for it explicitly, without touching the driver choice of anyone else.
  const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  // Copied because setting the hint may free the string that previous points to.
  const std::string saved = previous ? previous : "";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  // Restored before the result is checked, so success and failure both put the hint back; null
  // stands for no earlier value.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, previous ? saved.c_str() : nullptr, SDL_HINT_OVERRIDE);
  if (started != 0) {
    Log::error(std::string("audio: clips cannot be decoded (") + SDL_GetError() + ")");
    return;
  }
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    Log::error(std::string("audio: clips cannot be decoded (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  decoderReady_ = true;
}

SilentAudioBackend::~SilentAudioBackend() {
  // decoderReady_ is set only after both opens succeeded, so a failed constructor leaves nothing
  // to close here.
  if (!decoderReady_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SilentAudioBackend::loadClip(const std::string& path, std::string name) {
  if (!decoderReady_) {
    Log::error("audio clip " + path + " could not be read: no decoder");
    return nullptr;
  }
  detail::DecodedClip decoded = detail::decodeClip(path);
  if (!decoded.chunk) return nullptr;
  // The samples are not kept: nothing is ever mixed here.
  return std::make_shared<AudioClip>(std::move(name), decoded.lengthSeconds);
}

AudioBackend::Voice SilentAudioBackend::play(const AudioClip& clip, bool loop, float volume) {
  const Voice v = next_++;
  played_.push_back(clip.name());
  voices_[v] = State{Time::realtimeSinceStartup(), Time::frameCount(), clip.length(), loop, std::clamp(volume, 0.0f, 1.0f)};
  return v;
}

void SilentAudioBackend::setVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioBackend::stop(Voice voice) { voices_.erase(voice); }

bool SilentAudioBackend::isPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const State& s = it->second;
  // The start frame counts as playing even for a zero-length clip. Otherwise a 0.5 s clip started
  // at 10.0 plays at 10.4 and has ended at 10.5.
  if (s.loop || Time::frameCount() == s.startFrame) return true;
  return Time::realtimeSinceStartup() - s.start < s.length;
}

int SilentAudioBackend::playingCount() const {
  int n = 0;
  for (const auto& [voice, state] : voices_) n += isPlaying(voice);
  return n;
}

float SilentAudioBackend::volumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  // -1 lies outside the clamped 0..1 range, so an unknown voice differs from a muted one.
  return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace engine
