#pragma once
// Ctrl_Home: the home view, with the start, settings and quit buttons and the showcase picture
// (the picture of the level most recently completed for the first time). Its first opening
// performs the game's data start-up once per run; every opening refreshes the showcase.
//
// The showcase picture is shown at a whole-number scale k = min(500 / W, 700 / H) (integer
// division of the picture's pixel size), inside a frame 40 units larger each way.
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Scene_Back;
class Scene_Game;

class Ctrl_Home : public FW::ViewBase {
 public:
  static constexpr int kShowcaseWidth = 500;
  static constexpr int kShowcaseHeight = 700;

  engine::Handle<engine::Button> Button1;  // start
  engine::Handle<engine::Button> Button2;  // settings
  engine::Handle<engine::Button> Button3;  // quit
  engine::Handle<engine::Node> lastlevel;  // the showcase frame
  engine::Handle<engine::Image> ImageFrame;
  engine::Handle<engine::Image> ImageBack;
  engine::Handle<engine::Image> ImageIcon;  // the showcase picture
  engine::Handle<engine::Text> Textmsg;     // diagnostic lines, hidden

  Ctrl_Home();
  ~Ctrl_Home() override;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  // The world backdrop and the board, made once under the world-scene root.
  void addscene();
  void loadconfig();
  void loadlevelconfig();
  void loadbagconfig();
  // The level parameters, built once per run into GData.levelvo.
  void creategameconfig();
  void loadTiliAndAD();
  void zhanshitu();
  void btnclick1();
  void btnclick2();
  void btnclick3();
  void addmsg(const std::string& msg);

 protected:
  void Start() override;
  void onOpen() override;

 private:
  // The backdrop and board objects live as long as the view (the whole run); GData points at them.
  std::unique_ptr<Scene_Back> back_;
  std::unique_ptr<Scene_Game> scene_;
  // Reads one configuration text into a new record in `target`, with the diagnostic lines;
  // a missing text leaves `target` as it was.
  template <class VO>
  void loadConfigText(const std::string& step, const std::string& asset, std::shared_ptr<VO>& target);
};

}  // namespace hotfix
