// Test helpers over the committed asset package (assets/): where a named asset of
// each kind lives, reading texts, and the pack list the package configures.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace assettest {

inline std::filesystem::path packageDir() { return TILEPAINT_ASSET_DIR; }

inline std::filesystem::path spritePath(const std::string& name) { return packageDir() / "sprites" / (name + ".png"); }
inline std::filesystem::path sheetPath(const std::string& name) { return packageDir() / "sheets" / (name + ".png"); }
inline std::filesystem::path textPath(const std::string& name) { return packageDir() / "texts" / (name + ".json"); }

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parsed text asset, or a discarded value when it is missing or not JSON.
inline nlohmann::json readJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(readText(path), nullptr, false);
}

struct PackEntry {
    int id = 0;
    int count = 0;
    std::string icon;
};

// The packs of "BagConfig", in order; ids and counts may be numbers or decimal strings.
inline std::vector<PackEntry> configuredPacks() {
    std::vector<PackEntry> packs;
    const nlohmann::json doc = readJson(textPath("BagConfig"));
    if (!doc.is_object() || !doc.contains("Bags") || !doc["Bags"].is_array()) return packs;
    auto asInt = [](const nlohmann::json& v) { return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>(); };
    for (const auto& b : doc["Bags"]) packs.push_back({asInt(b.at("id")), asInt(b.at("count")), b.at("icon").get<std::string>()});
    return packs;
}

inline std::vector<std::string> configuredLevelNames() {
    std::vector<std::string> names;
    for (const auto& p : configuredPacks())
        for (int n = 1; n <= p.count; ++n) names.push_back("lv" + std::to_string(p.id) + "_" + std::to_string(n));
    return names;
}

}  // namespace assettest
