#pragma once
// FSound: one looping music track and any number of one-shot effects, each by clip name, with
// one volume for music (volume1) and one for effects (volume2). Every sound is an audio source
// added to the root object given at start-up; finished effects are removed by run. Nothing
// plays before init, and a clip that cannot be found plays nothing; neither is reported.
//
// Volume changes are clamped to 0..1 (a value that is not a number counts as 0). A music
// change is heard at once; an effects change applies to effects started afterwards.
//
// When a new music request's clip cannot be found, the previous track has already been
// stopped, and no track is kept: a later request for the previous name plays it again.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/SoundNode.h"

namespace FW {

class FSound {
 public:
  static inline float volume1 = 1;  // music
  static inline float volume2 = 1;  // effects

  static void init(engine::Node* go) { root = engine::Handle<engine::Node>(go); }

  static void playSound(const std::string& name);
  // Starts the looping track; the track already playing under that name keeps playing.
  static void playMusic(const std::string& name);
  // One of "bgmusic1" to "bgmusic5", drawn from the shared generator.
  static void randomMusic();
  static void stopMusic();
  static void changeVolume1(float v);
  static void changeVolume2(float v);
  // Per frame: drops the effects that have finished. The frame time is not used.
  static void run(float dt);

  // Inspection.
  static const std::optional<SoundNode>& currentMusic() { return music; }
  static const std::vector<SoundNode>& effects() { return soundlist; }

  // Forgets the root, the sounds and the volumes. For tests; the game never calls it.
  static void reset();

 private:
  static float clampVolume(float v);

  static inline engine::Handle<engine::Node> root;
  static inline std::optional<SoundNode> music;
  static inline std::vector<SoundNode> soundlist;
};

}  // namespace FW
