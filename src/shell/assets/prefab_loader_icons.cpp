/*
 * Fills tables of icons by id, loading only what they lack. Icons are grouped by the bundle that
 * holds them, so that a sheet is requested once per call however many icons it gives. The table is
 * returned at once and fills up as sprites arrive; until then a lookup finds nothing.
 */
#include "data/pomu_data.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common {

using namespace Engine;

namespace {

/// Starts one load for each sheet that holds an icon which `icons` lacks, and returns the table that they
/// fill.
template <class Row>
SpriteTable complete(SpriteTable icons, const IdMap<Row>& rows) {
    if (!icons)
        icons = std::make_shared<SpriteTable::element_type>();

    struct Sheet {
        std::string bundle;
        std::vector<std::string> names;
        std::vector<int> ids;
    };
    std::vector<Sheet> sheets;
    for (const auto& [id, row] : rows) {
        // An icon that is still on its way is not in the table yet, so a second call in the
        // meantime requests it again.
        if (icons->contains(id))
            continue;
        // Rows 1, 2 and 3 in bundles A, B and A give two sheets: A with ids 1 and 3, B with id 2.
        // Names and ids are appended together, so they match by index.
        const auto known = std::ranges::find(sheets, row.iconAssetBundleName, &Sheet::bundle);
        Sheet& sheet =
            known != sheets.end() ? *known : sheets.emplace_back(Sheet{.bundle = row.iconAssetBundleName});
        sheet.names.push_back(row.iconPath);
        sheet.ids.push_back(id);
    }

    // The captured pointer keeps the table alive until the last load has let go of it.
    const auto store = Callback<void(int, SpritePtr)>::unowned(
        [icons](int id, SpritePtr icon) { icons->set(id, std::move(icon)); });
    for (const Sheet& sheet : sheets)
        Main::LoadAssetBundle<Sprite>(sheet.bundle, sheet.names, sheet.ids, false, store);
    return icons;
}

} // namespace

void PrefabLoader::MakePropSprDic() {
    PomuData::setPropSprDic(complete(PomuData::propSprDic(), PomuData::propDic()));
}

void PrefabLoader::MakeCharaSprDic() {
    PomuData::setCharaSprDic(complete(PomuData::charaSprDic(), PomuData::charaDic()));
}

// The caller keeps this table, and has to take the returned one, as a null argument gets a new
// table.
SpriteTable PrefabLoader::MakeDomeSprDic(SpriteTable icons) {
    return complete(std::move(icons), PomuData::domeDic());
}

} // namespace Kavo::Pomu::App::Common
