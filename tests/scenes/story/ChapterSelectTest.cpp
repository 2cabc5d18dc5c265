#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/StoryComp.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Menu.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

constexpr auto kGallery = "pic/qingjingScene/collect/qj_collectButton.png";

class ChapterSelectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        settings().set("openCollect", true);
        select = scene->add(QingjingScene::create());
        frames(1);
    }
    void TearDown() override {
        settings().set("openCollect", false);
        UiTest::TearDown();
    }
    Button* gallery_button() const {
        for (const auto& node : select->children()) {
            if (!dynamic_cast<Menu*>(node.get())) continue;
            for (const auto& item : node->children()) {
                auto* button = dynamic_cast<Button*>(item.get());
                if (button && button->normal_look() && button->normal_look()->shown_picture().ends_with(kGallery))
                    return button;
            }
        }
        return nullptr;
    }
    QingjingScene* select = nullptr;
};

// Every button of the select but the start buttons shows its own picture a little larger while pressed.
TEST_F(ChapterSelectTest, TheGalleryButtonGrowsWhilePressed) {
    Button* gallery = gallery_button();
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(gallery->pressed_look(), nullptr);
    EXPECT_TRUE(gallery->pressed_look()->shown_picture().ends_with(kGallery));
    EXPECT_FLOAT_EQ(gallery->pressed_look()->scale(), 1.02f);
}

// Only the ordinary chapters end the phone's tutorial on the way back; the paid ones leave its flag as it is.
TEST_F(ChapterSelectTest, OnlyTheOrdinaryChaptersWayBackEndsThePhonesTutorial) {
    DataManager& store = *DataManager::Inst();
    store.setOpenGuideBool9(true);
    auto* paid = scene->add(VipQingjingScene::create());
    frames(1);
    heard();
    paid->backCallBack();
    EXPECT_TRUE(store.getOpenGuideBool9());
    EXPECT_THAT(heard(), ElementsAre(kBackSound));
    select->backCallBack();
    EXPECT_FALSE(store.getOpenGuideBool9());
}

// A table of the sample tree replaced by another for one test: the file is laid over the tree, and taken away again.
class TableOverlay {
public:
    TableOverlay(const std::string& path, const std::string& text) : samples_(std::getenv("VARDEL_RES_DIR")) {
        folder_ = (std::filesystem::temp_directory_path() / "tables_XXXXXX").string();
        if (!samples_ || !mkdtemp(folder_.data())) return;
        std::filesystem::create_directories(std::filesystem::path(folder_ + "/" + path).parent_path());
        std::ofstream(folder_ + "/" + path) << text;
        files().remove_search_folder(samples_);
        files().add_search_folder(folder_);
        files().add_search_folder(samples_);
    }
    ~TableOverlay() {
        files().remove_search_folder(folder_);
        std::filesystem::remove_all(folder_);
    }
    bool ready() const { return samples_ != nullptr; }

private:
    const char* samples_;
    std::string folder_;
};

std::vector<Button*> arrows_of(const Node& select) {
    std::vector<Button*> arrows;
    for (const auto& node : select.children()) {
        if (!dynamic_cast<Menu*>(node.get())) continue;
        for (const auto& item : node->children()) {
            auto* button = dynamic_cast<Button*>(item.get());
            if (button && button->normal_look() &&
                button->normal_look()->shown_picture().ends_with("qingjingScene/gj_jiantou.png"))
                arrows.push_back(button);
        }
    }
    return arrows;
}

// A row of one card is at its last card and its first at once: the ordinary select keeps the left arrow white there,
// while the paid one greys it.
TEST_F(ChapterSelectTest, ALoneChaptersLeftArrowStaysWhite) {
    const TableOverlay tables("story/storyNumber", R"({"0": ["prologue", "序章"]})");
    ASSERT_TRUE(tables.ready());
    auto* lone = scene->add(QingjingScene::create());
    frames(1);
    const std::vector<Button*> arrows = arrows_of(*lone);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(lone->at_last_card());
    EXPECT_EQ(arrows[0]->color(), kWhite);
    EXPECT_TRUE(arrows[0]->is_enabled());
    EXPECT_EQ(arrows[1]->color(), Color(166, 166, 166));
    EXPECT_TRUE(arrows[1]->is_enabled());
}

// The chapter's pictures read the description table as every other reader does: a value that is not a text is
// none, whether it names the head, the pose or the background.
TEST_F(ChapterSelectTest, TheChaptersPicturesReadANumberInTheTableAsNoName) {
    ResourceOverlay tables;
    tables.write("story/taskConditions", R"({"101_80100_0": [1003, "1003_2", "1", 5, "序章", "1", "", "", "社長!"]})");
    auto* select2 = scene->add(QingjingScene::create());
    frames(1);
    const Node* pose = select2->child(ChapterSelect::kPoseTag);
    const Node* head = select2->child(ChapterSelect::kHeadTag);
    const Node* background = select2->child(ChapterSelect::kBackgroundTag);
    ASSERT_TRUE(pose && head && background);
    EXPECT_FALSE(pose->shown_picture().ends_with("1003.png")) << pose->shown_picture();
    EXPECT_TRUE(head->shown_picture().ends_with("head/1003_2.png")) << head->shown_picture();
    EXPECT_FALSE(background->shown_picture().ends_with("/5")) << background->shown_picture();
}

// A chapter is passed when its progress holds the text "-1": the card's badge and the chapter the select opens on
// read it alike, and a number -1 counts for neither.
TEST_F(ChapterSelectTest, OnlyTheTextMinusOneMarksAChapterPassed) {
    const struct {
        const char* progress;
        int badges, opened_on;
    } cases[] = {{R"({"0": ["-1", "80100_1"]})", 1, 1}, {R"({"0": [-1]})", 0, 0}, {R"({})", 0, 0}};
    const std::function<int(const Node&)> badges = [&](const Node& node) {
        int count = node.shown_picture().ends_with("qj_tongguan.png") ? 1 : 0;
        for (const auto& child : node.children()) count += badges(*child);
        return count;
    };
    for (const auto& c : cases) {
        DataManager::Inst()->getStory()->init_with_json(*JsonValue::parse(c.progress));
        scene->remove_children();
        auto* chapters = scene->add(QingjingScene::create());
        frames(1);
        EXPECT_EQ(badges(*chapters), c.badges) << c.progress;
        EXPECT_EQ(DataManager::Inst()->getChapterNumber(), c.opened_on) << c.progress;
    }
    DataManager::purge();
}

}  // namespace
}  // namespace vardel
