/*
 * Holds the shared resource provider, routes log text, and binds nodes to members by collecting
 * the declarations in a temporary table and searching the node list once per entry.
 */
#include "framework/FC.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "framework/ResBase.h"

namespace FW {

std::unique_ptr<IRes> FC::Res = std::make_unique<ResBase>();

void FC::log(std::string_view text) {
  if (showlog) {
    showlog(std::string(text));
    return;
  }
  engine::Log::info(text);
}

void FC::UIFormat(Bindable& obj, engine::Node* go) {
  if (!go) return;
  const std::vector<engine::Node*> nodes = go->preOrder();
  BindTable table;
  table.setRoot(go);
  obj.declareBindings(table);
  for (const BindTable::Entry& entry : table.entries()) {
    for (engine::Node* node : nodes) {
      if (node->name() == entry.name) {
        entry.set(*node);
        // Stopping here makes the first match in pre-order win when names repeat.
        break;
      }
    }
  }
}

}  // namespace FW
