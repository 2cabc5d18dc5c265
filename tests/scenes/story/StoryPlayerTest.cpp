#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/PlayerComp.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"
#include "scenes/story/LabelColorLayer.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/StoryScene.h"
#include "scenes/story/StorySettlementOfTheAnimationLayer.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/UiFixture.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

Ref<DialogItem> line(const std::string& text) {
    auto item = DialogItem::create();
    item->config_static_with_json(*JsonValue::parse(text));
    return item;
}

class StoryPlayerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        player = scene->add(StoryScene::create_with_story_id(0));
        frames(2);
    }
    Sprite* head_with(int code, int figure, const char* head_name) {
        auto* head = player->add(Sprite::create(fmt::format("res/pic/qingjingScene/head/{}.png", head_name)));
        const auto item = line(fmt::format(R"({{"head_{0}": "{1}", "biaoqing_{0}": "{2}"}})", figure, head_name, code));
        EXPECT_TRUE(player->judge_biaoqing(item, figure) == (code != 0));
        player->init_biaoqing(item, figure, head);
        return head;
    }
    static const Node* find_tagged(const Node* node, int tag) {
        for (const auto& child : node->children()) {
            if (child->tag() == tag) return child.get();
            if (const Node* found = find_tagged(child.get(), tag)) return found;
        }
        return nullptr;
    }
    StoryScene* player = nullptr;
};

TEST_F(StoryPlayerTest, TextIsTypedByWholeCharacters) {
    player->init(line(R"({"said": "ab晴嵐"})"));
    EXPECT_EQ(player->getContentLength(), 4);
    EXPECT_EQ(player->getContentByLength(3), "ab晴");
    EXPECT_EQ(player->getContentByLength(9), "ab晴嵐");
}

// Four lines to a page; the page still open is handed over as the last one, and only when it holds a line.
TEST_F(StoryPlayerTest, TheReviewPagesTheLinesShownSoFar) {
    const auto spoken = line(R"({"name": "player", "said": "好"})");
    for (int i = 0; i < 7; ++i) player->recordLabel(spoken);  // The chapter's first line was recorded already.
    EXPECT_EQ(DataManager::Inst()->getStoryLabelArr().size(), 2);
    EXPECT_EQ(DataManager::Inst()->getStoryLabelArr()[1].as_string(),
              "蘇晴嵐\n\t好\n蘇晴嵐\n\t好\n蘇晴嵐\n\t好\n蘇晴嵐\n\t好\n");

    player->button2CallBack();
    auto* review = player->child<ReviewOverlay>(StoryPlayer::kReviewTag);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->getLabelArr().size(), 2);
    player->LabelColorFhCallBack();

    player->recordLabel(spoken);
    player->button2CallBack();
    review = player->child<ReviewOverlay>(StoryPlayer::kReviewTag);
    ASSERT_TRUE(review);
    ASSERT_EQ(review->getLabelArr().size(), 3);
    const auto arrows = [&] {
        auto* menu = review->children().front()->child(ReviewOverlay::kArrowMenuTag);
        return std::pair{menu->child<Button>(ReviewOverlay::kLeftTag)->is_enabled(),
                         menu->child<Button>(ReviewOverlay::kRightTag)->is_enabled()};
    };
    EXPECT_EQ(arrows(), std::pair(false, true));
    review->on_right_button_clicked();
    review->on_right_button_clicked();
    review->on_right_button_clicked();
    EXPECT_EQ(review->page_index(), 2);
    EXPECT_EQ(arrows(), std::pair(true, false));

    // Inside the box a touch does nothing; outside it the overlay goes and the player listens again.
    tap(DisplayManager::Inst()->center());
    frames(1);
    EXPECT_TRUE(player->child(StoryPlayer::kReviewTag));
    tap({5, 5});
    frames(1);
    EXPECT_FALSE(player->child(StoryPlayer::kReviewTag));
    EXPECT_TRUE(player->is_touch_enabled());
    EXPECT_FALSE(player->is_review_open());
}

