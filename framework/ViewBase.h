#pragma once
// ViewBase: the base of every view (screen or dialog). A view is a plain object, created once
// at start-up and registered with FView; its UI object is made from its template on the first
// open, bound to the view's declared members (FC.UIFormat), and kept for the whole run: under
// its layer while open, parked under the hidden layer 0 while closed.
//
// Life cycle: registered (no UI object) -> open -> closed -> open ... The first successful
// open instantiates, places, binds, runs Start once, then onOpen; every later open of an open
// view only runs onOpen again. A failed first open (template missing) leaves it registered.
//
// "template" is a C++ keyword, so the template name is the member template_.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/Bindable.h"

namespace FW {

class ViewBase : public Bindable {
 public:
  ~ViewBase() override = default;

  int layer = 1;           // the layer the view opens on; each view sets its own in init
  std::string template_;   // the template its UI object is made from; set in init
  bool hiddenRun = false;  // when set, the view is ticked while closed as well

  bool isOpen() const { return m_isOpen; }
  // The view's UI object, or nullptr before the first successful open.
  engine::Node* go() const { return m_go.get(); }

  void open();
  void close();
  // The ticks FView gives every registered view; they reach Update / FixedUpdate while the
  // view is open (or hiddenRun is set).
  void run(float dt);
  void fixedrun(float dt);

  // Sets layer and template_; called once, by FView::register_.
  virtual void init() {}

 protected:
  virtual void onOpen() {}
  virtual void onClose() {}
  // Once, at the first open, after the binding and before the first onOpen.
  virtual void Start() {}
  virtual void FixedUpdate(float dt) {}
  virtual void Update(float dt) {}

 private:
  bool m_isOpen = false;
  engine::Handle<engine::Node> m_go;
  bool creatego = false;
};

}  // namespace FW
