// pomu-content: builds the sample world, and draws its models for whoever is working on them.

#include "engine/core/files.h"
#include "tools/content/build.h"
#include "tools/content/studio.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// CLI11 writes straight into these fields, so the initial values are what an absent option leaves:
// one time, 0, and 900 pixels.
struct Preview {
    std::string model;
    std::filesystem::path picture;
    std::vector<std::filesystem::path> recipes;
    std::vector<float> times = {0};
    int height = 900;
};

/// Draws the model through its icon's frame, once for each time, side by side.
void draw(Content::Sources& sources, const Preview& preview) {
    // Added before the model is looked up, so that it may come from these recipes or use them.
    for (const std::filesystem::path& file : preview.recipes)
        sources.cookbook.add(file.string(), Engine::Files::readText(file));
    const Content::Model model = sources.checkedModel(preview.model, {.where = "preview"});
    // A model without an icon is framed about the origin with a span of 16.
    const Content::IconView view = model.icon.value_or(Content::IconView{{0, 0, 0}, 16, 0});
    Content::Studio studio;
    studio.show(model);
    // Each picture is a square of side `height`, so three times at 900 give a strip of 2700 by
    // 900.
    Engine::Bitmap strip(preview.height * int(preview.times.size()), preview.height);
    float now = 0;
    for (std::size_t i = 0; i < preview.times.size(); ++i) {
        // `advance` gets the time since the last picture: times 0, 1 and 2.5 give steps of 0, 1
        // and 1.5. Times out of order would make a negative step.
        studio.advance(preview.times[i] - std::exchange(now, preview.times[i]));
        strip.paste(studio.shoot(view.centre, view.span, glm::ivec2(preview.height), Content::Studio::kCream),
                    preview.height * int(i), 0);
    }
    Engine::Files::replace(preview.picture, strip.encodePng());
    fmt::print("{}: {} triangles\n", preview.model, model.triangles());
}

} // namespace

// The try block covers the whole body, so a std::exception from reading, building or drawing ends
// as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    CLI::App app("Builds Pomu's sample world from its text sources");
    app.require_subcommand(1);
    std::filesystem::path content, out;
    std::vector<std::filesystem::path> codeHeaders;
    Preview preview;
    app.add_option("content", content, "The folder of the sources")->required();

    CLI::App* build = app.add_subcommand("build", "Make the bundles, built-in models, icons and movies");
    build->add_option("out", out, "The build folder")->required();
    build->add_option("--codes", codeHeaders, "C++ files whose message codes must have rows");

    CLI::App* look = app.add_subcommand("preview", "Draw a model to a PNG file");
    look->add_option("model", preview.model)->required();
    look->add_option("picture", preview.picture)->required();
    look->add_option("--recipes", preview.recipes,
                     "More recipe files, such as one that places models side by side");
    look->add_option("--at", preview.times, "Seconds into its first state, in rising order");
    look->add_option("--height", preview.height, "In pixels");
    CLI11_PARSE(app, argc, argv);

    Content::Sources sources(content);
    // Only `build` has the option that fills this list, so a preview passes over the loop.
    for (const std::filesystem::path& header : codeHeaders)
        sources.catalogue.checkMessageCodes(header);
    if (*build)
        Content::buildWorld(sources, out);
    else
        draw(sources, preview);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
