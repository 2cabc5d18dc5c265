/*
 * Checks how one story line's JSON becomes the fields of a DialogItem, and how a whole JSON file
 * becomes the list held by Dialogs. The item tests pass literal text through json() and line() and
 * touch no files. The file tests write small scripts to a temporary folder, which the engine's
 * file lookup then searches, and load them one after another into the same Dialogs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "scenes/story/Dialogs.h"

namespace vardel {
namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON.
JsonValue json(const char* text) {
    return *JsonValue::parse(text);
}

Ref<DialogItem> line(const char* text) {
    auto item = DialogItem::create();
    item->config_static_with_json(json(text));
    return item;
}

TEST(DialogItem, TheNameRuleReplacesOnlyTheExactMarkers) {
    // A capital letter or a trailing space is enough to miss a marker, and the name then comes
    // back as written.
    const std::pair<const char*, const char*> cases[] = {
        {"public", ""}, {"player", "蘇晴嵐"}, {"Player", "Player"}, {"player ", "player "}, {"陸承曜", "陸承曜"}};
    for (const auto& [written, shown] : cases) {
        EXPECT_EQ(line(fmt::format(R"({{"name": "{}"}})", written).c_str())->getName(), shown) << written;
    }
}

TEST(DialogItem, ReadsItsKeysAndTheirNumbers) {
    // Numbers arrive as texts: "03" reads as 3 and "-2" keeps its sign, while "x", which is no
    // number, gives 0. "bust" is a JSON true instead of a text and also gives 0.
    const auto item = line(R"({"id": "7", "nameID": "1005", "passerby": "1", "value_2": "12", "states": "03",
                              "biaoqing_1": "x", "next": "-2", "achievement": "80101_1", "bust": true})");
    EXPECT_EQ(item->getIndex(), 7);
    EXPECT_EQ(item->getNameId(), "1005");
    EXPECT_EQ(item->getPassersby(), 1);
    EXPECT_EQ(item->getAttributeValue_2(), 12);
    EXPECT_EQ(item->getStates(), 3);
    EXPECT_EQ(item->getBiaoqing_1(), 0);
    EXPECT_EQ(item->getBust(), 0);
    EXPECT_EQ(item->getNext(), -2);
    EXPECT_EQ(item->getAchievement(), "80101_1");
    EXPECT_TRUE(item->getArray().is_null());
}

TEST(DialogItem, ChoicesSkipTheEmptyOnesAndReplaceNext) {
    // Choice 2 is absent, so choice 3 moves up to index 1 and brings its own next, attribute and
    // value along.
    const auto both = line(R"({"array_1": "A", "array_next_1": "4", "array_3": "C", "array_next_3": "9",
                              "attribute_3": "2", "value_3": "5", "next": "3"})");
    ASSERT_EQ(both->getArray().size(), 2);
    EXPECT_EQ(both->getArray()[0]["dialog"].as_string(), "A");
    EXPECT_EQ(both->getArray()[1]["next"].as_string(), "9");
    EXPECT_EQ(both->getArray()[1]["attribute"].as_string(), "2");
    EXPECT_EQ(both->getArray()[1]["attributeValue"].as_string(), "5");
    // The written "3" is dropped, because each choice now carries the way on.
    EXPECT_EQ(both->getNext(), 0);

    // Without a first choice there are none, and the line goes on by its own "next".
    const auto none = line(R"({"array_2": "B", "array_next_2": "4", "next": "3"})");
    EXPECT_TRUE(none->getArray().is_null());
    EXPECT_EQ(none->getNext(), 3);
}

TEST(DialogItem, ThePaidRecordReadsTheSameFields) {
    auto item = VipDialogItem::create();
    item->config_static_with_json(json(R"({"said": "你好", "head_1": "1011_1", "biaoqing_1": "20"})"));
    EXPECT_EQ(item->getVipSaid(), "你好");
    EXPECT_EQ(item->getVipHead_1(), "1011_1");
    EXPECT_EQ(item->getBiaoqing_1(), 20);
}

class DialogsFiles : public testing::Test {
protected:
    // Runs once for the suite, so the search folder is registered a single time; the tests write
    // their files later.
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / "dialogs-test";
        std::filesystem::create_directories(folder / "story");
        files().add_search_folder(folder.string());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    static void write(const char* name, const char* text) { std::ofstream(folder / "story" / name) << text; }
    static inline std::filesystem::path folder;
};

TEST_F(DialogsFiles, OnlyAnArrayBecomesTheLineList) {
    write("broken", "[{");
    write("object", R"({"0": {}})");
    write("empty", "[]");
    write("two", R"([{"said": "一"}, {"said": "二", "id": "7"}])");
    auto dialogs = Dialogs::create();
    // A file written to story/ under the folder is asked for as res/story/. The three cases are a
    // parse failure, a valid object that is no array, and a file that was not written.
    for (const char* unusable : {"res/story/broken", "res/story/object", "res/story/missing"}) {
        dialogs->config_with_file(unusable);
        EXPECT_FALSE(dialogs->is_loaded()) << unusable;
    }
    // An empty array still counts as loaded; size() alone could not tell it from a failure.
    dialogs->config_with_file("res/story/empty");
    EXPECT_TRUE(dialogs->is_loaded());
    EXPECT_EQ(dialogs->size(), 0);

    dialogs->config_with_file("res/story/two");
    ASSERT_EQ(dialogs->size(), 2);
    // A line is found by its place in the file, not by its "id".
    EXPECT_EQ(dialogs->line(1)->getSaid(), "二");
    EXPECT_EQ(dialogs->line(2), nullptr);
    EXPECT_EQ(dialogs->line(-1), nullptr);
    // Loading again replaces the two lines rather than adding to them.
    dialogs->config_with_file("res/story/empty");
    EXPECT_EQ(dialogs->size(), 0);
}

}  // namespace
}  // namespace vardel
