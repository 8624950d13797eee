#pragma once
// Ctrl_TipWuxiantili: the stamina dialog. Why it was opened is in GData.playtiliADType:
// 1 the stamina bar (a watched advert gives one stamina and counts toward the five of the day;
// the dialog stays open), 2 the level list without stamina and 3 the restart after a time-out
// without stamina (the advert pays for entering the level set up in GData). The five key marks
// show the day's stamina adverts; from the fifth on the advert button is off.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "game/screens/Ctrl_TipADBase.h"

namespace hotfix {

class Ctrl_TipWuxiantili : public Ctrl_TipADBase {
 public:
  engine::Handle<engine::Node> Imagekey1;
  engine::Handle<engine::Node> Imagekey2;
  engine::Handle<engine::Node> Imagekey3;
  engine::Handle<engine::Node> Imagekey4;
  engine::Handle<engine::Node> Imagekey5;

  void init() override;
  void declareBindings(FW::BindTable& t) override;
  void playADResult(bool rewarded) override;
  // The key marks and the advert button from the day's stamina advert count.
  void changeTili();

 protected:
  Game_AD_Type adType() const override { return Game_AD_Type::tili; }
  void onOpen() override;
};

}  // namespace hotfix
