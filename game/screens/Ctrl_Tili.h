#pragma once
// Ctrl_Tili: the stamina bar at the top of the pack list and of the level list. It shows the
// current and maximum stamina ("3 / 3" in white), or "INF" in yellow while stamina is
// unlimited, and a button that opens the unlimited-stamina dialog (hidden while unlimited).
//
// Each list makes one bar on its TopGroup node at its first opening, refreshes it when it opens
// and ticks it every frame, which refreshes it about once a second. Both bars also refresh on
// every successful stamina advert, open or not: the subscription lasts as long as the bar.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "game/data/Game_AD_Event.h"

namespace hotfix {

class Ctrl_Tili : public FW::Bindable {
 public:
  static constexpr engine::Color kUnlimitedColor{1, 0.92156863f, 0.015686275f, 1};
  static constexpr engine::Color kCountColor{1, 1, 1, 1};
  static constexpr float kRefreshPeriod = 1;  // seconds of frame time between refreshes

  engine::Handle<engine::Button> ButtonTili;    // over the stamina display; does nothing
  engine::Handle<engine::Text> TextTili;        // the value
  engine::Handle<engine::Button> ButtonWXTili;  // unlimited stamina by adverts

  engine::Handle<engine::Node> go;  // the host view's TopGroup
  float runtime = 0;                // frame time since the last timed refresh

  // Binds the nodes under `go`, wires both buttons and subscribes to stamina adverts.
  explicit Ctrl_Tili(engine::Node* go);
  ~Ctrl_Tili() override;
  Ctrl_Tili(const Ctrl_Tili&) = delete;
  Ctrl_Tili& operator=(const Ctrl_Tili&) = delete;

  void declareBindings(FW::BindTable& t) override;

  // Shows the stamina record as it is now.
  void changeValue();
  // The per-frame tick with the frame time: a refresh once more than a second has gathered
  // (the excess is dropped).
  void Update(float dt);
  void wxtiliclick();
  void tiliclick();
  void adPlayerComplete(const Game_AD_Event& e);
};

}  // namespace hotfix
