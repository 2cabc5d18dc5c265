// The gacha machine's carousel arrows.
#include "HubFixture.h"
#include "scenes/hub/gacha/GashaponLayer.h"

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

}  // namespace
}  // namespace vardel
