/*
 * Owns the single process-wide backend in a function-local static. Asking for it creates a silent
 * one on demand, while installing destroys the old backend before storing the new.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

AudioBackend& AudioSystem::backend() {
  auto& b = current();
  if (!b) b = std::make_unique<SilentAudioBackend>();
  return *b;
}

AudioBackend* AudioSystem::installed() { return current().get(); }

void AudioSystem::install(std::unique_ptr<AudioBackend> backend) {
  current().reset();  // the old backend closes its device before the new one opens
  current() = std::move(backend);
}

bool AudioSystem::installBest() {
  std::string why;
  // tryOpen() opens the mixer before install() runs, so the old backend's destructor has to finish
  // here first.
  current().reset();
  if (auto mixer = MixerAudioBackend::tryOpen(why)) {
    install(std::move(mixer));
    return true;
  }
  Log::info("audio: no sound device (" + why + "); playing silently");
  install(std::make_unique<SilentAudioBackend>());
  return false;
}

}  // namespace engine
