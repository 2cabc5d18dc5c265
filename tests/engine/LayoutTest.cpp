/*
 * Checks where nodes land on the stage, how far opacity reaches, how text wraps, and how actions
 * advance with time. The layout tests read results straight after building nodes, while the action
 * tests first tick the stage. Both suite names alias one fixture, so each test gets its own
 * running scene.
 */
#include "StageFixture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using Layout = StageFixture;
using Actions = StageFixture;

TEST_F(Layout, LayersScaleAboutTheirCentreAndChildrenSitOnTheParentsCorner) {
    auto* layer = scene->add_at(ColorLayer::create(kWhite, {200, 100}), {10, 20});
    layer->set_scale(0.5f);
    // The centre is (10 + 100, 20 + 50) = (110, 70), and half of 200 by 100 around it starts at
    // (60, 45).
    EXPECT_EQ(layer->stage_bounds(), Rect(60, 45, 100, 50));
    Node* child = layer->add_at(Node::create(), {200, 0});
    EXPECT_EQ(child->to_stage({}), Vec2(160, 45));
    child->set_rotation(90);
    // Ten units shrink to five under the parent's scale and point down after the turn: 45 - 5 =
    // 40.
    EXPECT_NEAR(child->to_stage({10, 0}).y, 40, 1e-3);
}

TEST_F(Layout, EmptyNodesHaveNoSizeAndAMenuStartsAtTheCentreAndScalesAboutIt) {
    EXPECT_EQ(Node::create()->size(), Size());
    EXPECT_EQ(Sprite::create()->size(), Size());
    auto* menu = scene->add(Menu::create());
    menu->set_scale(0.5f);
    // The full menu is 640 by 1136, placed at (320, 568). While the anchor is ignored that point
    // is its corner, so it shrinks about (640, 1136); afterwards that point is its centre.
    EXPECT_EQ(menu->stage_bounds(), Rect(480, 852, 320, 568));
    menu->set_ignores_anchor(false);
    EXPECT_EQ(menu->stage_bounds(), Rect(160, 284, 320, 568));
}

TEST_F(Layout, OpacityReachesOnlyAMenusButtons) {
    const auto item = button("");
    scene->add(Menu::create({item}))->set_opacity(10);
    scene->set_opacity(99);
    EXPECT_EQ(item->normal_look()->opacity(), 10);
}

TEST_F(Layout, LabelsWrapBetweenCharactersButNotInWordsOrBeforePunctuation) {
    // A width of 30 at size 10 holds three Chinese characters or six Latin letters. A height of 5
    // still keeps one line, and each stray byte of a cut-off character becomes its own U+FFFD.
    const struct {
        const char* text;
        float height;
        std::vector<std::string> lines;
    } cases[] = {{"一二三四五", 0, {"一二三", "四五"}}, {"一二三，四", 0, {"一二", "三，四"}},
                 {"一二word", 0, {"一二", "word"}},     {"a\n\nb", 0, {"a", "", "b"}},
                 {"一二三四五", 5, {"一二三"}},         {"a\xE4\xB8", 0, {"a\uFFFD\uFFFD"}},
                 {"abcdefgh", 0, {"abcdef", "gh"}}};
    for (const auto& c : cases) {
        const auto label = Label::create(c.text, {"", 10}, kWhite, {30, c.height});
        std::vector<std::string> lines;
        for (const auto& line : label->lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(Layout, AMissingPictureIsEmptyAndLoggedOnce) {
    set_log_sink([&](LogLevel, std::string_view line) { events.emplace_back(line); });
    EXPECT_EQ(Sprite::create("res/pic/none.png")->size(), Size());
    Sprite::create("pic/none.png");
    // The sink writes to this fixture's events, so it must be taken out before the fixture ends.
    set_log_sink({});
    EXPECT_THAT(events, testing::ElementsAre(testing::HasSubstr("pic/none.png")));
}

TEST_F(Actions, AnOvershootingSequenceCallsBackOnceAtItsEnd) {
    Node* node = scene->add(Node::create());
    node->run(act::ease(Ease::ElasticOut, act::sequence({act::move_to(1, {100, 0}), act::call(note("done"))})));
    float furthest = 0;
    // The action lasts 60 frames. Stopping at 59 shows that easing beyond the target does not
    // count as reaching the end.
    for (int i = 0; i < 59; ++i) {
        frames(1);
        furthest = std::max(furthest, node->x());
    }
    EXPECT_GT(furthest, 110);
    EXPECT_EQ(noted(), "");
    frames(30);
    EXPECT_EQ(noted(), "done");
    EXPECT_EQ(node->x(), 100);
}

TEST_F(Actions, GoByTimeWhateverTheFrameLength) {
    Animation animation{.delay = 0.1f};
    for (const char* name : {"a", "b", "c", "d"}) animation.frames.push_back({.name = name});
    auto* sprite = scene->add(Sprite::create());
    sprite->set_opacity(0);
    sprite->run(act::together({act::animate(animation), act::fade_out(1), act::repeat(act::move_by(0.1f, {1, 0}), 5)}));
    // At 0.25 s the third 0.1 s picture shows, two and a half moves are done, and the opacity is
    // 255 * 0.75, cut to 191: the fade starts from full, not from the 0 set above.
    stage().tick(0.25f);
    EXPECT_EQ(sprite->shown_picture(), "c");
    EXPECT_EQ(sprite->opacity(), 191);
    EXPECT_NEAR(sprite->x(), 2.5, 1e-3);
    stage().tick(9);
    EXPECT_NEAR(sprite->x(), 5, 1e-3);
    EXPECT_FALSE(sprite->has_actions());
}

// The step after the removal still runs, but the loop does not begin a second round.
TEST_F(Actions, ALoopThatRemovesItsNodeFinishesItsCallbacksAndStops) {
    scene->add(Node::create())
        ->run(act::forever(
            act::sequence({act::call(note("begin")), act::delay(0.1f), act::remove_self(), act::call(note("end"))})));
    frames(60);
    EXPECT_EQ(noted(), "begin end");
}

}  // namespace
}  // namespace engine
