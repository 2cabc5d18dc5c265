#include <cstdlib>
#include <filesystem>
#include <fstream>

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

// A row of one card is at its last card and its first at once: the ordinary select keeps the left arrow white there,
// while the paid one greys it.
TEST_F(ChapterSelectTest, ALoneChaptersLeftArrowStaysWhite) {
    const char* samples = std::getenv("VARDEL_RES_DIR");
    ASSERT_TRUE(samples);
    std::string folder = (std::filesystem::temp_directory_path() / "lone_chapter_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/story");
    std::ofstream(folder + "/story/storyNumber") << R"({"0": ["prologue", "序章"]})";
    files().remove_search_folder(samples);
    files().add_search_folder(folder);
    files().add_search_folder(samples);

    auto* lone = scene->add(QingjingScene::create());
    frames(1);
    std::vector<Button*> arrows;
    for (const auto& node : lone->children()) {
        if (!dynamic_cast<Menu*>(node.get())) continue;
        for (const auto& item : node->children()) {
            auto* button = dynamic_cast<Button*>(item.get());
            if (button && button->normal_look() &&
                button->normal_look()->shown_picture().ends_with("qingjingScene/gj_jiantou.png"))
                arrows.push_back(button);
        }
    }
    files().remove_search_folder(folder);
    std::filesystem::remove_all(folder);

    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(lone->at_last_card());
    EXPECT_EQ(arrows[0]->color(), kWhite);
    EXPECT_TRUE(arrows[0]->is_enabled());
    EXPECT_EQ(arrows[1]->color(), Color(166, 166, 166));
    EXPECT_TRUE(arrows[1]->is_enabled());
}

}  // namespace
}  // namespace vardel
