/*
 * Adapts the engine's generator and log to the two hooks the puzzle code offers.
 */
#include "game/data/PuzzleEngineLink.h"

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/util/Random.h"
#include "puzzle/SLog.h"
#include "puzzle/SRandom.h"

namespace hotfix {
namespace {

class SharedGeneratorSource : public smap::SRandomSource {
 public:
  int range(int min, int max) override { return engine::Random::range(min, max); }
  float range(float min, float max) override { return engine::Random::range(min, max); }
};

}  // namespace

void PuzzleEngineLink::install() {
  // The adapter has no state of its own; the sink below captures nothing, so both outlive this
  // call without dangling.
  smap::SRandom::setSource(std::make_shared<SharedGeneratorSource>());
  smap::SLog::setSink([](const std::string& line) { engine::Log::info(line); });
}

}  // namespace hotfix
