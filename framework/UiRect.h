#pragma once
// The few rectangle operations the view framework performs on UI objects: make a rectangle
// node, fill the UI area (local position 0, scale 1, a given size) and resize.
#include <string>

namespace engine {
class Node;
}

namespace FW {

// A new UI node with a rectangle (centre anchors and pivot), the last child of `parent`.
engine::Node* createRectNode(engine::Node& parent, std::string name);
// Local position 0, local scale 1, rectangle size (w, h).
void fillArea(engine::Node& node, float w, float h);
// Rectangle size (w, h); placement unchanged. A node without a rectangle gets one.
void setRectSize(engine::Node& node, float w, float h);

}  // namespace FW
