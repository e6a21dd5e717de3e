/*
 * Reads the master tables and `outputs.json` and gathers from them the models, icons and castings
 * to be made, checking on the way that the tables agree. `Catalogue::of` lets a `Reader` fill the
 * catalogue in passes, where later passes look up what earlier ones stored. While it reads,
 * `_where` names the current row, which serves both error messages and the assets that remember
 * their origin. `checkMessageCodes` is a separate check of a C++ header against the finished
 * tables.
 */
#include "tools/content/catalogue.h"

#include "engine/assets/bundle_archive.h"
#include "engine/core/files.h"

#include <regex>

#include <fmt/format.h>

namespace Content {
namespace {

// Each name is both a file in `master` and the key of its table in `Catalogue::tables`.
constexpr const char* kTables[] = {"config", "message",   "chara", "prop", "dome",    "food",
                                   "motion", "footprint", "bg",    "tips", "prop_exp"};

/// Smaller enumerators are kinds of error, not messages.
constexpr int kLowestMessageCode = 100000;

Json readJson(const std::filesystem::path& file) try {
    return Json::parse(Engine::Files::readText(file));
} catch (const Json::exception& error) {
    throw SourceError(file.string(), error.what());
}

template <class... Args>
void require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds)
        throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

class Reader {
public:
    explicit Reader(Catalogue& catalogue) : _catalogue(catalogue) {}

    // The order matters: ids are indexed first because `modelOf` looks them up, creatures and
    // goods are asked for before `cast` adds triggers to them, and `checkLikes` needs the complete
    // casting.
    void readTables() {
        for (const char* table : kTables)
            eachRow(table, [&](const Json& row) {
                // A row with a `level` is known by that, even if it has an `id` too.
                const int id = row.contains("level") ? row["level"] : row.at("id");
                // The index points at rows inside `_catalogue.tables`, which must not change while
                // this reader is in use. `emplace` leaves an existing id alone and reports it,
                // which makes duplicates an error.
                require(_rows[table].emplace(id, &row).second, "an earlier row has that id");
            });
        eachRow("config", [&](const Json& row) {
            ask(row, "charaBookAssetBundleName", "charaBookAssetPath", {"Start01", "Fore01", "Back01"});
        });
        eachRow("chara", [&](const Json& row) { askWithIcon(row, {"Idle", "TapReaction01", "Toy01Start"}); });
        eachRow("prop", [&](const Json& row) { askWithIcon(row, {"Idle"}); });
        eachRow("dome", [&](const Json& row) {
            askWithIcon(row, {});
            ask(row, "treasureBoxAssetBundleName", "treasureBoxPath");
        });
        eachRow("food", [&](const Json& row) { ask(row, "shipAssetBundleName", "shipPath", {"Play"}); });
        for (const char* table : {"footprint", "bg"})
            eachRow(table, [&](const Json& row) { ask(row, "assetBundleName", "path"); });
        eachRow("motion", [&](const Json& row) { cast(row); });
        eachRow("chara", [&](const Json& row) { checkLikes(row); });
    }

    void readOutputs(const Json& outputs) {
        // These rows are not visited by `eachRow`, so their origin is set by hand.
        _where = "outputs.json";
        for (const Json& row : outputs.at("bundled"))
            ask(row, "bundle", "model");
        _catalogue.builtIn = outputs.at("builtIn");
        _catalogue.movies = outputs.at("movies");
    }

private:
    void eachRow(const char* table, const std::function<void(const Json&)>& visit) try {
        _where = fmt::format("master/{}.json", table);
        int number = 0;
        for (const Json& row : _catalogue.tables.at(table).at("param")) {
            // Set before the visit, so that whatever fails in it is reported with this row. Rows
            // count from 1, and one without an `id` shows 0.
            _where = fmt::format("master/{}.json, row {} (id {})", table, ++number, row.value("id", 0));
            visit(row);
        }
    } catch (const std::exception& error) {
        throw SourceError(_where, error.what());
    }

    static std::string bundleName(const Json& row, const char* key) {
        const std::string name = row.at(key);
        require(Engine::isBundleName(name), "'{}' cannot be a bundle's name", name);
        return name;
    }

    void ask(const Json& row, const char* bundleKey, const char* modelKey,
             std::set<std::string> triggers = {}) {
        const Asset asked{bundleName(row, bundleKey), _where, std::move(triggers)};
        // The first row to name a model decides its bundle, origin and triggers. A later one adds
        // nothing and must only agree on the bundle: a model first asked for in 'a' and then in
        // 'b' is an error.
        const Asset& known = _catalogue.assets.try_emplace(row.at(modelKey), asked).first->second;
        require(known.bundle == asked.bundle, "{} is in the bundle '{}'", row[modelKey].dump(), known.bundle);
    }

