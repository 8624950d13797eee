#pragma once
// FView: the static view manager. It keeps the registry of views (in registration order, which
// is also the order of the ticks and of getView's search) and the sorted stack of numbered UI
// layers under the UI root. Views are reached by class: open, close and getView take the view
// class as template argument; there is no opening by name, and views are never destroyed.
//
// Layers: 0 (hidden) parks closed views, 1 (hidden) parks idle pooled nodes; any other number
// is created active the first time something asks for it. The layers take the first sibling
// positions under the UI root in ascending number order, so a higher layer draws above a lower
// one; other children of the UI root come after them.
//
// "register" is a C++ keyword, so registration is register_.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/FC.h"
#include "framework/TypeName.h"
#include "framework/ViewBase.h"
#include "framework/ViewLayer.h"

namespace FW {

class FView {
 public:
  // The UI area's size: 600 x 300 until init, then the fitted size, updated by changeSize.
  static inline float w = 600;
  static inline float h = 300;

  // Once per run: stores the root and the size, and makes the hidden layers 0 and 1.
  // A second call does nothing.
  static void init(engine::Node* root, float width, float height);

  // Calls the view's init and appends it to the registry, which owns it from then on.
  // Returns the view.
  static ViewBase* register_(std::unique_ptr<ViewBase> view);

  // The first registered view that is a T (or derives from T), or nullptr.
  template <class T>
  static T* getView() {
    for (const auto& v : viewlist) {
      if (auto* t = dynamic_cast<T*>(v.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  static void open() {
    if (T* v = getView<T>()) {
      v->open();
    } else {
      FC::log("FView.open():找不到" + simpleNameOf<T>());
    }
  }

  template <class T>
  static void close() {
    if (T* v = getView<T>()) {
      v->close();
    } else {
      FC::log("FView.close():找不到" + simpleNameOf<T>());
    }
  }

  // Resizes every layer and every open view's UI object; closed views get the size when they
  // next open.
  static void changeSize(float width, float height);

  // The frame and fixed-step ticks of every registered view, by index; a view's open flag is
  // read when its turn comes.
  static void run(float dt);
  static void fixedrun(float dt);

  // Parks a node under the hidden layer 1, keeping its world placement.
  static void addPoolNode(engine::Node* node);

  // Closes the open views of layer n, last opened first (creates the layer when missing).
  static void closeLayer(int n);
  static void closeAll();

  // Some open view lies on a layer above `layer` (it draws over the views of that layer).
  static bool anyOpenAbove(int layer);

  // The layer of number n, created active when missing.
  static ViewLayer* getLayer(int n);

  // Inspection.
  static engine::Node* root() { return m_root.get(); }
  static const std::vector<std::unique_ptr<ViewLayer>>& layers() { return layerlist; }
  static const std::vector<std::unique_ptr<ViewBase>>& views() { return viewlist; }

  // Forgets the registry, the layers and the root and restores the default size. For tests,
  // which build a fresh UI root per case; the game never calls it.
  static void reset();

 private:
  static ViewLayer* createLayer(int n, bool active);

  static inline std::vector<std::unique_ptr<ViewBase>> viewlist;
  static inline std::vector<std::unique_ptr<ViewLayer>> layerlist;
  static inline engine::Handle<engine::Node> m_root;
};

}  // namespace FW
