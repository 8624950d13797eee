#pragma once
// Registers the section layout components (EditLevel, EditLevelNode) with the template loader, each with the fields a
// layout may give it (the component's own field names). Safe to call more than once.
//
// A field that is given but cannot be used (a whole number that is a text, has a fraction or
// does not fit 32 bits; a number beyond a 32-bit float; a colour that is not one) throws
// AuthoringError naming the node and the field while the layout is built.
namespace hotfix {

class SectionComponents {
 public:
  static void registerAll();
};

}  // namespace hotfix
