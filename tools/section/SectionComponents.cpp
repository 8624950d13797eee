/*
 * Connects the two section components to the template loader, so that building a layout fills them
 * from its JSON. registerAll gives the loader one load function per component type, and that
 * function passes each key it accepts through StrictFields. A key that is absent leaves the
 * member's default standing, while a value that cannot be used throws, which ends the build, and
 * SectionLayout::load turns the exception into its error text. Registration therefore has to come
 * before the layout is built.
 */
#include "tools/section/SectionComponents.h"

#include <cmath>
#include <limits>

#include "engine/assets/JsonValues.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/scene/Node.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/EditLevel.h"
#include "tools/section/EditLevelNode.h"

namespace hotfix {

namespace {

// A layout's own fields are the section's data: one that is present but cannot be used (a
// text where a number belongs, 7.5 for a whole number, a number beyond its type) refuses the
// layout, rather than leaving the field at its default and exporting something else.
class StrictFields {
 public:
  StrictFields(engine::Component& component, engine::FieldReader& reader, std::string_view type)
      : component_(component), reader_(reader), type_(type) {}

  void whole(const char* key, std::int32_t& field) {
    if (const nlohmann::json* v = reader_.raw(key)) {
      std::optional<int> value = engine::json_values::toInt(*v);
      if (!value) refuse(key, "must be a whole number from -2147483648 to 2147483647");
      field = *value;
    }
  }
  void real(const char* key, float& field) {
    if (const nlohmann::json* v = reader_.raw(key)) {
      // A value that is no number becomes NaN, so the one finiteness test below refuses it too.
      const double d = v->is_number() ? v->get<double>() : std::numeric_limits<double>::quiet_NaN();
      // The range is tested while the value is still a double: 1e39 is finite there but beyond the
      // largest float, about 3.4e38, and narrowing it would be undefined.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        refuse(key, "must be a number within the range of a 32-bit float");
      }
      field = static_cast<float>(d);
    }
  }
  void text(const char* key, std::string& field) {
    if (const nlohmann::json* v = reader_.raw(key)) {
      if (!v->is_string()) refuse(key, "must be a text");
      field = v->get<std::string>();
    }
  }
  void colour(const char* key, engine::Color& field) {
    if (const nlohmann::json* v = reader_.raw(key)) {
      std::optional<engine::Color> value = engine::json_values::toColor(*v);
      if (!value || !std::isfinite(value->r) || !std::isfinite(value->g) || !std::isfinite(value->b) ||
          !std::isfinite(value->a)) {
        refuse(key, "must be [r, g, b] or [r, g, b, a] of 32-bit floats, or \"#RRGGBB\"");
      }
      field = *value;
    }
  }

 private:
  // Builds the path by walking up from the component's node and putting each parent in front, as
  // in "root/levels/a". It must not return, because the callers use the value straight after their
  // check.
  [[noreturn]] void refuse(const char* key, const std::string& why) const {
    std::string path;
    for (const engine::Node* n = component_.node(); n; n = n->parent()) {
      path = path.empty() ? n->name() : n->name() + "/" + path;
    }
    throw AuthoringError("node \"" + path + "\", " + std::string(type_) + "." + key + " " + why);
  }

  engine::Component& component_;
  engine::FieldReader& reader_;
  std::string_view type_;
};

void loadEditLevel(EditLevel& c, engine::FieldReader& f) {
  StrictFields fields(c, f, EditLevel::TypeName);
  fields.whole("group", c.group);
  fields.text("lvname", c.lvname);
  fields.colour("backcolor", c.backcolor);
}

// SectionLayout::writeBack saves id, page, backcolor, backname and resname under these same keys,
// so a key renamed here must be renamed there, or saved values are not read back.
void loadEditLevelNode(EditLevelNode& c, engine::FieldReader& f) {
  StrictFields fields(c, f, EditLevelNode::TypeName);
  fields.whole("id", c.id);
  fields.whole("page", c.page);
  fields.whole("leveltype", c.type);  // "type" names the component itself
  fields.text("resname", c.resname);
  fields.colour("backcolor", c.backcolor);
  fields.colour("linecolor", c.linecolor);
  fields.text("backname", c.backname);
  fields.whole("tilecount", c.tilecount);
  fields.whole("maxtext", c.maxtext);
  fields.whole("mintextcount", c.mintextcount);
  fields.whole("maxtextcount", c.maxtextcount);
  fields.real("tolerance", c.tolerance);
  fields.real("alpha", c.alpha);
  fields.whole("mincell", c.mincell);
  fields.whole("maxcell", c.maxcell);
  fields.whole("maxw", c.maxw);
  fields.whole("maxh", c.maxh);
  fields.whole("mincount", c.mincount);
  fields.whole("w", c.w);
  fields.whole("h", c.h);
  fields.whole("scale", c.scale);
}

}  // namespace

void SectionComponents::registerAll() {
  // Lasts for the whole process, so a second layout load adds nothing again.
  static bool done = false;
  if (done) return;
  done = true;
  engine::TemplateComponents::registerEngineTypes();
  engine::TemplateComponents::add<EditLevel>(loadEditLevel);
  engine::TemplateComponents::add<EditLevelNode>(loadEditLevelNode);
}

}  // namespace hotfix
