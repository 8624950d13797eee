#pragma once
// Paths of child names below a node ("group/icon"), as templates and animator tracks name
// their targets. Unlike Node::find, a path names each step, so two nodes of the same name in
// different branches are told apart.
#include <string_view>

namespace engine {

class Node;

// The node reached from `from` by the '/'-separated child names of `path` (the first child of
// each name), `from` itself for "", or nullptr when a step has no such child.
Node* childAtPath(Node* from, std::string_view path);

}  // namespace engine
