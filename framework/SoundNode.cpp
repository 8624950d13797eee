/*
 * Starts a sound by adding a new audio source to a node, and hands back a record through which
 * that source can be removed.
 */
#include "framework/SoundNode.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "framework/FC.h"

namespace FW {

SoundNode SoundNode::PlayName(const std::string& name, engine::Node* go, bool loop, float volume) {
  SoundNode node;
  node.clipname = name;
  std::shared_ptr<engine::AudioClip> clip = FC::Res->getAudioClipSync(name);
  if (!clip || !go) return node;
  // Only the source is taken over, so clipname stays the requested name even where the clip's own
  // differs.
  node.audioSource = PlayClip(clip, go, loop, volume).audioSource;
  return node;
}

SoundNode SoundNode::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, engine::Node* go, bool loop,
                              float volume) {
  SoundNode node;
  if (!clip) return node;
  node.clipname = clip->name();
  if (!go) return node;
  auto* source = go->addComponent<engine::AudioSource>();
  source->setLoop(loop);
  source->setVolume(volume);
  source->setClip(clip);
  source->play();
  // Held as a handle, so Destroy does nothing once the source is gone.
  node.audioSource = engine::Handle<engine::AudioSource>(source);
  return node;
}

void SoundNode::Destroy() {
  if (engine::AudioSource* source = audioSource.get()) source->destroy();
}

}  // namespace FW
