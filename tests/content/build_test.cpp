/*
 * Runs the whole content build on a tiny world written to a temporary folder and looks at the
 * files that come out. The constructor writes master tables and recipes that agree with each
 * other, and a test then changes one piece of text with edit and builds again. What was rewritten
 * is told from file times, and what was refused from the message of the SourceError.
 */
#include "tools/content/build.h"

#include "tests/support/engine_test.h"
#include "tools/content/files.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

namespace fs = std::filesystem;
using Engine::Files::readText;
using Engine::Files::replace;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A world of one creature and two goods.
class ContentBuild : public testing::Test {
protected:
    ContentBuild() {
        // These tables have no rows here, but their files are still written so that the build
        // finds them.
        for (const char* table : {"config", "dome", "food", "footprint", "bg", "tips", "prop_exp"})
            setRows(table, "");
        setRows("message", R"({"id": 101001})");
        setRows("chara", row(1, "Pet", R"(, "propCnt": 1, "propId01": 2)"));
        setRows("prop", row(2, "Stool") + "," + row(3, "Rock"));
        // The row ties creature 1, doing its motion 4, to play 1 of goods 2. The second creature
        // is -1, which means nobody; 0 would be looked up as an id and refused.
        setRows("motion", R"({"id": 9, "propId": 2, "propMotionId": 1, "charaId01": 1, "charaMotionId01": 4,
                              "charaId02": -1, "charaMotionId02": -1})");
        replace(content / "outputs.json", R"({"bundled": [], "builtIn": [], "movies": {}})");
        // The recipe has to supply what the tables ask for: Seat1 and the rider block give Pet its
        // State04, and Toy01Start belongs to the goods listed in its row.
        replace(content / "models/all.recipe", R"(
define thing colour
  ball colour
  icon 0,0,0 3
  state Idle 1
model Pet
  thing #FF0000
  node Stand
  state TapReaction01 1
  state Toy01Start 1
model Stool
  thing #00FF00
  node Seat1
  play 1 1
    rider 1
model Rock
  thing #0000FF
)");
    }

    static std::string row(int id, const std::string& name, const std::string& more = "") {
        // Dividing the id by two puts goods 2 and 3 into the same icon bundle, icons1, while
        // creature 1 gets icons0.
        return fmt::format(R"({{"id": {0}, "assetBundleName": "b{0}", "path": "{1}",
                                "iconAssetBundleName": "icons{3}", "iconPath": "{1}"{2}}})",
                           id, name, more, id / 2);
    }

    void setRows(const std::string& table, const std::string& rows) {
        replace(content / ("master/" + table + ".json"), R"({"param": [)" + rows + "]}");
    }

    // Changes the first match only. The text must be present: otherwise find returns npos and
    // replace throws std::out_of_range.
    void edit(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = readText(content / file);
        replace(content / file, text.replace(text.find(from), from.size(), to));
    }

    /// Builds, and returns the names of the files that were written.
    std::set<std::string> build() {
        // Output of earlier builds is dated back an hour, so whatever carries a later time
        // afterwards was written by this build. Without that, two quick builds could not be told
        // apart. Hash files are left out of the result.
        const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const fs::path& file : filesBelow(out.path()))
            fs::last_write_time(file, longAgo);
        buildWorld(Sources(content.path()), out.path());
        std::set<std::string> written;
        for (const fs::path& file : filesBelow(out.path()))
            if (fs::last_write_time(file) > longAgo && file.extension() != ".hash")
                written.insert(file.filename());
        return written;
    }

    Testing::TempFolder content, out;
};

TEST_F(ContentBuild, IsReproducibleAndRemakesOnlyWhatChanged) {
    build();
    const Testing::TempFolder elsewhere;
    buildWorld(Sources(content.path()), elsewhere.path());
    EXPECT_EQ(readText(out / "assets/Android/Android"), readText(elsewhere / "assets/Android/Android"));
    EXPECT_THAT(build(), testing::IsEmpty());

    edit("models/all.recipe", "#0000FF", "#000080");
    // The colour belongs to Rock alone, yet the icon sheet is remade too because Stool shares it.
    // Nothing of Pet or Stool's own bundle is written.
    EXPECT_THAT(build(), testing::UnorderedElementsAre("b3", "3.png", "icons1.png", "icons1", "Android"));

    edit("master/prop.json", "b3", "b4");
    build();
    // A bundle that no row names any more is deleted from the output.
    EXPECT_FALSE(fs::exists(out / "assets/Android/b3"));
}

TEST_F(ContentBuild, RefusesWhatIsNamedAndDoesNotExist) {
    const std::array<const char*, 4> cases[] = {
        {"master/motion.json", "\"propId\": 2", "\"propId\": 8",
         "motion.json, row 1 (id 9): there is no id 8"},
        {"master/motion.json", "\"charaId02\": -1", "\"charaId02\": 0", "there is no id 0 in chara.json"},
        {"master/motion.json", "\"propMotionId\": 1", "\"propMotionId\": 5", "has no trigger 'State0"},
        {"master/chara.json", "\"propId01\": 2", "\"propId01\": 3", "chara.json, row 1 (id 1): it lists"},
        {"master/prop.json", "\"id\": 3", "\"id\": 2", "row 2 (id 2): an earlier row has that id"},
        {"master/prop.json", "b3", "../b3", "cannot be a bundle's name"},
        {"master/prop.json", "Rock", "Boulder", "prop.json, row 2 (id 3): there is no model 'Boulder'"},
        {"models/all.recipe", "Toy01Start", "Toy", "'Pet' has no trigger 'Toy01Start'"},
        {"models/all.recipe", "rider 1", "rider 2", "'Pet' has no trigger 'State04'"},
        {"models/all.recipe", "icon 0,0,0 3", "group", "'Pet' has no icon"},
        {"models/all.recipe", "node Stand",
         "node Stand\n    component A\n      items _trigList audioClip=moo", "there is no sound 'moo'"},
    };
    for (const auto& [file, from, to, message] : cases) {
        // The file is put back after each case, so that every build meets exactly one mistake.
        const std::string sound = readText(content / file);
        edit(file, from, to);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<SourceError>(HasSubstr(message)));
        replace(content / file, sound);
    }

    // Forgotten has no value of its own, so it follows Known as 101002, and the message table
    // holds only 101001.
    replace(content / "codes.h", "enum Code {\n    Fine = 0,\n    Known = 101001,\n    Forgotten,\n};");
    EXPECT_THAT([&] { Catalogue::read(content.path()).checkMessageCodes(content / "codes.h"); },
                ThrowsMessage<SourceError>(HasSubstr("Forgotten (101002) has no row")));
}

} // namespace
} // namespace Content