// One character every 0.1 s, the first 1.5 s after the box starts rising (1.2 s into a new scene): the line is
// whole at its n-th tick, and the tick after the next ends it with the ring.
TEST_F(StoryPlayerTest, TheTypewriterAddsACharacterATickAndEndsTheLineTwoTicksLater) {
    const int length = player->getContentLength();
    ASSERT_GE(length, 3);
    const auto* text = dynamic_cast<const Label*>(find_tagged(player, StoryPlayer::kTextTag));
    const Node* ring = find_tagged(player, StoryPlayer::kRingTag);
    ASSERT_TRUE(text && ring);
    const auto shown = [&] { return utf8::length(text->text()); };

    pass(2.65f);  // Just before the first tick.
    EXPECT_EQ(shown(), 0);
    pass(0.05f);
    EXPECT_EQ(shown(), 1);
    pass(0.1f);
    EXPECT_EQ(shown(), 2);
    pass(0.1f * static_cast<float>(length - 3));
    EXPECT_EQ(shown(), length - 1);
    pass(0.1f);
    EXPECT_EQ(shown(), length);
    pass(0.1f);
    EXPECT_FALSE(ring->is_visible());
    pass(0.1f);  // Two ticks after the last character.
    EXPECT_TRUE(ring->is_visible());
    EXPECT_FALSE(player->is_pending(&StoryPlayer::logic));
}

// The dialogue's touch rules are its own: a touch, acting or not, leaves no spot where it lands.
TEST_F(StoryPlayerTest, ATouchShowsNoSpot) {
    const std::size_t before = scene->children().size();
    for (int i = 0; i < 3; ++i) player->on_touch_began({.location = {320, 300}});
    EXPECT_EQ(scene->children().size(), before);
}

// A one- or two-figure staging calls off the one-figure eyes that a line before left pending; the other eye steps
// stand, and find no head once a narration has taken the figures away.
TEST_F(StoryPlayerTest, AFigureStagingCallsOffTheOneFigureEyesOfTheLineBefore) {
    player->dialogueControl(line(R"({"states": "1", "bg": "cafe.jpg", "zishi_1": "1005_1", "head_1": "1005_1"})"));
    EXPECT_TRUE(player->is_pending(&StoryPlayer::creatManEyesAnimation));
    player->dialogueControl(line(R"({"states": "2", "bg": "cafe.jpg", "passerby": "1"})"));
    EXPECT_FALSE(player->is_pending(&StoryPlayer::creatManEyesAnimation));
    EXPECT_TRUE(player->is_pending(&StoryPlayer::toPassersbyEyesAnimation));
    player->dialogueControl(line(R"({"states": "0", "bg": "keep"})"));
    EXPECT_TRUE(player->is_pending(&StoryPlayer::toPassersbyEyesAnimation));
    pass(3.5f);
    for (int tag : {StoryPlayer::kHead1Tag, StoryPlayer::kHead2Tag}) EXPECT_EQ(player->child(tag), nullptr);
}

TEST_F(StoryPlayerTest, TheFirstClearRewardIsReadOnlyAsANumber) {
    struct Case {
        Value reward;
        int kept;
    };
    for (const Case& c : {Case{30, 30}, Case{"30", 0}}) {
        post(reply_name(503), Value::dict({{"pass_reward", c.reward}}));
        const StorySettlementOfTheAnimationLayer* settlement = nullptr;
        for (const auto& child : player->children()) {
            if (const auto* shown = dynamic_cast<const StorySettlementOfTheAnimationLayer*>(child.get())) {
                settlement = shown;
            }
        }
        ASSERT_NE(settlement, nullptr);
        EXPECT_EQ(settlement->pass_reward(), c.kept) << c.reward.as_string();
    }
}

