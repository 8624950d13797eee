#pragma once
// FScene: holds the world-scene root for the whole run. The first init stores it; later calls
// change nothing. The home view places the board and the backdrop under it.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace FW {

class FScene {
 public:
  static void init(engine::Node* go) {
    if (!m_root) m_root = engine::Handle<engine::Node>(go);
  }
  static engine::Node* root() { return m_root.get(); }
  // Forgets the root. For tests; the game never calls it.
  static void reset() { m_root.reset(); }

 private:
  static inline engine::Handle<engine::Node> m_root;
};

}  // namespace FW
