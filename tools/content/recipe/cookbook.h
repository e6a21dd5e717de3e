#pragma once

#include "tools/content/recipe/expression.h"

#include <filesystem>
#include <map>

namespace Content {

/// A fault in the world's sources. Its text starts with where it is.
struct SourceError : std::runtime_error {
    SourceError(const std::string& where, const std::string& what) : runtime_error(where + ": " + what) {}
};

/// One line of a recipe, with the lines indented under it.
struct Statement {
    struct Argument {
        /// Empty unless written as `key=value`.
        std::string key;
        std::string source;
        Expression value;
    };

    std::string command;
    std::vector<Argument> arguments;
    std::vector<Statement> body;
    /// "file:line"
    std::string where;
};

/// Every recipe of the world (docs/recipes.md). All files share one set of names.
struct Cookbook {
    /// Adds every `.recipe` file below a folder.
    void addFolder(const std::filesystem::path& folder);
    /// Throws SourceError.
    void add(const std::string& fileName, const std::string& text);

    std::vector<Statement> constants;
    std::map<std::string, Statement> definitions;
    std::map<std::string, Statement> models;
};

} // namespace Content
