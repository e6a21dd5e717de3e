#pragma once

#include "tools/content/model/builder.h"

#include <set>

namespace Content {

/// A model that the game loads from a bundle, and what the game will ask of it.
struct Asset {
    std::string bundle;
    /// The row that names it.
    std::string where;
    std::set<std::string> triggers;
};

struct Icon {
    int id;
    std::string model;
    /// The bundle of its sheet, and its name there.
    std::string bundle;
    std::string name;
    std::string where;
};

/// What the master tables and `outputs.json` ask the content build to make.
struct Catalogue {
    /// Reads them from the world's folder. Throws SourceError where they disagree with each other.
    static Catalogue read(const std::filesystem::path& content);
    /// The same from tables in memory, each under its name.
    static Catalogue of(Json tables, const Json& outputs);

    /// Throws SourceError for a message code, in the enumerators of that C++ file, which has no row.
    void checkMessageCodes(const std::filesystem::path& header) const;

    Json tables;
    /// By model name.
    std::map<std::string, Asset> assets;
    std::vector<Icon> icons;
    Casting casting;
    /// Models that are part of the application.
    std::vector<std::string> builtIn;
    /// File name to `model` and `music`.
    Json movies;
};

} // namespace Content
