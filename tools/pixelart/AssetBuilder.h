// AssetBuilder: turns the picture sources of an asset package (assets/src/) into the
// files the game loads: level pictures and single sprites into sprites/<name>.png
// (with sprites/<name>.json when the source sets sprite settings), sheets into
// sheets/<name>.png and sheets/<name>.json. Level pictures are held to
// LevelPictureRules. Building is pure; writing is a separate step, so tests can
// compare what the sources give with the committed files without touching them.
#pragma once

#include <string>
#include <vector>

#include "tools/pixelart/PixelImage.h"
#include "tools/pixelart/PictureSource.h"

namespace pixelart {

enum class AssetKind { LevelPicture, Sprite, Sheet };

struct SheetRect {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

struct BuiltAsset {
    AssetKind kind = AssetKind::Sprite;
    std::string name;        // the asset name: the source's file name without ".txt"
    PixelImage image;        // at output scale
    std::string json;        // "" when the asset has no settings file
    std::vector<SheetRect> rects;  // sheets only, in frame order
    std::string pngPath() const;   // relative to the package folder, e.g. "sprites/lv1_1.png"
    std::string jsonPath() const;  // "" when there is no settings file
};

class AssetBuilder {
public:
    static constexpr int kSheetColumns = 8;

    // Every source under <package>/src/pictures, src/sprites and src/sheets, in name
    // order within each folder. Problems are appended to `errors`; broken sources are left out.
    static std::vector<BuiltAsset> buildAll(const std::string& packageDir, std::vector<std::string>& errors);

    static BuiltAsset build(const PictureSource& source, const std::string& name, AssetKind kind,
                            std::vector<std::string>& errors);

    // Writes the asset's files under the package folder; returns "" or the failure.
    static std::string write(const std::string& packageDir, const BuiltAsset& asset);

    // The source folder of each kind, relative to the package folder.
    static std::string sourceFolder(AssetKind kind);
};

}  // namespace pixelart
