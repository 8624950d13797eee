#pragma once
// Scene_Boxgroup: the committed boxes of the region in play and the reuse list of cleared,
// hidden boxes. Every box node stays a child of the box parent; a box is at any time in exactly
// one of the reuse list, the committed list, or in progress (held by the board).
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "game/board/Scene_Box.h"

namespace hotfix {

class Scene_Boxgroup {
 public:
  engine::Handle<engine::Node> transform;  // parent of every box node
  std::vector<Scene_Box*> boxlist;         // committed, in commit order
  std::vector<Scene_Box*> poollist;        // reuse list

  explicit Scene_Boxgroup(engine::Node* parent);
  ~Scene_Boxgroup();
  Scene_Boxgroup(const Scene_Boxgroup&) = delete;
  Scene_Boxgroup& operator=(const Scene_Boxgroup&) = delete;

  // The first box of the reuse list, shown, or a new box. Not committed.
  Scene_Box* createbox();
  void addbox(Scene_Box* box);
  // Out of the committed list; with addtopool cleared into the reuse list.
  void removebox(Scene_Box* box, bool addtopool);
  // The first committed box whose covered range holds the cell.
  Scene_Box* getbox(int x, int y) const;
  // Every committed box cleared into the reuse list, then the stray-node check.
  void clear();
  // Destroys any child of the box parent that is not the node of a box in the reuse list.
  void clearpatch();

 private:
  std::vector<std::unique_ptr<Scene_Box>> owned_;  // every box made, for the run
};

}  // namespace hotfix
