/*
 * Checks the clothes table of the resource tree: which item comes first in a part's list, and
 * which slots and layers a part may use. Each reading parses the table again, and the searches go
 * by its order in the file, so moving a record can change a result.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

Json::Value catalogue() {
    const char* tree = std::getenv("VARDEL_RES_DIR");
    Json::Value items;
    std::ifstream(std::string(tree ? tree : "res") + "/conf/clothes") >> items;
    return items;
}

// Skips items whose sale is "0". When nothing fits, the result is a null value, whose fields equal
// none of the expected ids.
Json::Value first_listed(const char* part, const std::set<std::string>& task_tags = {}) {
    for (const auto& item : catalogue()) {
        if (item["part"] != part || item["sale"] == "0") continue;
        // A tag1 of "0" fits any set of tags, so tag2 and tag3 are not looked at.
        if (task_tags.empty() || item["tag1"] == "0") return item;
        for (const char* key : {"tag1", "tag2", "tag3"}) {
            if (task_tags.contains(item[key].asString())) return item;
        }
    }
    return {};
}

TEST(Catalogue, ListsFirstTheCardsThatTheTutorialTaps) {
    const std::set<std::string> first_task = {"6", "7", "8"};
    EXPECT_EQ(first_listed("3", first_task)["id"], "31071");
    EXPECT_EQ(first_listed("6", first_task)["id"], "61071");
    const auto top = first_listed("3");
    EXPECT_EQ(top["id"], "31011");
    EXPECT_EQ(top["type"], "2");
    EXPECT_EQ(top["phase"], "1");
}

// A shape used in the wrong part would lie at the wrong depth, or in a slot that the outfit lacks.
TEST(Catalogue, GivesEachPartOnlyItsOwnSlotsAndLayers) {
    std::set<std::string> accessory_slots;
    for (const auto& item : catalogue()) {
        SCOPED_TRACE(item["id"].asString());
        if (item["part"] == "7") {
            accessory_slots.insert(item["sub_part"].asString());
        } else if (item["part"] != "3" || item["sub_part"] != "1") {
            EXPECT_EQ(item["sub_part"], "0");
        }
        EXPECT_NE(item["z_order1"], "0");
        EXPECT_TRUE(item["part"] == "8" || item["layer4"] == "");
    }
    // The set sorts its texts; as all have two digits, that is also their order as numbers.
    EXPECT_THAT(accessory_slots, testing::ElementsAre("11", "12", "13", "14", "15", "16", "17", "18", "19", "20"));
}

}  // namespace
