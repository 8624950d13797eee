/*
 * Turns a level name into the look of one grid cell and keeps the level's record for the tap.
 * setData stores the names, then runs its steps in a fixed order: the badge step tests the record
 * that the archive step loaded, and the completed list is read last, after mending. A tap hands
 * the whole node to the callback, whose owner reads the fields from it.
 */
#include "game/screens/Ctrl_LevelNode.h"

#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "game/data/FinishedLevels.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/data/LevelPicture.h"
#include "game/data/Tools.h"
#include "game/screens/GrayscaleController.h"
#include "game/screens/PictureFit.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

namespace {

void show(engine::Image* image, bool on) {
  if (image) image->node()->setActive(on);
}

bool finished(const smap::SArchiveMapData& record) { return record.finishcount == record.allcount; }

}  // namespace

void Ctrl_LevelNode::declareBindings(FW::BindTable& t) {
  PoolBase::declareBindings(t);
  t.node("content", content);
  t.component("ImageFrame", ImageFrame);
  t.component("ImageBack", ImageBack);
  t.component("ImageIcon", ImageIcon);
  t.component("Imagebarback", Imagebarback);
  t.component("Imagebar", Imagebar);
  t.component("Button1", Button1);
  t.component("ImageKey", ImageKey);
  t.component("ImageAD", ImageAD);
}

void Ctrl_LevelNode::Start() {
  if (Button1) Button1->onClick.addListener([this] { nodeclick(); });
  if (ImageIcon) grayscaleController = ImageIcon->node()->getComponent<GrayscaleController>();
}

// The callback captures the list view; once it is dropped, a tap on this node does nothing.
void Ctrl_LevelNode::clear() { clickcall = nullptr; }

void Ctrl_LevelNode::setData(const std::string& name, const std::string& nextlevel, int id) {
  levelname = name;
  nextlevelname = nextlevel;
  levelid = id;
  // Nodes are reused, so a size text kept from the previous level's picture would otherwise be
  // returned for this one.
  leveltile = "";
  setnodeinfo(false);
  setarchive();
  setTiliAndAD();
  setcomplete();
}

void Ctrl_LevelNode::setnodeinfo(bool) {
  std::shared_ptr<engine::Sprite> picture = LevelPicture::get(levelname);
  if (!picture) engine::Log::error("level list: no picture \"" + levelname + "\" to show; the thumbnail stays empty");
  PictureFit::show(ImageIcon.get(), nullptr, picture, kThumbBox, kThumbBox);
}

void Ctrl_LevelNode::setarchive() {
  if (levelname.empty()) return;
  asmapdata = GArchive::getArchiveMapData(levelname);
  // Mending runs before the counts are read, so the bar shows any change it makes to the record.
  if (GData::indexbag)
    FinishedLevels::mendShown(asmapdata.get(), {levelname, GData::indexbag->id, GData::indexbag->count, levelid, nextlevelname});
  // Both bounds are strict: 0 of 40 and 40 of 40 hide the bar, while 10 of 40 fills it to 0.25.
  // They also keep the divisor below above zero.
  const bool partly = asmapdata && asmapdata->finishcount > 0 && asmapdata->finishcount < asmapdata->allcount;
  show(Imagebarback.get(), partly);
  if (partly && Imagebar)
    Imagebar->setFillAmount(static_cast<float>(asmapdata->finishcount) / static_cast<float>(asmapdata->allcount));
}

void Ctrl_LevelNode::setTiliAndAD() {
  // Level 1 is playable whatever its open type; any other level needs a nonzero one.
  usetype = (levelid == 1 || Game_ADManage::getOpenType(levelname) != 0) ? 1 : 2;
  show(ImageKey.get(), usetype == 1);
  show(ImageAD.get(), usetype == 2);
  // Only the badges change here; usetype keeps its value.
  if (asmapdata && finished(*asmapdata)) {
    show(ImageKey.get(), false);
    show(ImageAD.get(), false);
  }
}

void Ctrl_LevelNode::setcomplete() {
  show(ImageBack.get(), false);
  // The grey follows the completed list, not the record's counts that drive the bar and badge.
  if (grayscaleController) grayscaleController->SetGrayscaleEnabled(!GArchive::isComplete(levelname));
}

std::string Ctrl_LevelNode::getLevelTile() {
  // Without a picture the text stays empty, so the next call tries again.
  if (leveltile.empty() && ImageIcon && ImageIcon->sprite() && ImageIcon->sprite()->texture())
    leveltile = Tools::getTextureTile(*ImageIcon->sprite()->texture());
  return leveltile;
}

void Ctrl_LevelNode::nodeclick() {
  if (!clickcall) return;
  FW::FSound::playSound(GValue::Sound_Btn);
  clickcall(this);
}

}  // namespace hotfix
