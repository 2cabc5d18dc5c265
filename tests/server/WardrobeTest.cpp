/*
 * Drives the wardrobe through server requests: saving an outfit buys what it lacks, one bad item
 * turns down the whole request, and the duel outfit is kept apart. The server tests send JSON
 * bodies and read the reply or the stored numbers. The rating test needs no server: it builds a
 * small catalogue in memory, dresses an outfit one garment at a time and watches its stars.
 */
#include "server/Outfit.h"
#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using Wardrobe = ServerTest;

TEST_F(Wardrobe, BuysAllOrNothing) {
    set("coin", 350);
    for (const char* worn : {
             R"("1": 10002, "3": 31071)",  // Too dear together.
             R"("2": 20001)",              // Locked.
             R"("8": 80001)",              // Off sale.
             R"("4": 40002)",              // Never sold.
             R"("3": 30002)",              // For fragments.
             R"("1": 19999)",              // Unknown.
             R"("2": 10001)",              // In the wrong place.
         }) {
        // Doubled braces are literal ones in fmt, so the locked case is sent as {"ondress": {"2":
        // 20001}}.
        EXPECT_TRUE(refused(403, fmt::format(R"({{"ondress": {{{}}}}})", worn))) << worn;
    }
    const Value saved = ok(403, R"({"ondress": {"1": 10002, "2": 20000}, "ornaments": {"11": 70001, "12": 70000}})");
    // 350 coins pay for exactly this outfit, so a coin taken by a refused try above would show
    // here.
    EXPECT_EQ(saved["player"]["coin"], 0);
    EXPECT_EQ(ok(902)["show"]["ornaments"]["11"], 70001);
    EXPECT_EQ(ok(400)["clothes"]["7"], json("[70001]"));
}

TEST_F(Wardrobe, KeepsTheDressAndSlotRules) {
    set("coin", 1000);
    set("piece", 100);
    for (const char* worn : {
             R"("ondress": {"3": 30002, "4": 40001})",                     // A dress over trousers.
             R"("ondress": {}, "ornaments": {"13": 70013, "20": 70020})",  // Slot 20 covers slot 13...
             R"("ondress": {}, "ornaments": {"14": 70014, "20": 70020})",  // ...and slot 14.
             R"("ondress": {}, "ornaments": {"14": 70013})",               // An accessory in another's slot.
         }) {
        EXPECT_TRUE(refused(403, fmt::format("{{{}}}", worn))) << worn;
    }
    const Value beside = ok(403, R"({"ondress": {"3": 30002, "4": 40000}, "ornaments": {"13": 70013, "14": 70014}})");
    EXPECT_EQ(beside["newclothes"], json("[30002, 70013, 70014]"));
    EXPECT_EQ(beside["show"]["ornaments"]["20"], 70000);
    EXPECT_EQ(beside["show"]["ondress"]["4"], 40000);

    // What she owns already is not bought again, and is not new.
    const Value wide = ok(403, R"({"ondress": {"3": 30002}, "ornaments": {"20": 70020}})");
    EXPECT_EQ(wide["newclothes"], json("[70020]"));
    // 70013 and 70014 were paid for in the first save and 70020 in this one, which leaves 970.
    // Naming 30002 again costs no second 30 fragments.
    EXPECT_EQ(wide["player"]["coin"], 1000 - 30);  // 10 for each accessory.
    EXPECT_EQ(number("piece"), 100 - 30);
}

TEST_F(Wardrobe, TheDuelOutfitIsSeparate) {
    const Value saved = ok(405, R"({"ondress": {"1": 10002}})");
    EXPECT_EQ(saved["competition"]["ondress"]["1"], 10002);
    EXPECT_EQ(saved["show"]["ondress"]["1"], 10001);
}

TEST(Rating, MoreMatchingClothesEarnMoreStars) {
    Value table;
    for (const int id : {10001, 20001, 30001, 40001, 60001}) table.append(object({{"id", id}, {"tag1", "7"}}));
    const Catalogue catalogue(table);
    Outfit outfit(catalogue);
    // Braces give one element holding the bare outfit's rating, not that many zeros.
    std::vector stars{outfit.stars({7})};
    for (const int id : {30001, 60001, 40001, 10001, 20001}) {
        outfit.wear(catalogue.at(id));
        stars.push_back(outfit.stars({7}));
    }
    // Bare is 1; 30001, 60001 and 40001 add a star each, 10001 adds none and 20001 brings the
    // fifth.
    EXPECT_EQ(stars, (std::vector{1, 2, 3, 4, 4, 5}));
    EXPECT_EQ(outfit.stars({8}), 1);
}

}  // namespace
}  // namespace vardel::server
