#pragma once

#include "tools/content/catalogue.h"

namespace Content {

/// The world's sources, read.
struct Sources {
    explicit Sources(const std::filesystem::path& content);

    /// Makes a model that `asset` names, and checks that it has all that is asked of it. Throws SourceError.
    Model checkedModel(const std::string& name, const Asset& asset, float detail = 1) const;

    std::filesystem::path folder;
    Cookbook cookbook;
    Catalogue catalogue;
};

/// Makes the bundles, built-in models, icons and movies under `out` (docs/world.md). Files that would come
/// out the same are left alone, and pictures are drawn only for models that have changed.
void buildWorld(const Sources& sources, const std::filesystem::path& out);

} // namespace Content
