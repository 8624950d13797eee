/*
 * Plays one clip at a time by holding a voice id together with the backend that issued it. The
 * pair is used only while that backend is still the installed one, and stop() forgets both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_) {}

AudioSource::~AudioSource() { stop(); }

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Installing a backend destroys the previous one, so the pointer is compared before it is used.
  if (backend_ && backend_ == AudioSystem::installed() && voice_ != AudioBackend::kNoVoice) backend_->setVolume(voice_, volume_);
}

void AudioSource::play() {
  // Without this the old voice would sound on with its id lost.
  stop();
  if (!clip_) return;
  backend_ = &AudioSystem::backend();
  voice_ = backend_->play(*clip_, loop_, volume_);
  started_ = true;
}

void AudioSource::stop() {
  if (backend_ && backend_ == AudioSystem::installed() && voice_ != AudioBackend::kNoVoice) backend_->stop(voice_);
  voice_ = AudioBackend::kNoVoice;
  backend_ = nullptr;
  started_ = false;
}

bool AudioSource::isPlaying() const {
  if (!started_ || !backend_ || backend_ != AudioSystem::installed()) return false;
  return voice_ != AudioBackend::kNoVoice && backend_->isPlaying(voice_);
}

}  // namespace engine
