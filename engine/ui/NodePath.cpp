/*
 * Resolves a child path segment by segment, without backtracking to a later sibling of the same
 * name.
 */
#include "engine/ui/NodePath.h"

#include "engine/scene/Node.h"

namespace engine {

Node* childAtPath(Node* from, std::string_view path) {
  Node* n = from;
  while (n && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* next = nullptr;
    for (int i = 0; i < n->childCount() && !next; ++i)
      if (n->child(i)->name() == name) next = n->child(i);
    n = next;
    // A trailing slash leaves an empty path, so "a/" resolves like "a".
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return n;
}

}  // namespace engine