    void askWithIcon(const Json& row, std::set<std::string> triggers) {
        ask(row, "assetBundleName", "path", std::move(triggers));
        // Every row gets its own icon, even when its model is already known from another row.
        _catalogue.icons.push_back({row.at("id"), row.at("path"), bundleName(row, "iconAssetBundleName"),
                                    row.at("iconPath"), _where});
    }

    std::string modelOf(const char* table, int id) {
        const auto row = _rows[table].find(id);
        require(row != _rows[table].end(), "there is no id {} in {}.json", id, table);
        return row->second->at("path");
    }

    // A row is one play: goods, and up to two creatures that use them, each with a motion of its
    // own.
    void cast(const Json& row) {
        const std::string goods = modelOf("prop", row.at("propId"));
        const int play = row.at("propMotionId");
        // Without a positive number the goods have no motion in this play, so no trigger is asked
        // of them.
        if (play > 0)
            _catalogue.assets.at(goods).triggers.insert(motionState(play));
        for (const int seat : {1, 2}) {
            const int id = row.at(fmt::format("charaId{:02}", seat));
            // Both fields are read before the seat is known to be empty, so a row must have them
            // even where the id is -1.
            const int number = row.at(fmt::format("charaMotionId{:02}", seat));
            if (id == -1)
                continue;
            const std::string creature = modelOf("chara", id);
            const Role role{goods, play, seat};
            // The same motion may come up again only in the same role. If motion 3 of a creature
            // means seat 1 of play 2, a row that gives it seat 2 is refused.
            require(_catalogue.casting[creature].try_emplace(number, role).first->second == role,
                    "motion {} of {} already stands for another play", number, creature);
            _catalogue.assets.at(creature).triggers.insert(motionState(number));
        }
    }

    /// The book shows a creature's `propId`s as the goods that it can be seen with.
    void checkLikes(const Json& row) {
        // As sets, both sides ignore order and repetition. A `propCnt` of 2 reads `propId01` and
        // `propId02`, and a creature without motions must list nothing.
        std::set<std::string> listed, played;
        for (int slot = 1; slot <= row.at("propCnt"); ++slot)
            listed.insert(modelOf("prop", row.at(fmt::format("propId{:02}", slot))));
        for (const auto& [number, role] : _catalogue.casting[row.at("path")])
            played.insert(role.goods);
        require(listed == played, "it lists the goods {}, but motion.json has it play with {}",
                Json(listed).dump(), Json(played).dump());
    }

    Catalogue& _catalogue;
    std::map<std::string, std::map<int, const Json*>> _rows;
    std::string _where;
};

} // namespace

Catalogue Catalogue::read(const std::filesystem::path& content) {
    Json tables;
    for (const char* table : kTables)
        tables[table] = readJson(content / "master" / fmt::format("{}.json", table));
    return of(std::move(tables), readJson(content / "outputs.json"));
}

Catalogue Catalogue::of(Json tables, const Json& outputs) {
    Catalogue catalogue;
    // The tables move to their final place before the reader starts, since it keeps pointers to
    // their rows.
    catalogue.tables = std::move(tables);
    Reader reader(catalogue);
    reader.readTables();
    reader.readOutputs(outputs);
    return catalogue;
}

void Catalogue::checkMessageCodes(const std::filesystem::path& header) const {
    const std::string source = Engine::Files::readText(header);
    // An enumerator counts only if it stands on an indented line of its own, directly followed by
    // a comma, with a decimal value or none.
    const std::regex enumerator(R"(\n +(\w+)(?: = (\d+))?,)");
    const Json& rows = tables.at("message").at("param");
    int code = 0;
    for (std::sregex_iterator match(source.begin(), source.end(), enumerator), end; match != end; ++match) {
        // Values go on as in C++: after `A = 100000,` a plain `B,` is 100001. Low values are
        // passed over but still counted, as later ones may build on them.
        code = (*match)[2].matched ? std::stoi(match->str(2)) : code + 1;
        if (code >= kLowestMessageCode &&
            std::ranges::none_of(rows, [&](const Json& row) { return row.at("id") == code; }))
            throw SourceError(header.string(),
                              fmt::format("{} ({}) has no row in master/message.json", match->str(1), code));
    }
}

} // namespace Content
