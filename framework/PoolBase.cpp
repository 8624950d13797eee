/*
 * Stores the UI object and binds the members before Start runs.
 */
#include "framework/PoolBase.h"

#include "framework/FC.h"

namespace FW {

void PoolBase::init(engine::Node* obj) {
  go = engine::Handle<engine::Node>(obj);
  FC::UIFormat(*this, obj);
  Start();
}

}  // namespace FW