// A flower draws its height, its size, the height it flies to and the time of its flight, in that order; then its
// streak draws its height and its time.
// A choice is a line of the chapter file, whose values are all texts: one of another type is no text, and a "next"
// that is not a text leads to the first line.
TEST_F(StoryPlayerTest, AChoiceReadsItsTextAndNextOnlyAsTexts) {
    const struct {
        int tag;
        bool to_first;
    } cases[] = {{StoryPlayer::kFirstChoiceTag + 1, false}, {StoryPlayer::kFirstChoiceTag, true}};
    DialogItem* first = player->current_line();
    for (const auto& c : cases) {
        player->current_line()->setArray(Value::array(
            {Value::dict({{"dialog", 57}, {"next", 3}}), Value::dict({{"dialog", "往右"}, {"next", "3"}})}));
        player->initButton();
        frames(1);
        EXPECT_FALSE(find_text(player, "57"));
        EXPECT_TRUE(find_text(player, "往右"));
        player->callBackMethods(c.tag);
        pass(1);
        EXPECT_EQ(player->current_line() == first, c.to_first) << c.tag;
    }
}

TEST_F(StoryPlayerTest, AFlowerOfTheSettlementTakesItsDrawsInOrder) {
    auto* settlement = player->add(StorySettlementOfTheAnimationLayer::create_with_index(1, "-1", 0));
    seed_random(7);
    float r[6];
    for (float& draw : r) draw = random_signed();
    seed_random(7);
    settlement->creatStar(1);
    Ref<Node> flower, streak;
    for (const auto& child : settlement->children()) {
        if (child->shown_picture().ends_with("qj_hua1.png")) flower = child;
        if (child->shown_picture().ends_with("qj_xian11.png")) streak = child;
    }
    ASSERT_TRUE(flower && streak);
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    EXPECT_FLOAT_EQ(flower->y(), h * (0.65f + 0.1f * r[0]));
    EXPECT_FLOAT_EQ(flower->scale(), 0.25f + 0.05f * r[1]);
    EXPECT_FLOAT_EQ(streak->y(), h * (0.6f + 0.1f * r[4]));
    const float flight = 2 + 0.4f * r[3];
    pass(flight - 0.05f);
    EXPECT_LT(flower->x(), w + 40);
    pass(0.1f);
    EXPECT_FLOAT_EQ(flower->x(), w + 50);
    EXPECT_NEAR(flower->y(), h * (0.65f + 0.1f * r[2]), 0.01f);
}

TEST_F(StoryPlayerTest, AnUnknownStagingReturnsToTheChapterSelect) {
    player->dialogueControl(line(R"({"states": "7", "bg": "keep"})"));
    pass(1);
    auto* running = stage().running_scene();
    ASSERT_TRUE(running && !running->children().empty());
    EXPECT_TRUE(dynamic_cast<QingjingScene*>(running->children().front().get()));
    const auto toasts = std::ranges::count_if(
        running->children(), [](const Ref<Node>& node) { return dynamic_cast<PromptLayer*>(node.get()) != nullptr; });
    EXPECT_EQ(toasts, 1);
}

TEST_F(StoryPlayerTest, AChapterWithoutAScriptReturnsToTheChapterSelect) {
    scene->add(StoryScene::create_with_story_id(99));
    pass(1);
    EXPECT_TRUE(dynamic_cast<QingjingScene*>(stage().running_scene()->children().front().get()));
    EXPECT_TRUE(find_text(stage().running_scene(), "劇情資料有誤,請稍後再試"));
}

TEST_F(StoryPlayerTest, ABubbleForTheSecondFigureIsMirroredAndItsIconWobbles) {
    Sprite* head = head_with(21, 2, "1008_1");
    ASSERT_EQ(head->children().size(), 1u);
    auto* bubble = dynamic_cast<Sprite*>(head->children()[0].get());
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->is_flipped_x());
    EXPECT_FLOAT_EQ(bubble->x(), 0.378f * head->width());
    EXPECT_FLOAT_EQ(bubble->y(), 0.65f * head->height());
    Node* icon = bubble->children()[0].get();
    EXPECT_FLOAT_EQ(icon->x(), 0.44f * bubble->width());
    EXPECT_TRUE(icon->has_actions());

    // In fast-forward the same expression is built still.
    player->button1CallBack();
    ASSERT_TRUE(player->is_fast_forward());
    Sprite* still = head_with(21, 2, "1008_1");
    EXPECT_FALSE(still->children()[0]->children()[0]->has_actions());
}

