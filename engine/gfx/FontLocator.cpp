// fontconfig backend of FontLocator.
#include "engine/gfx/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include "engine/platform/Log.h"

namespace engine {

// Asks fontconfig for its closest font, not an exact one: a missing family still yields some
// substitute, so the caller has to look at coversChinese. The result is empty when fontconfig
// cannot start, finds nothing or gives no file path.
std::optional<FontFile> FontLocator::match(const std::string& family, const std::string& lang) {
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  // The pattern holds its own copy of the language set, so this one is released at once.
  FcLangSetDestroy(langs);
  // Both substitutions must run before FcFontMatch: the first applies the configuration's rules,
  // the second fills in properties still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) {
    FcFini();
    return std::nullopt;
  }

  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
    FontFile f;
    // The string belongs to the found pattern, so it is copied before FcPatternDestroy frees it.
    f.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) f.faceIndex = index;
    FcCharSet* chars = nullptr;
    // U+4E2D and U+6587 ("中文") stand for Chinese coverage.
    if (FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch && chars) {
      f.coversChinese = FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x6587);
    }
    out = f;
  }
  FcPatternDestroy(found);
  // Nothing else in the process uses fontconfig: shut it down so its configuration does not
  // stay allocated for the rest of the run.
  FcFini();
  return out;
}

std::optional<FontFile> FontLocator::cjkFont() {
  // The static initialiser runs once, and an empty result is kept too: a font installed while the
  // program runs is not picked up until a restart.
  static const std::optional<FontFile> cached = [] {
    auto f = match(kFamily, "zh-cn");
    if (!f) {
      Log::error(std::string("text: fontconfig found no font at all; text will not show (install ") + kPackage + ")");
    } else if (!f->coversChinese) {
      Log::error("text: no font with Chinese glyphs found (wanted \"" + std::string(kFamily) + "\"; install " + kPackage +
                 "); using " + f->path + ", Chinese text shows as boxes");
    } else {
      Log::info("text: using font " + f->path);
    }
    return f;
  }();
  return cached;
}

}  // namespace engine
