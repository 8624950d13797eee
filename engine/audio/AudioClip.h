#pragma once
// A decoded sound (WAV or OGG), loaded through the installed audio backend and shared by
// std::shared_ptr. Its length in seconds is known once it is loaded. The decoded samples belong
// to the backend that loaded the clip; another backend treats the clip as silent.
#include <memory>
#include <string>

namespace engine {

class AudioBackend;

class AudioClip {
 public:
  // `native` is the loading backend's decoded data (null for a clip without samples).
  AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> native = nullptr,
            const AudioBackend* owner = nullptr);

  // Decodes a file with the installed backend (AudioSystem::backend()); null, after one log
  // line naming the file and the reason, when it cannot be read.
  static std::shared_ptr<AudioClip> load(const std::string& path, std::string name = {});
  // A clip without samples that lasts `lengthSeconds` (tests, placeholders).
  static std::shared_ptr<AudioClip> silent(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  float length() const { return length_; }

  // The decoded data if `backend` made it, else null.
  void* nativeFor(const AudioBackend* backend) const { return backend == owner_ ? native_.get() : nullptr; }

 private:
  std::string name_;
  float length_;
  std::shared_ptr<void> native_;
  const AudioBackend* owner_;
};

}  // namespace engine
