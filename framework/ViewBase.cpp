/*
 * Drives a view through opening, closing and ticking, creating its UI object on demand.
 */
#include "framework/ViewBase.h"

#include "framework/FC.h"
#include "framework/FView.h"
#include "framework/IRes.h"

namespace FW {

void ViewBase::open() {
  if (!m_go) m_go = engine::Handle<engine::Node>(FC::Res->getInstanceSync(template_));
  if (!m_go) {
    FC::log("打开视图预制件未找到：" + template_);
    return;
  }
  // Opening an open view skips this, so the layer never lists it twice.
  if (!m_isOpen) {
    FView::getLayer(layer)->addChild(*this);
    m_isOpen = true;
  }
  // Start needs the bound members, so binding comes first.
  if (!creatego) {
    FC::UIFormat(*this, m_go.get());
    Start();
    creatego = true;
  }
  onOpen();
}

void ViewBase::close() {
  if (!m_isOpen) return;
  if (!m_go) {
    FC::log("关闭视图预制件未找到：" + template_);
    return;
  }
  FView::getLayer(layer)->removeChild(*this);
  // Cleared before onClose, which therefore already sees isOpen() as false.
  m_isOpen = false;
  onClose();
}

void ViewBase::run(float dt) {
  if (m_isOpen || hiddenRun) Update(dt);
}

void ViewBase::fixedrun(float dt) {
  if (m_isOpen || hiddenRun) FixedUpdate(dt);
}

}  // namespace FW
