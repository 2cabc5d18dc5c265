/*
 * Checks the wardrobe's rules on plain data, without a stage or a scene. A small catalogue, a set
 * of owned clothes and a bare outfit are built anew for each test; taps then change the outfit,
 * and the listing, price, start and send-back rules are asked about the result. Taps depend on
 * what is already worn, so the order in which a test puts things on is part of the case. The
 * catalogue holds its numbers as texts, and one test covers what happens when it does not.
 */
#include "scenes/wardrobe/WardrobeRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/AppUtil.h"

namespace vardel::wardrobe {
namespace {

// Builds a catalogue record with its numbers as texts, the form that the rules read. By default an
// item is on sale, from phase 1 and without tags. In the sums below, type 1 costs coins, 2
// diamonds and 3 fragments, while 10 is never sold.
Value item(int id, int type, int cost, int sub = 0, int sale = 1, int phase = 1, int tag1 = 0, int tag2 = 0) {
    return Value::dict({{"id", std::to_string(id)},
                        {"type", std::to_string(type)},
                        {"cost", std::to_string(cost)},
                        {"sub_part", std::to_string(sub)},
                        {"sale", std::to_string(sale)},
                        {"phase", std::to_string(phase)},
                        {"tag1", std::to_string(tag1)},
                        {"tag2", std::to_string(tag2)}});
}

class Rules : public testing::Test {
protected:
    Rules() {
        // Each record serves a case: 30002 is a dress, 30003 neither a dress nor a plain top,
        // 40003 never sold, 80001 and 80002 off sale, and 80003 from phase 3 on. For accessories
        // the sub part is the slot, so 70012 goes to slot 12.
        const Value items[] = {
            item(20001, 1, 100),
            item(30001, 1, 50, 0, 1, 1, 7),
            item(30002, 2, 20, kDress),
            item(30003, 1, 10, 2),
            item(40001, 3, 30, 0, 1, 1, 8),
            item(40002, 3, 40),
            item(40003, 10, 0),
            item(60001, 1, 10),
            item(70012, 2, 5, 12),
            item(70013, 1, 5, 13),
            item(70015, 2, 7, 15),
            item(70020, 1, 5, 20),
            item(80001, 1, 99, 0, 0),
            item(80002, 1, 99, 0, 0, 1, 9),
            item(80003, 1, 15, 0, 1, 3, 0),
        };
        // The part is the id divided by 10000, so 70012 is filed under 7.
        for (const Value& record : items) catalogue.edit(record["id"].as_int() / 10000).push(record);
        // One owned item that is on sale, 30001, and one that is not, 80002: the second can be
        // listed only because it is owned.
        owned.init_with_json(JsonValue(Value::dict({{"3", Value::array({30001})}, {"8", Value::array({80002})}})));
    }

    const Value& find(int id) const {
        for (const Value& record : catalogue[id / 10000].items()) {
            if (record["id"].as_int() == id) return record;
        }
        // The result is a reference, so an unknown id gives the catalogue's value for a key that
        // it does not have, and not a local that would be gone.
        return catalogue["none"];
    }
    Tap tap(int id) { return tap_item(suit, find(id), catalogue); }
    // Wears by tapping, so the rules between parts apply in the order given, and an id that is
    // already worn would be taken off.
    void wear(std::initializer_list<int> ids) {
        for (const int id : ids) tap(id);
    }
    int slot(int number) const { return suit[7][number].as_int(); }

