/*
 * Loads the catalogue and the recipes from the content folder, and builds models with their
 * references checked. A wrong model name or trigger is reported at the asset's position, a missing
 * sound at the recipe's.
 */
#include "tools/content/build.h"

#include <fmt/format.h>

namespace Content {

Sources::Sources(const std::filesystem::path& content)
    : folder(content), catalogue(Catalogue::read(content)) {
    cookbook.addFolder(content / "models");
}

Model Sources::checkedModel(const std::string& name, const Asset& asset, float detail) const {
    const auto recipe = cookbook.models.find(name);
    if (recipe == cookbook.models.end())
        throw SourceError(asset.where, fmt::format("there is no model '{}'", name));
    Model model = buildModel(cookbook, catalogue.casting, name, detail);
    // States are known only once the model is built, so triggers are checked afterwards.
    for (const std::string& trigger : asset.triggers)
        if (!model.state(trigger))
            throw SourceError(asset.where, fmt::format("the model '{}' has no trigger '{}'", name, trigger));
    for (const Node& node : model.nodes)
        for (const Json& component : node.extras.value("components", Json::array()))
            for (const Json& entry : component.value("_trigList", Json::array())) {
                // An entry without a clip gives an empty name and passes. Any other name needs a
                // `.score` file in the `sound` folder.
                const std::string sound = entry.value("audioClip", "");
                if (!sound.empty() && !std::filesystem::exists(folder / "sound" / (sound + ".score")))
                    throw SourceError(recipe->second.where, fmt::format("there is no sound '{}'", sound));
            }
    return model;
}

} // namespace Content
