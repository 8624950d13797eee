#pragma once
// Ctrl_Game111: a second board for one region's number puzzle, built from UI nodes on the game
// screen's layer and template instead of the world-space board: `group` holds the finished
// picture (`completegroup`, Ctrl_GameComplete) and the play area (`gamegroup`, Ctrl_GamePlay),
// and is moved so that the region in play sits at its parent's origin. Picture cells are 64
// units; the picture is centred on `group`'s origin.
//
// It is not in the view registry and nothing opens it. Opened, it loads the palette of the
// level record in play (GData.asmapdata); the test button lays out the puzzle of a random
// region (never the one with the highest id), the pause button goes back to the level list. Its
// frame and fixed-step ticks go to the live board (GData.scene), not to its own play area.
//
// A level record without regions or palette, or a region the generator finds no puzzle for,
// stops the lay-out with one log line; nothing else changes.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/util/Math.h"
#include "framework/ViewBase.h"
#include "game/board/canvas/Ctrl_GameComplete.h"
#include "game/board/canvas/Ctrl_GamePlay.h"

namespace hotfix {

class Ctrl_Game111 : public FW::ViewBase {
 public:
  engine::Handle<engine::Button> ButtonPause;
  engine::Handle<engine::Button> ButtonTest;
  engine::Handle<engine::Node> group;
  engine::Handle<engine::Node> completegroup;
  engine::Handle<engine::Node> gamegroup;
  std::unique_ptr<Ctrl_GameComplete> gamecomplete;
  std::unique_ptr<Ctrl_GamePlay> gameplay;
  engine::Vec2 orgin;
  std::vector<engine::Color> colorlist;
  int indexid = 1;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void pauselick();
  void testclick();
  // Generates and lays out the puzzle of region `indexid`; false when there is none.
  bool createplaymap();
  // Moves `group` so that the current puzzle's centre comes to its parent's origin.
  void move();
  // The picture's origin and palette from the level record in play, passed to gamecomplete.
  void createmap();
  void setscenegame() {}

 protected:
  void Start() override;
  // Loads the palette of the level record in play (createmap).
  void onOpen() override;
  void FixedUpdate(float dt) override;
  void Update(float dt) override;
};

}  // namespace hotfix
