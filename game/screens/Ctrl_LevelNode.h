#pragma once
// Ctrl_LevelNode: one level of the level list: the level's picture as a thumbnail (grey until
// the level is in the completed list), a progress bar while the level is partly done, and a
// badge: a key while the level can be played, an advert mark while it is locked (no badge once
// it is finished). Taken from the node pool by the level list, which gives it its level with
// setData at every opening.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/PoolBase.h"

namespace smap {
struct SArchiveMapData;
}

namespace hotfix {

class GrayscaleController;

class Ctrl_LevelNode : public FW::PoolBase {
 public:
  static constexpr int kThumbBox = 320;  // the thumbnail's box, in design units

  engine::Handle<engine::Node> content;
  engine::Handle<engine::Image> ImageFrame;
  engine::Handle<engine::Image> ImageBack;     // hidden whenever the node gets a level
  engine::Handle<engine::Image> ImageIcon;     // the thumbnail, with a GrayscaleController
  engine::Handle<engine::Image> Imagebarback;  // shown only while the level is partly done
  engine::Handle<engine::Image> Imagebar;      // fill amount = finished / all tiles
  engine::Handle<engine::Button> Button1;
  engine::Handle<engine::Image> ImageKey;  // playable
  engine::Handle<engine::Image> ImageAD;   // locked

  GrayscaleController* grayscaleController = nullptr;  // taken at Start
  std::function<void(Ctrl_LevelNode*)> clickcall;
  int levelid = 1;
  std::string levelname;
  std::string nextlevelname;
  std::string leveltile;  // worked out on first use
  int usetype = 1;        // 1 playable, 2 locked
  std::shared_ptr<smap::SArchiveMapData> asmapdata;  // null without a record file

  void declareBindings(FW::BindTable& t) override;
  void clear() override;

  void setData(const std::string& levelname, const std::string& nextlevel, int levelid);
  void setnodeinfo(bool setpostion);
  void setarchive();
  void setTiliAndAD();
  void setcomplete();
  // The "W X H Pixels" size text of the node's picture ("" without a picture).
  std::string getLevelTile();
  void nodeclick();

 protected:
  void Start() override;
};

}  // namespace hotfix
