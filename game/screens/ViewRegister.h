#pragma once
// ViewRegister: creates every view of the game once and registers it with FView, in the fixed
// order that also decides the order of the views' ticks and of FView::getView's search.
// "register" is a C++ keyword, so the call is register_.
namespace hotfix {

class ViewRegister {
 public:
  static void register_();
};

}  // namespace hotfix