TEST_F(StoryPlayerTest, CodesWithoutABuilderAndCharactersWithoutARowStillBehave) {
    EXPECT_TRUE(head_with(25, 1, "1003_1")->children().empty());
    EXPECT_TRUE(head_with(0, 2, "1003_1")->children().empty());
    // A character without a row gets the marks at the head's origin.
    Sprite* unknown = head_with(22, 1, "1011_1");
    ASSERT_EQ(unknown->children().size(), 2u);
    EXPECT_EQ(unknown->children()[0]->position(), Vec2());
}

// A frame of an expression's animation is the corner of its picture, whatever else the picture holds.
TEST_F(StoryPlayerTest, AnExpressionsFramesAreTheCornerOfTheirPictures) {
    const char* samples = std::getenv("VARDEL_RES_DIR");
    ASSERT_TRUE(samples);
    std::string folder = (std::filesystem::temp_directory_path() / "wide_frames_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string marks = "/pic/qingjingScene/biaoqing/";
    std::filesystem::create_directories(folder + marks);
    // The sweat's first frame drawn on a picture as large as the shadow's.
    std::filesystem::copy_file(std::string(samples) + marks + "70_1.png", folder + marks + "72_1.png");
    files().remove_search_folder(samples);
    files().add_search_folder(folder);
    files().add_search_folder(samples);
    pictures().purge_unused();

    Sprite* head = head_with(72, 1, "1003_1");
    frames(1);
    const Node* drops = nullptr;
    for (const auto& child : head->children()) {
        if (child->shown_picture().ends_with("72_1.png")) drops = child.get();
    }
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->size(), Size(54, 75));

    head->remove();
    frames(1);
    files().remove_search_folder(folder);
    pictures().purge_unused();
    std::filesystem::remove_all(folder);
}

// A chapter of one figure whose eyes blink, then a line of new text that leaves the figure's slots empty.
class BlinkingChapterTest : public StoryPlayerTest {
protected:
    void SetUp() override {
        StoryPlayerTest::SetUp();
        // The fixture's player and the animations it stored let go of their pictures, so the overlay's are read.
        player->remove();
        frames(1);
        for (const char* key : {"quanStr", "manStr"}) pictures().store_animation(key, {});
        overlay = std::make_unique<ResourceOverlay>();
        overlay->write("story/80100/prologue", R"([
            {"name": "player", "nameID": "1005", "said": "早", "states": "1", "passerby": "0", "bg": "keep",
             "zishi_1": "1005_1", "head_1": "1005_1", "next": "1"},
            {"name": "player", "nameID": "1005", "said": "午安", "states": "3", "passerby": "0", "bg": "keep",
             "zishi_1": "", "head_1": "", "next": "-1"}])");
    }
    void TearDown() override {
        scene->remove_children();
        frames(1);
        for (const char* key : {"quanStr", "manStr"}) pictures().store_animation(key, {});
        overlay.reset();
        StoryPlayerTest::TearDown();
    }
    /// Plays the first line until its figure blinks.
    Sprite* blinking_head() {
        player = scene->add(StoryScene::create_with_story_id(0));
        pass(1);
        auto* head = player->child<Sprite>(StoryPlayer::kHead1Tag);
        EXPECT_TRUE(head && head->shown_picture().find("/eyes/1005_") != std::string::npos);
        return head;
    }
    std::unique_ptr<ResourceOverlay> overlay;
};

// Fast-forward can end the line of new text before its eyes are looked at again: the closing blink puts back the
// head that blinked, not the empty slot of the line shown.
TEST_F(BlinkingChapterTest, TheClosingBlinkPutsBackTheHeadThatBlinked) {
    Sprite* head = blinking_head();
    ASSERT_TRUE(head);
    player->getIndex();
    ASSERT_EQ(player->current_line()->getStates(), 3);
    player->closeEyesAnimation();
    EXPECT_EQ(head->shown_picture(), "pic/qingjingScene/head/1005_1.png");
    EXPECT_THAT(overlay->missing, IsEmpty());
}

