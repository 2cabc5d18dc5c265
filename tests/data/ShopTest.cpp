/*
 * Feeds JSON to the store's clothes, purchase and operation components and checks the state that
 * their getters then report. Each test starts from the fresh store and small catalogue of
 * StoreTest. Several then send a second, empty or odd reply to see what it clears and what it
 * leaves. Outfits map a part to a clothes id, except that part 7 normally holds a dictionary of
 * slots.
 */
#include <fmt/core.h>

#include "data/StoreFixture.h"

namespace vardel {
namespace {

using ShopTest = StoreTest;

TEST_F(ShopTest, TryingOnLeavesTheSavedOutfitAlone) {
    ClothesComp* clothes = store->getClothes();
    // The plain 1 under "7" gives way to the slots from "ornaments", so dress()[7][13] reads
    // 70003.
    clothes->init_dressed(json(R"({"ondress": {"1": 10005, "7": 1}, "ornaments": {"13": 70003}})"));
    EXPECT_EQ(clothes->MyClothesTemp(), clothes->dress());
    // This edits a nested dictionary. If both outfits shared it, 70000 would show up in dress() as
    // well.
    clothes->MyClothesTemp().edit(7).set(13, 70000);
    EXPECT_EQ(clothes->dress()[7][13].as_int(), 70003);
}

TEST_F(ShopTest, NewClothesJoinTheirParts) {
    ClothesComp* clothes = store->getClothes();
    clothes->init_with_json(json(R"({"2": [20001, "20003"]})"));
    // The list names no parts, yet 20002 must land under 2 and 70003 under 7, and 20002 is not in
    // the fixture's catalogue.
    clothes->update_clothes(json("[20002, 70003]"));
    // An empty value must not wipe what is already owned.
    clothes->init_with_json({});
    EXPECT_TRUE(clothes->is_owned(2, 20001) && clothes->is_owned("2", 20002) && clothes->is_owned(7, 70003));
    EXPECT_FALSE(clothes->is_owned(1, 20001));
    // The owned lists hold integers: an id written as text is not owned.
    EXPECT_FALSE(clothes->is_owned(2, 20003));
}

TEST_F(ShopTest, ProductsGoByKeyAsText) {
    PurchaseComp* shop = store->getPurchase();
    shop->init_products({});
    EXPECT_FALSE(shop->has_init_products());
    // Keys sort as text, so "10" comes before "2". Five members give four products: of null and 7,
    // one is dropped and the other has an empty id.
    shop->init_products(json(R"({"2": {"id": "b"}, "10": {"id": "j"}, "1": {"id": "a"}, "3": null, "4": 7})"));
    EXPECT_THAT(each(shop->products(), &ProductItem::id), ElementsAre("a", "j", "b", ""));
}

TEST_F(ShopTest, AMissingPurchaseClearsTheTermsButKeepsTheCards) {
    PurchaseComp* shop = store->getPurchase();
    shop->init_purchase(json(R"({"eb_limit": 5, "deals": {"a": 1, "b": 0}, "cards": {"1": {"left": 9}}})"));
    EXPECT_EQ(shop->getEnergyBuyLimit(), 5);
    EXPECT_TRUE(shop->has_purchased("a"));
    EXPECT_FALSE(shop->has_purchased("b"));
    EXPECT_EQ(shop->getMonthlyCard2()->getCardID(), "2");

    shop->init_purchase({});
    EXPECT_EQ(shop->getEnergyBuyLimit(), 0);
    EXPECT_FALSE(shop->has_purchased("a"));
    EXPECT_EQ(shop->getMonthlyCard1()->getDaysRest(), 9);

    // A missing or null member is a card of its own id that is not held; one of another type has no id.
    for (const char* cards : {R"({"1": 7})", R"({"1": 7, "2": null})"}) {
        shop->init_purchase(json(fmt::format(R"({{"cards": {}}})", cards)));
        EXPECT_EQ(shop->getMonthlyCard1()->getCardID(), "") << cards;
        EXPECT_EQ(shop->getMonthlyCard2()->getCardID(), "2") << cards;
        EXPECT_EQ(shop->getMonthlyCard2()->getStatus(), MonthlyCardItem::kNotHeld) << cards;
    }
}

TEST_F(ShopTest, RechargeSuitsArePlacedByTheCatalogue) {
    OperationComp* operation = store->getOperation();
    // Key "10" sorts before "2", so the suit of "a" comes first. 10006 and 10005 share part 1 and
    // the later one stays; 20009 is not in the catalogue and is left out.
    operation->init_purchase_achievement_template(
        json(R"({"2": {"id": "b"}, "10": {"id": "a", "clothes": [10006, 10005, 10007, 70003, 20009]}})"));
    // The catalogue's "010007" is not the id 10007 here.
    OutfitDictionary suit = outfit::bare();
    suit.set(1, 10005);
    suit.edit(7).set(13, 70003);
    EXPECT_THAT(operation->getPASuits(), ElementsAre(suit, outfit::bare()));

    operation->replace_purchase_achievement(json(R"({"record": ["a", "b"]})"));
    EXPECT_TRUE(operation->has_taken_pAchievement("b"));
    // With both records taken the index rests on the last place, 1, and does not run on to 2.
    EXPECT_EQ(operation->cur_purchase_achievement_template_index(), 1);
}

TEST_F(ShopTest, GachaSuitsArePlacedByThePrizesThemselves) {
    OperationComp* operation = store->getOperation();
    // Group n fills suit n - 1. Groups 0 and 2000000000 give no suit, and 20002 has no part and is
    // not placed.
    operation->init_gashapon_template(json(R"({
        "70009": {"group": 1, "part": 15}, "100001": {"group": 3, "part": 10}, "70001": {"group": 2, "part": 7},
        "20001": {"group": 0, "part": 2}, "20002": {"group": 2}, "20003": {"group": 2000000000, "part": 2}})"));
    OutfitDictionary first = outfit::bare(), second = outfit::bare(), third = outfit::bare();
    first.edit(7).set(15, 70009);
    // Part 7 is a part like any other here: the id takes the place of the slots.
    second.set(7, 70001);
    third.set(10, 100001);
    EXPECT_THAT(operation->getSuits(), ElementsAre(first, second, third));

    operation->replace_gashapon_user(json(R"({"owned": [70009]})"));
    EXPECT_TRUE(operation->has_owned_gashapon("70009"));
}

TEST_F(ShopTest, TheDrawsExtraIsTakenOnlyFromAnInteger) {
    OperationComp* operation = store->getOperation();
    operation->init_extra(json("12"));
    // 2.5 is not rounded, "7" is not parsed, and null does not reset the 12.
    for (const char* other : {"2.5", "\"7\"", "true", "null", "{}"}) {
        operation->init_extra(json(other));
        EXPECT_EQ(operation->getExtra(), 12) << other;
    }
}

}  // namespace
}  // namespace vardel