    Value catalogue;
    ClothesComp owned;
    OutfitDictionary suit = outfit::bare();
};

TEST_F(Rules, TapsKeepTheDressAndSlotRules) {
    // The trousers go on first, so that the dress has something to take off.
    wear({30001, 40001});
    EXPECT_EQ(tap(30002).shown, 30002);
    EXPECT_EQ(suit[4].as_int(), 40000) << "a dress takes the trousers off";
    wear({40002});
    EXPECT_EQ(suit[3].as_int(), 30000) << "trousers take the dress off";
    wear({30003});
    wear({40001});
    EXPECT_EQ(suit[3].as_int(), 30003) << "a plain top stays over trousers";

    // Slots 13 and 20 exclude each other, and the later tap wins in both directions.
    wear({70013, 70020});
    EXPECT_EQ(slot(13), kEmptySlot);
    EXPECT_EQ(slot(20), 70020);
    wear({70013});
    EXPECT_EQ(slot(20), kEmptySlot);

    // 70013 is still worn, so this tap removes it. An accessory is also reported by id, since the
    // empty slot value does not tell which one went.
    const Tap off = tap(70013);
    EXPECT_TRUE(off.took_off);
    EXPECT_EQ(off.shown, kEmptySlot);
    EXPECT_EQ(off.removed_accessory, 70013);
    EXPECT_EQ(slot(13), kEmptySlot);

    wear({20001});
    // The same second tap on a coat shows the bare id of its part, 20000, and reports no
    // accessory.
    const Tap coat = tap(20001);
    EXPECT_EQ(coat.shown, 20000);
    EXPECT_EQ(coat.removed_accessory, 0);
    EXPECT_EQ(suit[2].as_int(), 20000);
}

TEST_F(Rules, ListsWhatIsOwnedOrOnSale) {
    const auto ids = [](const Value& list) {
        std::vector<int> found;
        for (const Value& record : list.items()) found.push_back(record["id"].as_int());
        return found;
    };
    EXPECT_EQ(ids(listed_items(catalogue, 8, owned)), (std::vector{80002, 80003})) << "80001 is neither";
    EXPECT_EQ(ids(filtered_items(catalogue, 8, owned, {9, 0, 0})), (std::vector{80002, 80003}));
    // 80002 has tag 9 and a second tag of 0. The 0 in the filter does not match that 0, so the
    // item drops out.
    EXPECT_EQ(ids(filtered_items(catalogue, 8, owned, {6, 7, 0})), (std::vector{80003})) << "no tags always pass";
    EXPECT_EQ(ids(filtered_items(catalogue, 3, owned, {7, 0, 0})), (std::vector{30001, 30002, 30003}));
    EXPECT_EQ(ids(filtered_items(catalogue, 4, owned, {7, 0, 0})), (std::vector{40002, 40003}));

    // A catalogue changed after it was listed is listed as it now stands.
    catalogue.edit(8).push(item(80004, 1, 5));
    // On sale is 0 here, so 80005 stays out of the list until it is owned.
    catalogue.edit(8).push(item(80005, 1, 5, 0, 0));
    EXPECT_EQ(ids(listed_items(catalogue, 8, owned)), (std::vector{80002, 80003, 80004}));
    owned.update_clothes(JsonValue(Value::array({80005})));
    EXPECT_EQ(ids(listed_items(catalogue, 8, owned)), (std::vector{80002, 80003, 80004, 80005}));
    // The catalogue has nothing for part 9, which gives an empty list.
    EXPECT_EQ(ids(listed_items(catalogue, 9, owned)), std::vector<int>{});
}

TEST_F(Rules, SumsOnlyWhatASaveWouldBuy) {
    EXPECT_EQ(price_sum(catalogue, suit, owned, Currency::Coin), 0);
    EXPECT_FALSE(wears_unowned(suit, owned));

    // Coins: 30001 is owned, 40003 never sold and 80001 off sale, which leaves the 10 of 60001.
    // Diamonds: 70012 and 70015 make 5 + 7 = 12, and the log names the same two.
    wear({30001, 40003, 70012, 70015, 80001, 60001});
    EXPECT_EQ(price_sum(catalogue, suit, owned, Currency::Coin), 10) << "owned, never sold and off sale are free";
    EXPECT_EQ(price_sum(catalogue, suit, owned, Currency::Diamond), 12);
    EXPECT_EQ(purchase_log(catalogue, suit, owned), "70012_5;70015_7;");
    EXPECT_EQ(price_sum(catalogue, suit, owned, Currency::Diamond), 12) << "a sum changes nothing";
    EXPECT_EQ(price_sum(catalogue, suit, owned, Currency::Fragment), 0);

    // Built directly instead of by taps, so that the only thing worn is one that is neither owned
    // nor for sale.
    OutfitDictionary unsold = outfit::bare();
    unsold.set(4, 40003);
    EXPECT_TRUE(wears_unowned(unsold, owned)) << "the buy button goes by ownership alone";
    EXPECT_EQ(
        price_sum(catalogue, unsold, owned, Currency::Coin) + price_sum(catalogue, unsold, owned, Currency::NotSold),
        0);

    EXPECT_TRUE(wears_anything(suit));
    strip(suit);
    EXPECT_FALSE(wears_anything(suit));
    EXPECT_EQ(suit, outfit::bare());
}

TEST_F(Rules, ACatalogueValueThatIsNotATextCountsForNothing) {
    // As the figure's drawing reads it: a number where the catalogue has texts is 0, whatever it holds.
    const auto numbered = [](Value record, const char* key, Value number) {
        record.set(key, std::move(number));
        return record;
    };
    // In each record one field is a number and the others stay texts, so a changed result can come
    // from that field alone.
    catalogue.edit(8).push(numbered(item(80006, 1, 0), "cost", 5));
    catalogue.edit(8).push(numbered(item(80007, 1, 5), "sale", 1));
    catalogue.edit(8).push(numbered(item(80008, 1, 5), "id", 80008));
    catalogue.edit(3).push(numbered(item(30004, 1, 5), "sub_part", kDress));
    catalogue.edit(2).push(numbered(item(20002, 1, 5), "type", 1));

    const auto listed = [&](int part) {
        std::vector<int> ids;
        const Value list = listed_items(catalogue, part, owned);
        // table_int reads a number as 0, as the rules do; as_int would show the id of 80008 and
        // hide the difference.
        for (const Value& record : list.items()) ids.push_back(AppUtil::table_int(record["id"]));
        return ids;
    };
    EXPECT_EQ(listed(8), (std::vector{80002, 80003, 80006, 0})) << "80007 is not on sale, and 80008 has no id";

    OutfitDictionary worn = outfit::bare();
    worn.set(8, 80006);
    EXPECT_EQ(price_sum(catalogue, worn, owned, Currency::Coin), 0);
    worn.set(8, 80008);
    EXPECT_EQ(price_sum(catalogue, worn, owned, Currency::Coin), 0) << "no item has that id";
    worn.set(2, 20002);
    EXPECT_EQ(price_sum(catalogue, worn, owned, Currency::Coin), 0) << "no currency";

    wear({40001});
    // Had the sub part been read as a dress, this tap would have taken the trousers off.
    tap_item(suit, find(30004), catalogue);
    EXPECT_EQ(suit[4].as_int(), 40001) << "not a dress";
    // With shoes on, a dress would be ready to start, so the complaint about trousers shows that
    // 30004 counts as a plain top.
    OutfitDictionary top_only = outfit::bare();
    top_only.set(3, 30004);
    top_only.set(6, 60001);
    EXPECT_EQ(check_start(top_only, catalogue).problem, "餵餵餵~!妳是不是忘記穿褲子了") << "a plain top wants trousers";
}

TEST_F(Rules, ChecksTheOutfitBeforeAStart) {
    struct Case {
        std::initializer_list<int> worn;
        bool ready;
        std::string problem;
    };
    const Case cases[] = {
        {{}, false, "不穿衣服還想出門!!!"},
        {{40001, 60001}, false, "好像忘記穿上衣了吧.老大"},
        {{30002}, false, "鞋子都不穿,就不怕紮腳麽...."},
        {{30002, 60001}, true, ""},
        {{30001, 60001}, false, "餵餵餵~!妳是不是忘記穿褲子了"},
        {{30001, 40001}, false, "鞋子都不穿,就不怕紮腳麽...."},
        {{30001, 40001, 60001}, true, ""},
        {{30003, 40001, 60001}, false, ""},  // Neither a dress nor a plain top.
    };
    for (const Case& test : cases) {
        // The outfit starts bare for each case: a garment left from the case before would be taken
        // off by the second tap.
        suit = outfit::bare();
        wear(test.worn);
        const StartCheck check = check_start(suit, catalogue);
        EXPECT_EQ(check.ready, test.ready) << test.problem;
        EXPECT_EQ(check.problem, test.problem);
    }
}

TEST_F(Rules, SendsBackWhatCannotBeBought) {
    // The fragment sum, and how often it was taken: taking it counts clothes for the buying task.
    int taken = 0;
    // The sum is passed as a function, so that it is worked out only if the rule needs it, and
    // each call is counted.
    const auto sum = [&](int fragments) -> std::function<int()> {
        return [&taken, fragments] {
            ++taken;
            return fragments;
        };
    };
    EXPECT_TRUE(must_send_back(find(80003), 8, 2, owned, 0, sum(0))) << "above her phase";
    EXPECT_FALSE(must_send_back(find(80003), 8, 3, owned, 0, sum(0)));
    EXPECT_TRUE(must_send_back(find(40003), 4, 5, owned, 0, sum(0))) << "never sold";
    // The player's 30 fragments would cover the item's own cost of 30, but the sum for the whole
    // outfit decides, and that is 70. Exactly 70 is enough.
    EXPECT_TRUE(must_send_back(find(40001), 4, 1, owned, 30, sum(70))) << "fragments short of the sum";
    EXPECT_FALSE(must_send_back(find(40001), 4, 1, owned, 70, sum(70)));
    EXPECT_EQ(taken, 2) << "only for the fragment item";

    ClothesComp has_all;
    // Ownership lifts the checks on sale and price, but not the one on the phase.
    has_all.init_with_json(JsonValue(Value::dict({{"4", Value::array({40001, 40003})}, {"8", Value::array({80003})}})));
    EXPECT_FALSE(must_send_back(find(40003), 4, 1, has_all, 0, sum(0))) << "owned, though never sold";
    EXPECT_FALSE(must_send_back(find(40001), 4, 1, has_all, 0, sum(70))) << "owned, so not paid for";
    EXPECT_TRUE(must_send_back(find(80003), 8, 1, has_all, 0, sum(0))) << "owned but above her phase";
    EXPECT_EQ(taken, 2) << "not for one that she owns";
}

}  // namespace
}  // namespace vardel::wardrobe