// The ring's frames and the eyes' are the corners of their pictures, of the sizes they are drawn for.
TEST_F(BlinkingChapterTest, TheRingAndTheEyesTakeTheCornersOfTheirPictures) {
    overlay->copy("pic/qingjingScene/head/1005_1.png", "pic/qingjingScene/storyscene/qj_act2.png");
    overlay->copy("pic/special/petal2.png", "pic/qingjingScene/eyes/1005_1.png");
    Sprite* head = blinking_head();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->size(), Size(900, 1136));
    const Animation ring = pictures().animation("quanStr");
    ASSERT_EQ(ring.frames.size(), 2u);
    EXPECT_EQ(ring.frames[0].rect, Rect(0, 0, 107, 107));
    EXPECT_EQ(ring.frames[0].size, Size(107, 107));
    const Animation eyes = pictures().animation("manStr");
    ASSERT_EQ(eyes.frames.size(), 2u);
    EXPECT_EQ(eyes.frames[0].rect, Rect(0, 0, 900, 1136));
}

// Of two figures, the speaker takes a new pose while the other keeps hers: the speaker's eyes, started again by the
// other figure's step, do not cut short her head's fade, which goes on with her pose's.
TEST_F(BlinkingChapterTest, AHeadFadingInWithItsNewPoseGoesOnFadingWhenItsEyesStart) {
    overlay->write("story/80100/prologue", R"([
        {"name": "a", "nameID": "1005", "said": "早", "states": "2", "passerby": "1", "bg": "keep",
         "zishi_1": "1005", "head_1": "1005_1", "zishi_2": "1006", "head_2": "1006_1", "next": "1"},
        {"name": "a", "nameID": "1005", "said": "午安", "states": "2", "passerby": "1", "bg": "keep",
         "zishi_1": "1005_1", "head_1": "1005_1", "zishi_2": "1006", "head_2": "1006_1", "next": "-1"}])");
    ASSERT_TRUE(blinking_head());
    player->getIndex();
    frames(6);
    auto* pose = player->child<Sprite>(StoryPlayer::kPose1Tag);
    auto* head = player->child<Sprite>(StoryPlayer::kHead1Tag);
    ASSERT_TRUE(pose && head);
    EXPECT_LT(pose->opacity(), 200);
    EXPECT_EQ(head->opacity(), pose->opacity());
    EXPECT_NE(head->shown_picture().find("/eyes/1005_"), std::string::npos);
}

// The chapter's normal end: the four pictures gather, all leave together at 2.0 s, the quickest first, and the
// layer closes by itself 3.13 s after it was made, onto the chapter select.
TEST_F(StoryPlayerTest, TheChaptersEndClosesByItselfAfterItsPicturesHaveFlown) {
    Ref<StorySettlementOfTheAnimationLayer> settlement =
        player->add(StorySettlementOfTheAnimationLayer::create_with_index(1, "-1", 0), StoryPlayer::kSettlementDepth);
    std::vector<Node*> pictures;
    for (const auto& child : settlement->children()) {
        if (child->z() == 100) pictures.push_back(child.get());
    }
    ASSERT_EQ(pictures.size(), 4u);
    const float gone = 1.3f * DisplayManager::Inst()->W();
    pass(2.0f);
    std::vector<float> gathered;
    for (const Node* picture : pictures) gathered.push_back(picture->x());
    pass(0.58f);  // Picture 4 takes 0.57 s to leave, picture 1 0.63 s.
    EXPECT_NEAR(pictures[3]->x(), gone, 0.01f);
    EXPECT_LT(pictures[0]->x(), gone);
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_GT(pictures[i]->x(), gathered[i]) << i;
    pass(3.12f - 2.58f);
    EXPECT_EQ(settlement->parent(), player);
    pass(1.f / 60);
    EXPECT_EQ(settlement->parent(), nullptr);
    pass(0.7f);
    EXPECT_TRUE(dynamic_cast<QingjingScene*>(stage().running_scene()->children().front().get()));
}

