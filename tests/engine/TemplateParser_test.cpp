/*
 * Checks how TemplateParser::parse turns JSON text into a tree of NodeDesc, and how it treats bad
 * input at three levels. Text that is not a JSON object yields no template at all, a bad entry is
 * dropped with a message naming the node's path, and nesting beyond kMaxDepth is cut off.
 * LogCapture collects the messages, so a case can require exactly one, or none for good input.
 */
#include "engine/assets/TemplateParser.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

TEST(TemplateParser, ReadsANodeTreeWithItsComponents) {
  LogCapture log;
  auto t = TemplateParser::parse("ViewDemo", R"({
    "name": "ViewDemo",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0]}],
    "children": [
      {"name": "Button1", "active": false, "position": [10, 20], "scale": [2, 2],
       "children": [{"name": "Text", "components": [{"type": "Text", "text": "开始"}]}]},
      {"name": "Empty"}
    ]})");
  ASSERT_TRUE(t);
  EXPECT_TRUE(log.lines().empty());
  const NodeDesc& root = t->root;
  EXPECT_EQ(root.name, "ViewDemo");
  ASSERT_EQ(root.components.size(), 1u);
  EXPECT_EQ(root.components[0].type, "RectTransform");
  // The type is lifted out into its own member, so fields holds only what the component itself has
  // to read.
  EXPECT_FALSE(root.components[0].fields.contains("type"));
  ASSERT_EQ(root.children.size(), 2u);
  const NodeDesc& button = root.children[0];
  EXPECT_FALSE(button.active);
  // Two numbers are enough for a vector of three; z then keeps its neutral value, 0 for a position
  // and 1 for a scale.
  EXPECT_EQ(button.position, (Vec3{10, 20, 0}));
  EXPECT_EQ(button.scale, (Vec3{2, 2, 1}));
  EXPECT_EQ(button.children[0].path, "ViewDemo/Button1/Text");
  EXPECT_EQ(button.children[0].components[0].fields["text"], "开始");
}

TEST(TemplateParser, RejectsWholeFilesThatAreNotNodeTrees) {
  // The first two are not valid JSON. The last two are, but their top level is an array and a
  // string, so the shape has to be checked as well as the syntax.
  const char* texts[] = {"", "{\"name\": ", "[1, 2]", "\"ViewDemo\""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    LogCapture log;
    EXPECT_FALSE(TemplateParser::parse("ViewDemo", text));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.texts()[0].find("template \"ViewDemo\""), std::string::npos);
  }
}

TEST(TemplateParser, LogsBadEntriesWithTheNodePathAndKeepsTheRest) {
  struct Case {
    const char* child;
    const char* expectedFragment;
  };
  const Case cases[] = {
      {R"({"name": "A", "active": "yes"})", "node \"Root/A\": \"active\""},
      {R"({"name": "A", "position": [1]})", "node \"Root/A\": \"position\""},
      {R"({"name": "A", "scale": "big"})", "node \"Root/A\": \"scale\""},
      {R"({"name": "A", "components": [{"sprite": "x"}]})", "node \"Root/A\": a component"},
      {R"({"name": "A", "children": {}})", "node \"Root/A\": \"children\""},
      {R"({"name": "A", "colour": [1, 0, 0]})", "unknown entry \"colour\""},
      {R"({"name": 7})", "\"name\" must be a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    LogCapture log;
    auto t = TemplateParser::parse("T", std::string(R"({"name": "Root", "children": [)") + c.child +
                                            R"(, {"name": "B"}]})");
    ASSERT_TRUE(t);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.texts()[0].find(c.expectedFragment), std::string::npos) << log.texts()[0];
    // Node A survives its own bad entry, even a bad name, so the count stays 2 and B keeps its
    // index.
    ASSERT_EQ(t->root.children.size(), 2u);
    EXPECT_EQ(t->root.children[1].name, "B");
  }
}

TEST(TemplateParser, CutsOffNestingBeyondTheLimit) {
  std::string text;
  // Ten levels past the limit, plus the leaf, so the cut happens well before the text ends and the
  // remaining brackets must still parse.
  const int depth = TemplateParser::kMaxDepth + 10;
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "leaf"})";
  for (int i = 0; i < depth; ++i) text += "]}";
  LogCapture log;
  auto t = TemplateParser::parse("Deep", text);
  ASSERT_TRUE(t);
  EXPECT_TRUE(log.contains("nested deeper than"));
  // Starts at 1 for the root and follows the first child down. The deepest node kept is thus
  // number kMaxDepth, and it has no children because the next level was dropped.
  int levels = 1;
  for (const NodeDesc* n = &t->root; !n->children.empty(); n = &n->children[0]) ++levels;
  EXPECT_EQ(levels, TemplateParser::kMaxDepth);
}

}  // namespace
}  // namespace engine
