/*
 * Renders picture sources into images with their JSON text in memory, and stores the results as
 * files in a separate call. buildAll finds the source files, parses each one and passes it to
 * build, which checks it, draws it and fills a BuiltAsset that write can later save. Failure
 * travels through the shared error list and not through the returned asset, so a caller of build
 * has to compare the list's length before and after.
 */
#include "tools/pixelart/AssetBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/pixelart/LevelPictureRules.h"
#include "tools/pixelart/PngFile.h"

namespace fs = std::filesystem;

namespace pixelart {

namespace {

// The ok flag is taken right after opening, so an empty file counts as readable and gives "".
// Binary mode keeps carriage returns, which the parser trims from each line.
std::string readText(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty result means no settings file at all, which is how jsonPath and write read it. With a
// pixelsPerUnit of 16 and no border the text is {"pixelsPerUnit": 16}.
std::string spriteSettingsJson(const PictureSource& source) {
    if (!source.pixelsPerUnit() && !source.border()) return "";
    std::ostringstream out;
    out << "{";
    bool first = true;
    if (source.pixelsPerUnit()) {
        out << "\"pixelsPerUnit\": " << *source.pixelsPerUnit();
        first = false;
    }
    if (const auto b = source.border()) {
        out << (first ? "" : ", ") << "\"border\": [" << b->left << ", " << b->bottom << ", " << b->right << ", "
            << b->top << "]";
    }
    out << "}\n";
    return out.str();
}

// Unlike a sprite, a sheet gets JSON even without settings, because the frame rectangles are kept
// there. They are in output pixels, already multiplied by the scale.
std::string sheetJson(const PictureSource& source, const std::vector<SheetRect>& rects) {
    std::ostringstream out;
    out << "{";
    if (source.pixelsPerUnit()) out << "\"pixelsPerUnit\": " << *source.pixelsPerUnit() << ", ";
    out << "\"sprites\": [\n";
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SheetRect& r = rects[i];
        out << "  {\"name\": \"" << r.name << "\", \"x\": " << r.x << ", \"y\": " << r.y << ", \"w\": " << r.w
            << ", \"h\": " << r.h << "}" << (i + 1 < rects.size() ? "," : "") << "\n";
    }
    out << "]}\n";
    return out.str();
}

}  // namespace

std::string BuiltAsset::pngPath() const {
    return (kind == AssetKind::Sheet ? "sheets/" : "sprites/") + name + ".png";
}

std::string BuiltAsset::jsonPath() const {
    if (json.empty()) return "";
    return (kind == AssetKind::Sheet ? "sheets/" : "sprites/") + name + ".json";
}

std::string AssetBuilder::sourceFolder(AssetKind kind) {
    switch (kind) {
    case AssetKind::LevelPicture: return "src/pictures";
    case AssetKind::Sprite: return "src/sprites";
    case AssetKind::Sheet: return "src/sheets";
    }
    // Reached only by a value outside the enumerators; the switch handles each named kind.
    return "";
}

BuiltAsset AssetBuilder::build(const PictureSource& source, const std::string& name, AssetKind kind,
                               std::vector<std::string>& errors) {
    BuiltAsset out;
    out.kind = kind;
    out.name = name;
    // This check must come first: the steps below take frames().front(), and a source that parsed
    // without errors has at least one frame with rows.
    if (!source.ok()) {
        errors.insert(errors.end(), source.errors().begin(), source.errors().end());
        return out;
    }
    if (kind == AssetKind::LevelPicture) {
        const auto problems = LevelPictureRules::check(source, name);
        if (!problems.empty()) {
            errors.insert(errors.end(), problems.begin(), problems.end());
            return out;
        }
    }
    // Catches the mismatch in both directions: frames in a sprite source, or a plain picture in a
    // sheet source. A level picture with frames has already been turned away by the rules above.
    if ((kind == AssetKind::Sheet) != source.isSheet()) {
        errors.push_back(name + (source.isSheet() ? ": frames belong in a sheet source" : ": a sheet source needs frames"));
        return out;
    }
    const int scale = source.scale();
    if (kind != AssetKind::Sheet) {
        out.image = source.render(source.frames().front()).scaled(scale);
        out.json = spriteSettingsJson(source);
        return out;
    }
    const auto& frames = source.frames();
    const int n = static_cast<int>(frames.size());
    const int cols = std::min(kSheetColumns, n);
    // Rounds up so that a partly filled last row gets its space: 10 frames give 8 columns and (10
    // + 7) / 8 = 2 rows. Since n is at least 1, cols is never zero.
    const int rows = (n + cols - 1) / cols;
    // The first frame's size can stand for the rest because the parser reports frames of differing
    // size as errors.
    const int fw = frames.front().width() * scale, fh = frames.front().height() * scale;
    out.image = PixelImage(cols * fw, rows * fh);
    for (int i = 0; i < n; ++i) {
        // Frames run left to right, then down. With 16 x 16 output frames and 8 columns, frame
        // index 9 lands at x 16, y 16.
        const int x = (i % cols) * fw, y = (i / cols) * fh;
        out.image.blit(source.render(frames[static_cast<std::size_t>(i)]), x, y, scale);
        out.rects.push_back(SheetRect{frames[static_cast<std::size_t>(i)].name, x, y, fw, fh});
    }
    out.json = sheetJson(source, out.rects);
    return out;
}

std::vector<BuiltAsset> AssetBuilder::buildAll(const std::string& packageDir, std::vector<std::string>& errors) {
    std::vector<BuiltAsset> out;
    for (AssetKind kind : {AssetKind::LevelPicture, AssetKind::Sprite, AssetKind::Sheet}) {
        const fs::path folder = fs::path(packageDir) / sourceFolder(kind);
        // A package need not have every source folder; an absent one is skipped without an error.
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
        // Directory iteration has no defined order, so sorting keeps the assets and messages in
        // the same order from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            bool readOk = false;
            const std::string text = readText(file, readOk);
            if (!readOk) {
                errors.push_back(file.string() + ": cannot read");
                continue;
            }
            // build returns an asset even when it fails, so an unchanged error count is the sign
            // that this one can be kept.
            const std::size_t before = errors.size();
            BuiltAsset asset = build(PictureSource::parse(text, file.string()), file.stem().string(), kind, errors);
            if (errors.size() == before) out.push_back(std::move(asset));
        }
    }
    return out;
}

std::string AssetBuilder::write(const std::string& packageDir, const BuiltAsset& asset) {
    const fs::path png = fs::path(packageDir) / asset.pngPath();
    std::error_code ec;
    fs::create_directories(png.parent_path(), ec);
    if (std::string err = PngFile::write(png.string(), asset.image); !err.empty()) return err;
    // The path is spelled out here because jsonPath() returns "" for an asset without JSON, and
    // that is just the case where the old file's name is needed for removal.
    const fs::path json = fs::path(packageDir) / (asset.kind == AssetKind::Sheet ? "sheets" : "sprites") /
                          (asset.name + ".json");
    if (asset.json.empty()) {
        fs::remove(json, ec);  // a setting taken out of the source must not linger
        return "";
    }
    std::ofstream out(json, std::ios::binary);
    out << asset.json;
    if (!out) return json.string() + ": write failed";
    return "";
}

}  // namespace pixelart