TEST_F(StoryPlayerTest, TheShadowOfCode70FillsInThirtyFourSteps) {
    player->removeMan();
    auto* head = player->add(Sprite::create("res/pic/qingjingScene/head/1005_1.png"), 6, StoryPlayer::kHead1Tag);
    player->init_biaoqing(line(R"({"head_1": "1005_1", "biaoqing_1": "70"})"), 1, head);
    auto* fill = head->child<ProgressBar>(StoryPlayer::kFillTag);
    ASSERT_TRUE(fill);
    frames(33);
    EXPECT_FLOAT_EQ(fill->percent(), 99);
    frames(1);
    EXPECT_FLOAT_EQ(fill->percent(), 100);
    EXPECT_FALSE(player->is_pending(&StoryPlayer::_70CallFunc));
}

// The box is as wide as the narrowest screen, and the plate and the ring stand at shares of its width near its
// ends: their pictures must leave them inside it.
TEST_F(StoryPlayerTest, TheNamePlateAndTheRingStayWithinTheBoxsWidth) {
    const Node* ring = find_tagged(player, StoryPlayer::kRingTag);
    const Node* name = find_tagged(player, StoryPlayer::kNameTag);
    ASSERT_TRUE(ring && name);
    const Node* box = ring->parent();
    const Node* plate = name->parent();
    ASSERT_EQ(plate->parent(), box);
    EXPECT_LE(box->width(), 640);  // The narrowest screen.
    EXPECT_GE(plate->bounds().x, 0);
    EXPECT_LE(ring->bounds().x + ring->bounds().width, box->width());
}

}  // namespace
}  // namespace vardel

namespace vardel {
namespace {

class StoryTutorialTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        tutorial(9, true);
        player = scene->add(StoryScene::create_with_story_id(0));
        frames(2);
    }
    void TearDown() override {
        tutorial(0, false);
        UiTest::TearDown();
    }
    static void tutorial(int step, bool phone) {
        DataManager& store = *DataManager::Inst();
        store.getLogin()->init_with_json(*JsonValue::parse(step ? R"({"main": {"guide": 1}})" : R"({"main": {}})"));
        store.getPlayer()->setGuide(step);
        store.setOpenGuideBool9(phone);
    }
    Button* choice(int tag) const {
        auto* menu = player->child(StoryPlayer::kChoiceMenuTag + tag - StoryPlayer::kFirstChoiceTag);
        return menu ? menu->child<Button>(tag) : nullptr;
    }
    StoryScene* player = nullptr;
};

// The story tutorial lets only the middle choice be taken, and the exit waits until it is over.
TEST_F(StoryTutorialTest, OnlyTheMiddleChoiceWorksAndTheExitIsGrey) {
    Node* bar = nullptr;
    for (const auto& node : player->children()) {
        if (!bar) bar = node->child(StoryPlayer::kBarTag);
    }
    ASSERT_TRUE(bar);
    auto* exit = dynamic_cast<Button*>(bar->children().front().get());
    ASSERT_TRUE(exit);
    EXPECT_FALSE(exit->is_enabled());

    // The prologue's eighth line asks.
    for (int i = 0; i < 7; ++i) player->getIndex();
    ASSERT_TRUE(player->current_line()->getArray().is_array());
    player->getIndex();
    frames(1);
    ASSERT_TRUE(choice(30) && choice(31) && choice(32));
    EXPECT_FALSE(choice(30)->is_enabled());
    EXPECT_TRUE(choice(31)->is_enabled());
    EXPECT_FALSE(choice(32)->is_enabled());
    EXPECT_TRUE(player->child(GUIDE_LAYER_TAG));

    // The exit is refused at the step before; at this step it clears the tutorial's flag and leaves.
    player->fhCallBack();
    EXPECT_FALSE(DataManager::Inst()->getOpenGuideBool9());
    pass(0.2f);
    EXPECT_TRUE(dynamic_cast<QingjingScene*>(stage().running_scene()->children().front().get()));
}

TEST_F(StoryTutorialTest, TheExitIsRefusedAtTheStepBefore) {
    tutorial(8, false);
    player->fhCallBack();
    pass(0.2f);
    EXPECT_EQ(stage().running_scene(), scene.get());

    // The back key's first press is refused the same way and turns the key off: later presses do nothing at all.
    pass(1);
    sounds.clear();
    for (int i = 0; i < 3; ++i) stage().press_back();
    pass(0.2f);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(stage().running_scene(), scene.get());
}

}  // namespace
}  // namespace vardel
