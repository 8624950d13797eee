#pragma once
// Registers the section layout components (EditLevel, EditLevelNode) with the template loader, each with the fields a
// layout may give it (the component's own field names). Safe to call more than once.
namespace hotfix {

class SectionComponents {
 public:
  static void registerAll();
};

}  // namespace hotfix
