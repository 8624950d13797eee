/*
 * Builds clip values and hands file loading to whichever audio backend is installed, which decodes
 * the samples and comes back through the constructor here.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"

namespace engine {

// A negative or NaN length fails the comparison and becomes 0.
AudioClip::AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> native, const AudioBackend* owner)
    : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), native_(std::move(native)), owner_(owner) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path, std::string name) {
  return AudioSystem::backend().loadClip(path, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string name, float lengthSeconds) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

}  // namespace engine
