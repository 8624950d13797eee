/*
 * Loads a sound file through the open mixer and works out its duration from the size of the
 * converted samples.
 */
#include "engine/audio/detail/MixerDecode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/Log.h"

namespace engine::detail {

DecodedClip decodeClip(const std::string& path) {
  DecodedClip out;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::error("audio clip " + path + " could not be read: " + Mix_GetError());
    return out;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
    // The mixer converts samples to its output format on loading, so that format gives the frame
    // size. With 16-bit stereo at 44100 Hz, 176400 bytes / 4 / 44100 is 1 second.
    const double bytesPerFrame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    out.lengthSeconds = static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame / freq);
  }
  out.chunk = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return out;
}

}  // namespace engine::detail
