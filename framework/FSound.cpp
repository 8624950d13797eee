/*
 * Keeps one music slot and a list of running effects, both created under the shared root. A sound
 * is stored only if it got an audio source, and run must be called regularly to clear finished
 * effects from the list.
 */
#include "framework/FSound.h"

#include <cmath>

#include "engine/util/Random.h"

namespace FW {

void FSound::playSound(const std::string& name) {
  if (!root) return;
  SoundNode node = SoundNode::PlayName(name, root.get(), false, volume2);
  if (node.audioSource) soundlist.push_back(std::move(node));
}

void FSound::playMusic(const std::string& name) {
  if (!root || name.empty()) return;
  if (music) {
    // Compares names only, so a repeated request does not restart the track.
    if (music->clipname == name) return;
    music->Destroy();
    music.reset();
  }
  SoundNode node = SoundNode::PlayName(name, root.get(), true, volume1);
  if (node.audioSource) music = std::move(node);
}

// The upper bound is excluded, so 6 is never drawn.
void FSound::randomMusic() { playMusic("bgmusic" + std::to_string(engine::Random::range(1, 6))); }

void FSound::stopMusic() {
  if (!music) return;
  music->Destroy();
  music.reset();
}

float FSound::clampVolume(float v) {
  // NaN fails both comparisons and would be returned unchanged without its own test.
  if (std::isnan(v) || v <= 0) return 0;
  if (v > 1) return 1;
  return v;
}

void FSound::changeVolume1(float v) {
  volume1 = clampVolume(v);
  if (music) {
    if (engine::AudioSource* source = music->audioSource.get()) source->setVolume(volume1);
  }
}

void FSound::changeVolume2(float v) { volume2 = clampVolume(v); }

void FSound::run(float dt) {
  // Walking from the end means an erase shifts only entries already visited.
  for (std::size_t i = soundlist.size(); i-- > 0;) {
    engine::AudioSource* source = soundlist[i].audioSource.get();
    if (source && source->isPlaying()) continue;
    soundlist[i].Destroy();
    soundlist.erase(soundlist.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void FSound::reset() {
  root.reset();
  music.reset();
  soundlist.clear();
  volume1 = 1;
  volume2 = 1;
}

}  // namespace FW
