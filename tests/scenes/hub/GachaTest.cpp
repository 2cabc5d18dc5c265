// The gacha machine's carousel arrows, and the fragment exchange's pages.
#include "HubFixture.h"
#include "core/SettingKeys.h"
#include "scenes/hub/gacha/ExchangeLayer.h"
#include "scenes/hub/gacha/GashaponLayer.h"
#include "scenes/hub/gacha/RewardLayer.h"

namespace vardel {
namespace {

class Gacha : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        reply(306, R"({"template": {"11001": {"id": "11001", "group": 1, "part": 1, "price": 10},
                                    "21001": {"id": "21001", "group": 2, "part": 2, "price": 10}},
                       "cost": {"single_cost": 10, "ten_cost": 90},
                       "gashapon": {"piece": 0, "free_point": 600, "owned": []}})");
    }
    static bool looks_plain(const Button* arrow) { return arrow->normal_look()->is_visible(); }
    static int count_pictures(const Node* node, const std::string& name) {
        int count = node->shown_picture().ends_with(name) ? 1 : 0;
        for (const auto& child : node->children()) count += count_pictures(child, name);
        return count;
    }
};

TEST_F(Gacha, ArrowsKeepTheirPictureWhileAPageTurns) {
    auto* machine = scene->add(GashaponLayer::create());
    frames(1);
    Button* left = machine->arrows().left();
    Button* right = machine->arrows().right();
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(left->is_enabled());
    EXPECT_EQ(left->color(), (Color{166, 166, 166}));
    EXPECT_TRUE(looks_plain(left));
    EXPECT_TRUE(right->is_enabled());

    right->activate();
    frames(1);
    // Both wait for 0.3 s, showing the same pictures as before the tap.
    EXPECT_FALSE(right->is_enabled());
    EXPECT_TRUE(looks_plain(left));
    EXPECT_TRUE(looks_plain(right));
    pass(0.35f);
    EXPECT_TRUE(left->is_enabled());
    EXPECT_TRUE(right->is_enabled());
    EXPECT_EQ(right->color(), (Color{166, 166, 166}));
    EXPECT_EQ(left->color(), kWhite);
}

TEST_F(Gacha, AResultReadsItsKindOnlyAsATextAndItsNumberOnlyAsANumber) {
    const struct {
        const char* result;
        const char* caption;
        const char* recorded;
    } cases[] = {
        {R"({"type": "diam", "num": 50})", "鑽石x50", ""},
        {R"({"type": "diam", "num": "50"})", "鑽石x0", ""},
        {R"({"type": "coin", "num": 36001})", "哇,新衣服耶.", "36001;"},
        // A garment's id written as a text is no garment, and nothing is recorded as new.
        {R"({"type": "coin", "num": "36001"})", "金幣x0", ""},
    };
    for (const auto& each : cases) {
        scene->remove_children();
        settings().set(setting::kSaveClothes, "");
        const Value results = JsonValue::parse(fmt::format("[{}]", each.result))->to_value();
        scene->add(RewardLayer::create_with_index(results));
        frames(1);
        EXPECT_NE(find_text(scene, each.caption), nullptr) << each.result;
        EXPECT_EQ(settings().get_string(setting::kSaveClothes), each.recorded) << each.result;
    }
}

// A prize's id is a text holding the clothes id, its group and price numbers, as the template sends them: a prize of
// another group type is on no page, a price of another type is 0 and an id of another type names no garment.
TEST_F(Gacha, AnExchangePageReadsItsPrizesByTheTemplatesTypes) {
    const struct {
        const char* prize;
        bool on_page, icon, price;
    } cases[] = {
        {R"({"id": "31011", "group": 1, "part": 3, "price": 35})", true, true, true},
        {R"({"id": "31011", "group": "1", "part": 3, "price": 35})", false, false, false},
        {R"({"id": "31011", "group": 1, "part": 3, "price": "35"})", true, true, false},
        {R"({"id": 31011, "group": 1, "part": 3, "price": 35})", true, false, true},
    };
    for (const auto& c : cases) {
        scene->remove_children();
        reply(306, fmt::format(R"({{"template": {{"11001": {{"id": "11001", "group": 1, "part": 1, "price": 10}},
                                                  "31011": {}}},
                                   "cost": {{"single_cost": 10, "ten_cost": 90}},
                                   "gashapon": {{"piece": 0, "free_point": 600, "owned": []}}}})",
                               c.prize));
        auto* exchange = scene->add(ExchangeLayer::create());
        frames(1);
        EXPECT_TRUE(find_text(exchange, "1/1")) << c.prize;
        EXPECT_EQ(count_pictures(exchange, "exchange_di.png"), c.on_page ? 2 : 1) << c.prize;
        EXPECT_EQ(count_pictures(exchange, "icon31011.png"), c.icon ? 1 : 0) << c.prize;
        EXPECT_EQ(find_text(exchange, "35碎片") != nullptr, c.price) << c.prize;
    }
}

}  // namespace
}  // namespace vardel
