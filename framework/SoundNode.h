#pragma once
// SoundNode: one sound that FSound started: the audio source that plays it (null when its clip
// was not found) and the clip name it was asked for.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioClip;
class Node;
}  // namespace engine

namespace FW {

class SoundNode {
 public:
  engine::Handle<engine::AudioSource> audioSource;
  std::string clipname;

  // Loads the clip through FC.Res and plays it on a new audio source added to `go`. Without
  // the clip (or without `go`) the node has no audio source.
  static SoundNode PlayName(const std::string& name, engine::Node* go, bool loop, float volume);
  // The same with a clip at hand; the clip name is the clip's own (empty without a clip).
  static SoundNode PlayClip(const std::shared_ptr<engine::AudioClip>& clip, engine::Node* go, bool loop,
                            float volume);

  // Removes the audio source (at the end of the frame; it falls silent then).
  void Destroy();
};

}  // namespace FW
