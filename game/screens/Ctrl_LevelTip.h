#pragma once
// Ctrl_LevelTip: the completed-level dialog, opened over the level list by a tap on a finished
// level. It shows the level's picture large (whole-number scale in an 800 x 800 box, inside a
// frame 40 larger) with its size text, and offers to play the level again from scratch, at no
// stamina cost, or to close and go back to the list.
//
// It works only on what the level list set up: GData.levelvo, GData.asmapdata and
// GData.nextlevel.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_LevelTip : public FW::ViewBase {
 public:
  static constexpr int kPictureBox = 800;

  engine::Handle<engine::Node> content;  // the frame around the picture
  engine::Handle<engine::Image> ImageFrame;
  engine::Handle<engine::Image> ImageBack;
  engine::Handle<engine::Image> ImageIcon;  // the level's picture
  engine::Handle<engine::Button> Buttonreset;
  engine::Handle<engine::Button> Buttonclose;
  engine::Handle<engine::Text> Texttile;  // the picture's size text

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void setData();
  // Replays from scratch: a new unplayed record is saved over the level's record file.
  void resetclick();
  // Enters the level in play mode with GData.asmapdata (nothing when there is none).
  void gameclick();
  // Enters the level in look mode; nothing calls it.
  void lookclick();
  void closeclick();

 protected:
  void Start() override;
  void onOpen() override;

 private:
  // Closes the dialog and the level list and opens the game screen in `mode`.
  void enterGame(int mode);
};

}  // namespace hotfix
