/*
 * Plays clips on SDL2_mixer channels and maps voice ids to them through channelVoice_, indexed by
 * channel. play() takes a free channel and records a fresh id there; the other calls look the id
 * up again, so an id whose channel was reused is no longer found. An entry outlives its sound,
 * which is why isPlaying() also asks the mixer.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/detail/MixerDecode.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

// The sound libraries under SDL (ALSA in particular) print their own complaints to standard
// error when no device exists. Our one log line says the same thing, so their output is held
// back while the device is being opened.
class QuietStderr {
 public:
  // Flushing first sends text already buffered to the real standard error. The redirect happens
  // only if the original descriptor could be saved, since otherwise it could not be restored.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Text buffered meanwhile must leave while the descriptor still points at /dev/null.
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// Scales 0..1 to the mixer's 0..128 and rounds: 0.3 gives 38.4, so 38.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::tryOpen(std::string& why) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    // Balances the successful SDL_InitSubSystem above, as no backend will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // Sized by the count the mixer returns, so each channel has an entry.
  backend->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioBackend::loadClip(const std::string& path, std::string name) {
  detail::DecodedClip decoded = detail::decodeClip(path);
  if (!decoded.chunk) return nullptr;
  // Passing this as owner lets nativeFor() refuse the samples to other backends.
  return std::make_shared<AudioClip>(std::move(name), decoded.lengthSeconds, std::move(decoded.chunk), this);
}

AudioBackend::Voice MixerAudioBackend::play(const AudioClip& clip, bool loop, float volume) {
  auto* chunk = static_cast<Mix_Chunk*>(clip.nativeFor(this));
  if (!chunk) return kNoVoice;  // a clip without samples, or from another backend
  // Channel -1 asks for any free one; a loop count of -1 repeats forever and 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: double them and try again.
    const int n = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
    // Channels already playing keep their index and id; going from 16 to 32 adds 16 entries of
    // kNoVoice.
    channelVoice_.resize(static_cast<std::size_t>(n), kNoVoice);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::error("audio: clip " + clip.name() + " could not play: " + Mix_GetError());
      return kNoVoice;
    }
  }
  // A channel keeps its last volume, so each new voice must set its own.
  Mix_Volume(channel, mixVolume(volume));
  const Voice v = next_++;
  // Overwriting the previous id is what makes the earlier voice on this channel count as ended.
  channelVoice_[static_cast<std::size_t>(channel)] = v;
  return v;
}

int MixerAudioBackend::channelOf(Voice voice) const {
  // Idle channels hold kNoVoice, so searching for it would match one of them.
  if (voice == kNoVoice) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::setVolume(Voice voice, float volume) {
  const int ch = channelOf(voice);
  if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerAudioBackend::stop(Voice voice) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<std::size_t>(ch)] = kNoVoice;
}

bool MixerAudioBackend::isPlaying(Voice voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

int MixerAudioBackend::playingCount() const { return Mix_Playing(-1); }

}  // namespace engine
