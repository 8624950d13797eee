#pragma once
// Ctrl_TipBase: what the five small dialogs of layer 7 share. Each has an artwork image, a back
// button (Button1) and an action button (Button2): an advert, or in the repair-failed dialog the
// restart. The listeners are added once, at the first opening.
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_TipBase : public FW::ViewBase {
 public:
  engine::Handle<engine::Image> ImageIcon;  // artwork, left to the template
  engine::Handle<engine::Button> Button1;   // back
  engine::Handle<engine::Button> Button2;   // the dialog's action

  void declareBindings(FW::BindTable& t) override;

  // The back button: sound, then the dialog closes (the views beneath stay open).
  virtual void backClick();

 protected:
  // Sets the dialog layer and the template name.
  void initDialog(const char* templateName);
  void Start() override;
  // Button2's click.
  virtual void actionClick() = 0;
};

}  // namespace hotfix
