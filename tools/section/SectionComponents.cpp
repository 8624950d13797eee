/*
 * Teaches the template loader to fill the two section components from a layout's fields.
 * registerAll hands the loader one function per component type, and such a function copies over
 * the values the reader yields and leaves the other members as they were.
 */
#include "tools/section/SectionComponents.h"

#include "engine/assets/TemplateComponents.h"
#include "tools/section/EditLevel.h"
#include "tools/section/EditLevelNode.h"

namespace hotfix {

namespace {

// When the reader yields no value for the key, the field keeps what it already held, so a layout
// may leave out a key and the component's own default stands.
template <class T>
void readInt(engine::FieldReader& f, const char* key, T& field) {
  if (auto v = f.integer(key)) field = *v;
}

void loadEditLevel(EditLevel& c, engine::FieldReader& f) {
  readInt(f, "group", c.group);
  if (auto v = f.text("lvname")) c.lvname = *v;
  if (auto v = f.color("backcolor")) c.backcolor = *v;
}

void loadEditLevelNode(EditLevelNode& c, engine::FieldReader& f) {
  readInt(f, "id", c.id);
  readInt(f, "page", c.page);
  readInt(f, "leveltype", c.type);  // "type" names the component itself
  if (auto v = f.text("resname")) c.resname = *v;
  if (auto v = f.color("backcolor")) c.backcolor = *v;
  if (auto v = f.color("linecolor")) c.linecolor = *v;
  if (auto v = f.text("backname")) c.backname = *v;
  readInt(f, "tilecount", c.tilecount);
  readInt(f, "maxtext", c.maxtext);
  readInt(f, "mintextcount", c.mintextcount);
  readInt(f, "maxtextcount", c.maxtextcount);
  if (auto v = f.number("tolerance")) c.tolerance = *v;
  if (auto v = f.number("alpha")) c.alpha = *v;
  readInt(f, "mincell", c.mincell);
  readInt(f, "maxcell", c.maxcell);
  readInt(f, "maxw", c.maxw);
  readInt(f, "maxh", c.maxh);
  readInt(f, "mincount", c.mincount);
  readInt(f, "w", c.w);
  readInt(f, "h", c.h);
  readInt(f, "scale", c.scale);
}

}  // namespace

void SectionComponents::registerAll() {
  // The flag lives as long as the program and is set before the registrations, so a second call
  // returns here and adds nothing twice.
  static bool done = false;
  if (done) return;
  done = true;
  engine::TemplateComponents::registerEngineTypes();
  engine::TemplateComponents::add<EditLevel>(loadEditLevel);
  engine::TemplateComponents::add<EditLevelNode>(loadEditLevelNode);
}

}  // namespace hotfix
