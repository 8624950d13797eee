#pragma once
// Template file text to a TemplateDesc; it reads and checks the node tree only. Component
// fields stay raw JSON until TemplateBuilder applies them.
#include <optional>
#include <string_view>

#include "engine/assets/TemplateDesc.h"

namespace engine {

// Reads a template file's text. A text that is not JSON, or whose top level is not a node
// object, gives nullopt with one log line naming the template. A node with a malformed entry
// ("active" that is not a boolean, a position that is not 2 or 3 numbers, a component without
// a type, ...) keeps its default for that entry, logs one line naming the template, the node
// and the entry, and the rest of the tree still loads. Nesting deeper than kMaxDepth is cut
// off there with a log line.
class TemplateParser {
 public:
  static constexpr int kMaxDepth = 64;
  static std::optional<TemplateDesc> parse(std::string_view templateName, std::string_view text);
};

}  // namespace engine
