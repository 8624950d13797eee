/*
 * Moves views' UI objects between their layer and hidden layer 0, keeping the list of open views
 * in step.
 */
#include "framework/ViewLayer.h"

#include <algorithm>

#include "framework/FView.h"
#include "framework/UiRect.h"

namespace FW {

void ViewLayer::addChild(ViewBase& view) {
  engine::Node* ui = view.go();
  if (ui) {
    if (engine::Node* parent = go.get()) ui->setParent(parent, engine::KeepPlacement::World);
    // Replaces the world placement setParent just kept.
    fillArea(*ui, FView::w, FView::h);
  }
  // No duplicate check here; ViewBase::open guards against it.
  vblist.push_back(&view);
}

void ViewLayer::removeChild(ViewBase& view) {
  if (engine::Node* ui = view.go()) {
    if (engine::Node* parked = FView::getLayer(0)->go.get()) ui->setParent(parked, engine::KeepPlacement::World);
  }
  auto it = std::find(vblist.begin(), vblist.end(), &view);
  if (it != vblist.end()) vblist.erase(it);
}

}  // namespace FW
