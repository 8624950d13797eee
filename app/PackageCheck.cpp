/*
 * Tries out the essential assets by really loading them, so a file that is present but unreadable
 * counts as failed too. A failure does not end the pass: the templates, the pack list and the
 * number sheet are all tried, and the failing ones are gathered into one text. GameMain puts that
 * text into the player's message, or goes on to statgame when there is none.
 */
#include "app/PackageCheck.h"

#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/platform/Log.h"
#include "game/data/BagConfigVO.h"
#include "game/data/ConfigText.h"
#include "game/data/GValue.h"
#include "game/screens/WidgetComponents.h"

namespace hotfix {

namespace {

const char* const kRequiredTemplates[] = {
    GValue::ViewLoading, GValue::ViewHome,   GValue::ViewBag,    GValue::bagNode,   GValue::ViewLevel,
    GValue::LevelNode,   GValue::ViewGame,   GValue::SceneBack,  GValue::SceneGame, GValue::Scenetile,
    GValue::Scenebox,    GValue::Sceneline,
};

bool packListUsable(engine::AssetPackage& package) {
  std::shared_ptr<engine::TextAsset> text = package.loadText("BagConfig");
  if (!text) return false;
  BagConfigVO packs;
  if (!ConfigText::read("BagConfig", text->text(), packs)) return false;
  // A list without packs still reads without error, so it needs its own log line here.
  if (packs.bags.empty()) engine::Log::error("configuration text \"BagConfig\" names no pack");
  return !packs.bags.empty();
}

bool numbersUsable(engine::AssetPackage& package) {
  std::shared_ptr<engine::SpriteSheet> sheet = package.loadSheet(GValue::NumberSheet);
  if (!sheet) return false;
  std::string lacking;
  for (int i = 0; i < GValue::NumberSpriteCount; ++i) {
    const std::string name = GValue::NumberSprite + std::to_string(i);
    // Goes on past a gap so that one log line names all missing numbers: without 3 and 7, the two
    // names are joined by a comma.
    if (!sheet->find(name)) lacking += (lacking.empty() ? "" : ", ") + name;
  }
  if (!lacking.empty()) engine::Log::error("sheet \"" + std::string(GValue::NumberSheet) + "\" lacks " + lacking);
  return lacking.empty();
}

}  // namespace

std::optional<std::string> PackageCheck::unusable(engine::AssetPackage& package) {
  std::vector<std::string> failing;
  // The templates name the game's widgets: they must be known before the first is built.
  WidgetComponents::add();
  for (const char* name : kRequiredTemplates) {
    // The path is only wording for the player; loading goes by the bare name.
    if (!package.loadTemplate(name)) failing.push_back("templates/" + std::string(name) + ".json");
  }
  if (!packListUsable(package)) failing.push_back("texts/BagConfig.json");
  if (!numbersUsable(package)) failing.push_back("sheets/" + std::string(GValue::NumberSheet));
  if (failing.empty()) return std::nullopt;
  std::string files;
  for (const std::string& file : failing) files += (files.empty() ? "" : ", ") + file;
  // Continues the sentence begun in packageFailureMessage, hence no capital or full stop; two
  // failing files give "a, b are missing or damaged".
  return "in the package folder " + package.root().string() + ", " + files +
         (failing.size() == 1 ? " is" : " are") + " missing or damaged";
}

}  // namespace hotfix
