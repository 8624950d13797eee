#pragma once
// Engine-internal: decoding a clip file with SDL2_mixer, shared by both audio backends. The
// mixer must be open (on a real or the dummy device). No SDL header is included here.
#include <memory>
#include <string>

namespace engine::detail {

struct DecodedClip {
  std::shared_ptr<void> chunk;  // a Mix_Chunk, freed with the last reference
  float lengthSeconds = 0;
};

// Null chunk and one log line naming the file when it cannot be decoded.
DecodedClip decodeClip(const std::string& path);

}  // namespace engine::detail
