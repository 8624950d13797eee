/*
 * Keeps the registered views and the numbered layers, in state shared by all the functions here.
 * init has to come first, because a layer made without a root gets no node. getLayer creates a
 * layer that is not there yet, so even closing or pooling can add one.
 */
#include "framework/FView.h"

#include <string>

#include "framework/UiRect.h"

namespace FW {

void FView::init(engine::Node* root, float width, float height) {
  if (m_root) return;
  m_root = engine::Handle<engine::Node>(root);
  w = width;
  h = height;
  // Made here as inactive, since getLayer would create them active and show what is parked under
  // them.
  createLayer(0, false);
  createLayer(1, false);
}

ViewBase* FView::register_(std::unique_ptr<ViewBase> view) {
  if (!view) return nullptr;
  // The view joins the list only once initialised, so run never reaches a half-built one.
  view->init();
  viewlist.push_back(std::move(view));
  return viewlist.back().get();
}

ViewLayer* FView::createLayer(int n, bool active) {
  auto layer = std::make_unique<ViewLayer>();
  layer->layer = n;
  if (engine::Node* root = m_root.get()) {
    engine::Node* node = createRectNode(*root, "layer_" + std::to_string(n));
    fillArea(*node, w, h);
    node->setActive(active);
    layer->go = node->handle();
  }
  // Keeps numbers ascending: with layers 0, 1, 5, a new 3 goes in at index 2.
  std::size_t index = layerlist.size();
  for (std::size_t i = 0; i < layerlist.size(); ++i) {
    if (layerlist[i]->layer > n) {
      index = i;
      break;
    }
  }
  ViewLayer* made = layer.get();
  layerlist.insert(layerlist.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
  // The insertion shifts every later layer, so sibling indices are reassigned to match the list.
  for (std::size_t i = 0; i < layerlist.size(); ++i) {
    if (engine::Node* go = layerlist[i]->go.get()) go->setSiblingIndex(static_cast<int>(i));
  }
  return made;
}

ViewLayer* FView::getLayer(int n) {
  for (const auto& layer : layerlist) {
    if (layer->layer == n) return layer.get();
  }
  return createLayer(n, true);
}

void FView::changeSize(float width, float height) {
  w = width;
  h = height;
  for (const auto& layer : layerlist) {
    if (engine::Node* go = layer->go.get()) setRectSize(*go, w, h);
  }
  for (const auto& view : viewlist) {
    if (view->isOpen() && view->go()) setRectSize(*view->go(), w, h);
  }
}

void FView::run(float dt) {
  // Indexing stays valid if a view registers another while running; the newcomer runs in this same
  // pass.
  for (std::size_t i = 0; i < viewlist.size(); ++i) viewlist[i]->run(dt);
}

void FView::fixedrun(float dt) {
  for (std::size_t i = 0; i < viewlist.size(); ++i) viewlist[i]->fixedrun(dt);
}

bool FView::anyOpenAbove(int layer) {
  for (const auto& view : viewlist)
    if (view->isOpen() && view->layer > layer) return true;
  return false;
}

void FView::addPoolNode(engine::Node* node) {
  if (!node) return;
  ViewLayer* pool = getLayer(1);
  if (engine::Node* parent = pool->go.get()) node->setParent(parent, engine::KeepPlacement::World);
}

void FView::closeLayer(int n) {
  ViewLayer* layer = getLayer(n);
  // Closing removes the view from vblist, so walk from the end.
  for (std::size_t i = layer->vblist.size(); i-- > 0;) {
    // One close may remove several views, so the index is checked again.
    if (i < layer->vblist.size()) layer->vblist[i]->close();
  }
}

void FView::closeAll() {
  for (std::size_t i = 0; i < layerlist.size(); ++i) closeLayer(layerlist[i]->layer);
}

void FView::reset() {
  viewlist.clear();
  layerlist.clear();
  m_root.reset();
  w = 600;
  h = 300;
}

}  // namespace FW
